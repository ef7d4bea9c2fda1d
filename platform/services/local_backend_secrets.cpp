// The local backend's random texts and password hashes, through OpenSSL.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

#include <fmt/format.h>

#include "platform/services/local_backend_store.h"

namespace local_backend {

namespace {
// The iteration count and the length both shape the result: after a change to either, a known
// password no longer gives the hash that was kept for it.
constexpr int kHashIterations = 100000;
constexpr int kHashBytes = 32;

std::string Hex(const unsigned char* bytes, size_t count) {
  std::string hex;
  // The fixed width keeps two digits for each byte, so 10 becomes "0a" and 24 bytes give 48
  // characters.
  for (size_t i = 0; i < count; ++i) hex += fmt::format("{:02x}", bytes[i]);
  return hex;
}
}  // namespace

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  // OpenSSL reports success as 1. Anything else gives an empty text, which callers have to treat
  // as failure.
  if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) return "";
  return Hex(buffer.data(), bytes);
}

std::string PasswordHash(std::string_view password, std::string_view salt) {
  unsigned char out[kHashBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), kHashIterations, EVP_sha256(), kHashBytes,
                        out) != 1) {
    return "";
  }
  return Hex(out, kHashBytes);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace local_backend
