// What the local backend's files share: account keys, random texts and password hashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/backend_client.h"

namespace local_backend {

inline constexpr size_t kTokenBytes = 24;

// The account key of a federation identity and of a custom id.
std::string FederationKey(FederationType type, std::string_view token);
std::string CustomKey(std::string_view id);
// Seconds since 1970, UTC.
int64_t UnixNow();
// Random bytes from the system's source, as lower-case hex.
std::string RandomHex(size_t bytes);
// PBKDF2-HMAC-SHA256 of the password with the salt, as hex: passwords are never stored.
std::string PasswordHash(std::string_view password, std::string_view salt);
// Whether two texts are equal, in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace local_backend
