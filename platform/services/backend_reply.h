// Replies of the local backend in the service's shape: the status code decides the success
// flag, the body travels as text and as JSON, and row values are wrapped in a container whose
// first element holds them ({"N": "5"}, {"S": "text"}, {"M": {...}}).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/backend_client.h"

namespace backend_reply {

bool IsSuccessCode(std::string_view code);
BackendReply Reply(std::string status, std::string errorCode, std::string message,
                   nlohmann::json body = nullptr);
BackendReply Ok(nlohmann::json body = nullptr);
// A stored value as the service sends it.
nlohmann::json Wrap(const nlohmann::json& value);
// A stored row (a flat or nested object) with its key, every member wrapped.
nlohmann::json RowObject(const nlohmann::json& data, const std::string& inDate);

}  // namespace backend_reply
