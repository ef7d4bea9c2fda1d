// How the online code reads the backend's replies and writes their outcome to the debug log:
// row values in their containers, the log text chosen by status code (and message or error
// code), the read-failure texts shared by every table reader.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services/backend_client.h"

namespace backend_log {

inline constexpr const char* kCommonError = "서버 공통 에러 발생: ";
// Logged after the result of the synchronous account calls.
inline constexpr const char* kSeparator = "동기 방식============================================= ";

// The value held by a container ({"N": "5"}, {"S": "a"}, ["5"]): its first element.
const nlohmann::json* FirstElement(const nlohmann::json& container);
// The text form of the first element of a member of a row (numbers and booleans as JSON
// writes them); none when the member or its value is missing.
std::optional<std::string> FirstElementText(const nlohmann::json& row, std::string_view member);
// The row of a read body: the first element of "rows", else "row" itself (or its first element).
const nlohmann::json* FirstRow(const nlohmann::json& body);

// One way a call can fail and the text it is logged with. Empty parts match anything; an empty
// text logs nothing.
struct FailureText {
  std::string_view status;
  std::string_view text;
  std::string_view messagePart = {};
  std::string_view errorCode = {};
  bool withErrorCode = false;  // the error code follows the text
};

enum class Detail { Message, ErrorCode };

// What a handler logs for a reply: the success text, else the first failure row that matches,
// else the general text followed by the message or the error code.
struct ReplyLog {
  std::string_view success;
  std::span<const FailureText> failures;
  std::string_view general;
  Detail detail = Detail::Message;
  bool separator = false;
};

void LogReply(const BackendReply& reply, const ReplyLog& log);

// The texts of a failed table read, by status code and message.
void CheckError(const BackendReply& reply);
// An insert: "indate : " and the new row's key, else the failure by status code.
void LogInsert(const BackendReply& reply);
// An update: "수정 완료", else the failure by status code (any other: the general text).
void LogUpdate(const BackendReply& reply);

}  // namespace backend_log
