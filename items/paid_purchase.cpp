// PaidPurchase: paying in the cloud row, settling after a kill, and its part of a section.
#include "items/paid_purchase.h"

#include "platform/log.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"

namespace {

// Keeps at most one purchase in pending_ and carries it through a payment and, if need be, a
// restart. Pay fills and empties it around the push to the cloud row, Save and Restore move it to
// and from the commit record, and Settle decides its fate by comparing the row with the stored
// values. Restore has to run before Settle for a purchase from an earlier session to be found.
constexpr const char* kPendingCode = "PENDING";
struct PaidField {
  const char* attribute;
  int PaidValues::*field;
};
// Save and Restore both walk this table, so a value added to PaidValues needs a row here, or it
// would come back as its initial value and upset the comparison in Settle.
constexpr PaidField kPaidFields[] = {{"CASH", &PaidValues::cash},
                                     {"TIMELEAP", &PaidValues::timeleap},
                                     {"HINT", &PaidValues::hint},
                                     {"ROOMEXTEND", &PaidValues::roomExtend}};
constexpr int kMaxPaidValue = 100000000;

}  // namespace

void PaidPurchase::Pay(std::string code, const PaidValues& paid, PlayerLiveData& liveData,
                       DataController& dataC, const std::function<void()>& grant,
                       const std::function<void()>& refused) {
  pending_ = Pending{std::move(code), paid};
  if (!liveData.Commit()) {
    pending_.reset();
    return;
  }
  const bool taken = dataC.ChangePaidValues(paid);
  pending_.reset();
  // The record committed above still names the purchase, so another commit is needed now that
  // pending_ is empty, whether or not the row took the payment.
  liveData.MarkDirty();
  (taken ? grant : refused)();
}

// A price above 0 always changes the row, so its values tell whether the push reached it.
std::optional<std::string> PaidPurchase::Settle(const DataController& dataC) {
  if (!pending_) return std::nullopt;
  // Emptying pending_ before the comparison means a second call finds nothing and cannot grant
  // twice. Example: with 5000 cash and a price of 300, pending.paid.cash is 4700; a row still at
  // 5000 was not paid.
  const Pending pending = *std::exchange(pending_, std::nullopt);
  if (dataC.GetPaidValues() != pending.paid) {
    Log::Infof("플로르 구매 {}는 결제되지 않았으므로 취소합니다", pending.code);
    return std::nullopt;
  }
  Log::Infof("결제된 플로르 구매 {}를 지급합니다", pending.code);
  return pending.code;
}

void PaidPurchase::Save(pugi::xml_node section) const {
  if (!pending_) return;
  XmlFields::AddText(section, kPendingCode, pending_->code);
  for (const PaidField& f : kPaidFields) {
    XmlFields::AddInt(section, f.attribute, pending_->paid.*f.field);
  }
}

void PaidPurchase::Restore(const std::optional<pugi::xml_node>& section) {
  pending_.reset();
  if (!section || !section->attribute(kPendingCode)) return;
  Pending pending{XmlFields::Text(*section, kPendingCode), {}};
  for (const PaidField& f : kPaidFields) {
    auto value = XmlFields::IntIn(*section, f.attribute, 0, kMaxPaidValue);
    if (!value) {
      Log::Warnf("the pending purchase of {} is unreadable ({}); dropped", pending.code,
                 value.error().message);
      // One unreadable value drops the whole purchase: pending_ was reset at the start and is
      // filled only after every field has been read.
      return;
    }
    pending.paid.*f.field = *value;
  }
  pending_ = std::move(pending);
}
