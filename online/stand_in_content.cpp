// The first-start notices, events and coupons of the local backend.
#include "online/stand_in_content.h"

#include <string_view>

namespace {

// Turns three compile-time tables into the JSON rows of one BackendContent value. Each struct
// gives the column layout of one table, as views into string literals, and StandInContent walks
// the tables in order and copies the fields into rows under their key names. Nothing is kept
// between calls, so each call builds a fresh value. The table entries are initialised by position,
// so a new member must sit at the same place in the struct and in its entries, and reaches a row
// only once the loop writes it.
struct StandInNotice {
  std::string_view inDate;
  std::string_view title;
  std::string_view content;
  std::string_view postingDate;
  std::string_view linkUrl;
  std::string_view linkButtonName;
  std::string_view imageKey;  // "": the notice has no picture
};

// inDate is written in UTC, the start and end with a +09:00 offset: the blossom event's 06:30Z and
// 15:30+09:00 are the same moment.
struct StandInEvent {
  std::string_view inDate;
  std::string_view title;
  std::string_view content;
  std::string_view startDate;
  std::string_view endDate;
  std::string_view popUpImageKey;
  std::string_view contentImageKey;
};

// The uuid is no unique key: both SPRING codes share "spring-serial", so only the code tells them
// apart.
struct StandInCoupon {
  std::string_view code;
  std::string_view uuid;
  std::string_view title;
  std::string_view type;
  int uses;
  bool expired;
};

// The first notice's key is the one the single-notice look-up asks for.
constexpr StandInNotice kNotices[] = {
    {"2026-03-01T10:00:00.000000Z", "꽃집 골목에 오신 걸 환영해요!",
     "봄이 오는 꽃집 골목에서 64주 동안의 새 생활이 시작돼요.\n스케줄을 짜고 꽃집 사람들과 "
     "천천히 가까워져 보세요.",
     "2026-03-01T10:00:00+09:00", "https://petaldays.example.com/news/welcome", "자세히 보기",
     "notice_welcome.svg"},
    {"2026-02-27T09:00:00.000000Z", "서버 점검 안내",
     "3월 10일 새벽 2시부터 4시까지 서버를 점검해요.\n점검 중에는 플로르 정보를 불러올 수 "
     "없어요.",
     "2026-02-27T09:00:00+09:00", "https://petaldays.example.com/news", "새 소식 보기", ""},
};

constexpr StandInEvent kEvents[] = {
    {"2026-03-02T06:30:00.000000Z", "벚꽃 시즌 이벤트",
     "3월 한 달 동안 꽃집 골목이 벚꽃으로 물들어요.\n꽃집 사람들의 봄 이야기를 놓치지 마세요!",
     "2026-03-02T15:30:00+09:00", "2026-03-31T23:59:59+09:00", "event_blossom_popup.svg",
     "event_blossom_content.svg"},
};

constexpr StandInCoupon kCoupons[] = {
    {"PETALDAYS", "welcome", "꽃집 골목 오픈 기념 쿠폰", "single", 1000, false},
    {"SPRING-7Q2M", "spring-serial", "봄맞이 시리얼 쿠폰", "serial", 1, false},
    {"SPRING-K4N8", "spring-serial", "봄맞이 시리얼 쿠폰", "serial", 1, false},
    {"WINTER2025", "winter", "겨울 인사 쿠폰", "single", 1000, true},
};

// Copies the view, so that a row owns its text.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

BackendContent StandInContent() {
  BackendContent content;
  for (const StandInNotice& n : kNotices) {
    // A braced list made up of string-keyed pairs becomes a JSON object, not an array of arrays.
    nlohmann::json row = {{"inDate", Text(n.inDate)},   {"title", Text(n.title)},
                          {"content", Text(n.content)}, {"postingDate", Text(n.postingDate)},
                          {"linkUrl", Text(n.linkUrl)}, {"linkButtonName", Text(n.linkButtonName)}};
    // A notice without a picture gets no "imageKey" at all rather than an empty one, so the second
    // notice's row has six keys and the first has seven.
    if (!n.imageKey.empty()) row["imageKey"] = Text(n.imageKey);
    content.notices.push_back(std::move(row));
  }
  for (const StandInEvent& e : kEvents) {
    content.events.push_back({{"inDate", Text(e.inDate)},
                              {"title", Text(e.title)},
                              {"content", Text(e.content)},
                              {"startDate", Text(e.startDate)},
                              {"endDate", Text(e.endDate)},
                              {"popUpImageKey", Text(e.popUpImageKey)},
                              {"contentImageKey", Text(e.contentImageKey)}});
  }
  for (const StandInCoupon& c : kCoupons) {
    // The uses and the expired flag go in unconverted, so they arrive as a JSON number and a
    // boolean, not as text.
    content.coupons.push_back({{"code", Text(c.code)},
                               {"uuid", Text(c.uuid)},
                               {"title", Text(c.title)},
                               {"type", Text(c.type)},
                               {"uses", c.uses},
                               {"expired", c.expired}});
  }
  return content;
}
