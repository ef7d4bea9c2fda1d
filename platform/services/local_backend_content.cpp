// What the local backend publishes: notices, events and coupons (from the stand-in file or the
// content it was made with), coupon uses, and the temporary notice.
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/services/backend_reply.h"
#include "platform/services/local_backend.h"
#include "platform/sqlite_db.h"

using namespace backend_reply;

namespace {

// These kind strings do two jobs: they are the values stored in the kind column of published, and
// ReadContent puts them into its "not found" message. Renaming one changes both.
constexpr const char* kNotices = "notice";
constexpr const char* kEvents = "event";
constexpr const char* kDisabledNotice = R"({"isUse":false,"contents":""})";
constexpr const char* kSerial = "serial";

// An absent key and a value of another type, such as "3" or 3.0, both give the fallback. The
// contains test has to come first, because operator[] on a const object may not be asked for a key
// that is absent.
int64_t IntOr(const nlohmann::json& object, const char* key, int64_t fallback) {
  return object.contains(key) && object[key].is_number_integer() ? object[key].get<int64_t>()
                                                                 : fallback;
}

std::string TextOr(const nlohmann::json& object, const char* key, std::string fallback) {
  return object.contains(key) && object[key].is_string() ? object[key].get<std::string>()
                                                         : fallback;
}

}  // namespace

// Notices and events are the service's own, so each start publishes them anew; coupons keep
// their uses across starts.
void LocalBackend::Publish() {
  PublishRows(kNotices, content_.notices);
  PublishRows(kEvents, content_.events);
  PublishCoupons(content_.coupons);
}

void LocalBackend::PublishRows(const char* kind, const nlohmann::json& rows) {
  // Clearing the kind first is what takes away entries that have since left the content; rows of
  // the other kind are untouched.
  SqlStatement(*db_, "DELETE FROM published WHERE kind = ?1").BindText(kind).Run();
  for (const nlohmann::json& row : rows) {
    if (!row.is_object()) {
      Log::Warnf("a published {} that is not an object is left out", kind);
      continue;
    }
    // The row is copied because inDate moves out of the JSON into its own column. RowObject is
    // given it again, as a separate argument, when the row is read.
    nlohmann::json data = row;
    std::string inDate = TextOr(row, "inDate", "");
    data.erase("inDate");
    // An entry without an inDate gets a generated one, and nothing carries it over from the row
    // deleted above.
    if (inDate.empty()) inDate = NewInDate();
    SqlStatement(*db_, "INSERT OR REPLACE INTO published (kind, in_date, data) VALUES (?1, ?2, ?3)")
        .BindText(kind)
        .BindText(inDate)
        .BindText(data.dump())
        .Run();
  }
}

void LocalBackend::PublishCoupons(const nlohmann::json& coupons) {
  for (const nlohmann::json& coupon : coupons) {
    // An entry that is not an object ends up like one with a missing, empty or non-text code: it
    // is left out and the rest are still published.
    const std::string code = coupon.is_object() ? TextOr(coupon, "code", "") : "";
    if (code.empty()) {
      Log::Warn("a coupon without a code is left out");
      continue;
    }
    const std::string type = TextOr(coupon, "type", "single");
    // uses_left is set on the first insert but is missing from the update list on purpose. A
    // coupon published with 100 uses and used three times stays at 97 when it is published again,
    // even if the content now gives another number. Without a number in the content a serial
    // coupon starts with 1 use and any other with 100; a missing uuid becomes "coupon-" and the
    // code.
    SqlStatement(*db_,
                 "INSERT INTO coupons (code, uuid, title, type, uses_left, expired) VALUES (?1, "
                 "?2, ?3, ?4, ?5, ?6) ON CONFLICT(code) DO UPDATE SET uuid = excluded.uuid, "
                 "title = excluded.title, type = excluded.type, expired = excluded.expired")
        .BindText(code)
        .BindText(TextOr(coupon, "uuid", "coupon-" + code))
        .BindText(TextOr(coupon, "title", code))
        .BindText(type)
        .BindInt(IntOr(coupon, "uses", type == kSerial ? 1 : 100))
        .BindInt(coupon.contains("expired") && coupon["expired"] == true ? 1 : 0)
        .Run();
  }
}

BackendReply LocalBackend::ListContent(const char* kind) {
  if (auto refused = LoginRefusal()) return *refused;
  SqlStatement select(*db_, "SELECT in_date, data FROM published WHERE kind = ?1 ORDER BY rowid");
  select.BindText(kind);
  nlohmann::json rows = nlohmann::json::array();
  while (select.Next()) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object, so such a row is skipped and the list still goes out.
    nlohmann::json data = nlohmann::json::parse(select.Text(1), nullptr, false);
    if (data.is_object()) rows.push_back(RowObject(data, select.Text(0)));
  }
  return Ok({{"rows", rows}});
}

BackendReply LocalBackend::ReadContent(const char* kind, std::string_view inDate) {
  if (auto refused = LoginRefusal()) return *refused;
  SqlStatement select(*db_, "SELECT data FROM published WHERE kind = ?1 AND in_date = ?2");
  select.BindText(kind).BindText(inDate);
  if (!select.Next()) return Reply("404", "NotFoundException", fmt::format("{} not found", kind));
  nlohmann::json data = nlohmann::json::parse(select.Text(0), nullptr, false);
  // Unlike the list, a row that is found but cannot be parsed is still answered, as an empty
  // object with its inDate.
  if (!data.is_object()) data = nlohmann::json::object();
  return Ok({{"row", RowObject(data, std::string(inDate))}});
}

BackendReply LocalBackend::GetNoticeList() { return ListContent(kNotices); }

BackendReply LocalBackend::GetNotice(std::string_view inDate) {
  return ReadContent(kNotices, inDate);
}

BackendReply LocalBackend::GetEventList() { return ListContent(kEvents); }

BackendReply LocalBackend::GetEvent(std::string_view inDate) {
  return ReadContent(kEvents, inDate);
}

BackendReply LocalBackend::GetCouponList() {
  if (auto refused = LoginRefusal()) return *refused;
  // Several codes may share one uuid and are listed as one coupon, placed by its earliest row. MAX
  // makes it old as soon as one of its codes is expired: flags 0, 1 and 0 give 1.
  SqlStatement select(*db_,
                      "SELECT uuid, title, type, MAX(expired) FROM coupons GROUP BY uuid "
                      "ORDER BY MIN(rowid)");
  nlohmann::json rows = nlohmann::json::array();
  while (select.Next()) {
    rows.push_back(RowObject({{"uuid", select.Text(0)},
                              {"title", select.Text(1)},
                              {"type", select.Text(2)},
                              {"old", select.Int(3) != 0}},
                             select.Text(0)));
  }
  return Ok({{"rows", rows}});
}

// The service's messages tell the three ways a coupon is refused apart.
BackendReply LocalBackend::UseCoupon(std::string_view code) {
  if (auto refused = LoginRefusal()) return *refused;
  SqlStatement find(*db_,
                    "SELECT uuid, title, type, uses_left, expired FROM coupons WHERE code = ?1");
  find.BindText(code);
  if (!find.Next()) return Reply("404", "NotFoundException", "coupon not found");
  const std::string uuid = find.Text(0);
  const bool serial = find.Text(2) == kSerial;
  // Spent covers both no uses left and expired. It is tested before the gamer's own use, so
  // whoever took the last use and tries again is told that the coupon is spent, not that they
  // already used it.
  const bool spent = find.Int(3) <= 0 || find.Int(4) != 0;
  if (serial && spent) {
    return Reply("400", "BadParameterException", "이미 사용되었거나 만료된 쿠폰입니다.");
  }
  if (spent) return Reply("400", "BadParameterException", "전부 사용 된 쿠폰입니다");
  // Uses are looked up by uuid, not by code, so a gamer who used one code of a coupon is refused
  // its other codes too.
  SqlStatement used(*db_, "SELECT 1 FROM coupon_uses WHERE uuid = ?1 AND gamer_id = ?2");
  used.BindText(uuid).BindInt(*gamer_);
  if (used.Next()) return Reply("400", "BadParameterException", "이미 사용하신 쿠폰입니다.");
  // One transaction holds the count and the record of the use, so a process that dies between the
  // two statements leaves neither behind.
  db_->Exec("BEGIN");
  SqlStatement(*db_, "UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?1")
      .BindText(code)
      .Run();
  SqlStatement(*db_, "INSERT INTO coupon_uses (uuid, gamer_id) VALUES (?1, ?2)")
      .BindText(uuid)
      .BindInt(*gamer_)
      .Run();
  db_->Exec("COMMIT");
  return Ok({{"uuid", uuid}, {"title", find.Text(1)}});
}

void LocalBackend::GetTempNotice(std::function<void(std::string)> onReply) {
  // The answer is settled here, before posting, so a later change to notice_ does not alter it. A
  // refusal gives an empty text, and no notice gives the disabled one.
  std::string reply = Refusal() ? "" : notice_.value_or(kDisabledNotice);
  post_([onReply = std::move(onReply), reply = std::move(reply)] { onReply(reply); });
}
