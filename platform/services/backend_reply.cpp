// Replies of the local backend in the service's shape.
#include "platform/services/backend_reply.h"

#include <fmt/format.h>

// Builds replies in one shape: Reply derives the success flag from the status code and keeps the
// body as JSON and as text, and Ok is its plain 200 case. RowObject relies on Wrap, which tags a
// value with its type and recurses through objects and arrays.
std::string BackendReply::ToString() const {
  return fmt::format("StatusCode : {}\nErrorCode : {}\nMessage : {}\nReturnValue : {}", statusCode,
                     errorCode, message, body);
}

namespace backend_reply {

bool IsSuccessCode(std::string_view code) {
  return code == "200" || code == "201" || code == "204" || code == "208";
}

BackendReply Reply(std::string status, std::string errorCode, std::string message,
                   nlohmann::json body) {
  BackendReply reply;
  // Read before the next line moves the status away.
  reply.success = IsSuccessCode(status);
  reply.statusCode = std::move(status);
  reply.errorCode = std::move(errorCode);
  reply.message = std::move(message);
  // A null body leaves the text empty; dumping it would give "null".
  if (!body.is_null()) reply.body = body.dump();
  reply.json = std::move(body);
  return reply;
}

BackendReply Ok(nlohmann::json body) { return Reply("200", "", "Success", std::move(body)); }

nlohmann::json Wrap(const nlohmann::json& value) {
  if (value.is_string()) return {{"S", value}};
  if (value.is_boolean()) return {{"BOOL", value}};
  // Numbers travel as text, so 2.5 becomes {"N": "2.5"}.
  if (value.is_number()) return {{"N", value.dump()}};
  if (value.is_object()) {
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [key, member] : value.items()) members[key] = Wrap(member);
    return {{"M", members}};
  }
  if (value.is_array()) {
    nlohmann::json elements = nlohmann::json::array();
    for (const nlohmann::json& element : value) elements.push_back(Wrap(element));
    return {{"L", elements}};
  }
  return {{"NULL", true}};
}

nlohmann::json RowObject(const nlohmann::json& data, const std::string& inDate) {
  nlohmann::json row = Wrap(data)["M"];
  // Written last, so the row key replaces a data member of the same name.
  row["inDate"] = {{"S", inDate}};
  return row;
}

}  // namespace backend_reply
