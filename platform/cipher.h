// The save-file cipher: AES-256-ECB with PKCS7 padding, carried as strict standard Base64.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "platform/error.h"

// The key never appears in a log line or an error message.
namespace Cipher {
// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Strict: refuses characters outside the alphabet, whitespace, a length not a multiple of 4 and
// misplaced or non-canonical padding.
std::expected<std::string, Error> Base64Decode(std::string_view text);
// key32 must be exactly 32 bytes.
std::expected<std::string, Error> EncryptToBase64(std::string_view plain, std::string_view key32);
// Refuses bad Base64, a cipher text whose length is not a positive multiple of 16, and bad
// PKCS7 padding (which is also what a wrong key usually gives).
std::expected<std::string, Error> DecryptFromBase64(std::string_view base64,
                                                    std::string_view key32);
// The save files' key, fixed when the game is built.
std::string_view SaveKey();
}  // namespace Cipher
