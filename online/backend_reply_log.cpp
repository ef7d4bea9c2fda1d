// Reading backend replies and logging their outcome.
#include "online/backend_reply_log.h"

#include <array>

#include "platform/log.h"

namespace backend_log {

namespace {

// Turns backend replies into log lines and picks values out of their nested JSON. Failure tables
// are searched from the top through Matches, and the first hit decides the text; LogReply searches
// the table its caller gives, CheckError the one for reads. FirstRow finds a row and
// FirstElementText unwraps one of its members, and both answer with nothing when the shape is not
// the expected one.
constexpr std::array kReadFailures{
    FailureText{"404", "gamerIndate가 존재하지 gamer의 indate인 경우", "gamer not found"},
    FailureText{"404", "존재하지 않는 테이블", "table not found"},
    FailureText{"400", "limit 값이 100이상인 경우", "bad limit"},
    FailureText{"400", "요청한 코드와 테이블의 공개여부가 맞지 않습니다.", "bad table"},
    FailureText{"412", "비활성화된 테이블입니다."},
};

// These entries name a status only, so any 404 to an insert gets the first text whatever its
// message says.
constexpr std::array kInsertFailures{
    FailureText{"404", "존재하지 않는 tableName인 경우"},
    FailureText{"412", "비활성화 된 tableName인 경우"},
    FailureText{"413", "하나의 row( column들의 집합 )이 400KB를 넘는 경우"},
};

constexpr std::array kUpdateFailures{
    FailureText{"405", "param에 partition, gamer_id, inDate, updatedAt 네가지 필드가 있는 경우"},
    FailureText{"403", "퍼블릭테이블의 타인정보를 수정하고자 하였을 경우"},
    FailureText{"404", "존재하지 않는 tableName인 경우"},
    FailureText{"412", "비활성화 된 tableName인 경우"},
    FailureText{"413", "하나의 row( column들의 집합 )이 400KB를 넘는 경우"},
};

// The status has to be equal; the message part and the error code count only where an entry gives
// them.
bool Matches(const FailureText& failure, const BackendReply& reply) {
  return failure.status == reply.statusCode &&
         (failure.messagePart.empty() ||
          reply.message.find(failure.messagePart) != reply.message.npos) &&
         (failure.errorCode.empty() || failure.errorCode == reply.errorCode);
}

}  // namespace

// The result points into the container and lives no longer than it. {"S": "a"} gives "a"; a plain
// value, null or an empty container gives null.
const nlohmann::json* FirstElement(const nlohmann::json& container) {
  if (!container.is_structured() || container.empty()) return nullptr;
  return container.is_object() ? &container.begin().value() : &container[0];
}

std::optional<std::string> FirstElementText(const nlohmann::json& row, std::string_view member) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(member);
  if (it == row.end()) return std::nullopt;
  const nlohmann::json* first = FirstElement(*it);
  if (first == nullptr) return std::nullopt;
  // A string is taken as it is, since dump would add quotes. {"N": 7} gives "7" and {"BOOL": true}
  // gives "true"; a nested container or null gives nothing.
  if (first->is_string()) return first->get<std::string>();
  if (first->is_number() || first->is_boolean()) return first->dump();
  return std::nullopt;
}

const nlohmann::json* FirstRow(const nlohmann::json& body) {
  if (!body.is_object()) return nullptr;
  // "rows" takes precedence: if it is empty or no array the answer is null, even when "row" is
  // there as well.
  if (body.contains("rows")) {
    const nlohmann::json& rows = body["rows"];
    return rows.is_array() && !rows.empty() ? &rows[0] : nullptr;
  }
  if (!body.contains("row")) return nullptr;
  const nlohmann::json& row = body["row"];
  // "row" may be a list, of which the first entry counts, or the row itself.
  if (row.is_array()) return row.empty() ? nullptr : &row[0];
  return row.is_object() ? &row : nullptr;
}

void LogReply(const BackendReply& reply, const ReplyLog& log) {
  if (reply.success) {
    Log::Info(log.success);
  } else if (auto it = std::ranges::find_if(
                 log.failures, [&](const FailureText& f) { return Matches(f, reply); });
             it != log.failures.end()) {
    // A known failure with empty text is passed over in silence; it does not fall through to the
    // general line.
    if (!it->text.empty()) {
      Log::Warn(std::string(it->text) + (it->withErrorCode ? reply.errorCode : ""));
    }
  } else {
    Log::Warn(std::string(log.general) +
              (log.detail == Detail::Message ? reply.message : reply.errorCode));
  }
  // The separator follows each outcome, success included.
  if (log.separator) Log::Info(kSeparator);
}

void LogInsert(const BackendReply& reply) {
  // Success is logged here with the new row's key, so LogReply sees only failures and its success
  // text can stay empty.
  if (reply.success) return Log::Infof("indate : {}", reply.inDate);
  LogReply(reply, {"", kInsertFailures, kCommonError});
}

void LogUpdate(const BackendReply& reply) {
  LogReply(reply, {"수정 완료", kUpdateFailures, kCommonError});
}

void CheckError(const BackendReply& reply) {
  for (const FailureText& failure : kReadFailures) {
    if (Matches(failure, reply)) return Log::Warn(failure.text);
  }
  // A 404 or 400 with neither known message is not one the game can name.
  if (reply.statusCode == "404" || reply.statusCode == "400") {
    Log::Warnf("클라우드 행 읽기 실패 ({})", reply.statusCode);
    return;
  }
  // Reached by other statuses, a 500 for one; here the message is logged, not the error code.
  Log::Warn(kCommonError + reply.message);
}

}  // namespace backend_log
