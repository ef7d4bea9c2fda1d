// BackEndCoupon: coupon uses, told apart by the service's messages, and the coupon list.
#include "online/back_end_coupon.h"

#include <array>

#include <fmt/format.h>

#include "online/backend_reply_log.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {

// Sends the code in the input field to the backend and turns the reply into an Outcome for the
// coupon popup. Success gives Used at once; a refusal is looked up in a small table by a piece of
// its message, and a message that matches no entry ends as Failed. In debug builds a second
// handler logs the coupon list.
struct Refusal {
  std::string_view messagePart;
  std::string_view text;
  BackEndCoupon::Outcome outcome;
};

constexpr std::array kRefusals{
    Refusal{"이미 사용되었거나", "시리얼 쿠폰 중복 사용", BackEndCoupon::Outcome::SerialUsed},
    Refusal{"전부 사용 된 쿠폰입니다", "기간 만료 또는 모두 회수된 단일쿠폰",
            BackEndCoupon::Outcome::AllUsed},
    Refusal{"이미 사용하신 쿠폰입니다.", "한 명의 게이머가 단일 쿠폰을 두번 이상 사용 시도한 경우",
            BackEndCoupon::Outcome::UsedBefore},
};

}  // namespace

void BackEndCoupon::OnClickUseCoupon() { UseCoupon(); }

BackEndCoupon::Outcome BackEndCoupon::UseCoupon() {
  if (backend == nullptr) return Outcome::Failed;
  BackendReply reply = backend->UseCoupon(couponNum != nullptr ? couponNum->text : "");
  Log::Info(reply.ToString());
  if (reply.success) {
    Log::Info("coupon has used successfully");
    return Outcome::Used;
  }
  // The first entry whose messagePart occurs anywhere in the message decides. A message "이미 사용하신
  // 쿠폰입니다." passes the first two entries and gives UsedBefore. The match hangs on the service's
  // wording: a reworded refusal falls through to Failed.
  for (const Refusal& refusal : kRefusals) {
    if (reply.message.find(refusal.messagePart) != std::string::npos) {
      Log::Warn(refusal.text);
      return refusal.outcome;
    }
  }
  Log::Warn(kCommonError + reply.message);
  return Outcome::Failed;
}

#ifndef NDEBUG
void BackEndCoupon::OnClickCouponList() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetCouponList();
  if (!reply.success) {
    Log::Warn(kCommonError + reply.message);
    return;
  }
  const nlohmann::json& rows = reply.json.contains("rows") ? reply.json["rows"] : nlohmann::json();
  size_t count = 0;
  // A reply without a "rows" array is walked as an empty one, so the total logged is 0.
  for (const nlohmann::json& row : rows.is_array() ? rows : nlohmann::json::array()) {
    for (const char* member : {"title", "uuid", "type", "old"}) {
      Log::Info(FirstElementText(row, member).value_or(""));
    }
    ++count;
  }
  Log::Infof("total coupon count: {}", count);
}
#endif

void BackEndCoupon::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}, {"couponNum", couponNum}});
}
