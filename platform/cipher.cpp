// AES-256-ECB with PKCS7 padding through OpenSSL EVP, and a strict standard Base64 codec.
#include "platform/cipher.h"

#include <bit>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include <build_settings.h>

namespace {
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  table.fill(kNotBase64);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  }
  return table;
}
constexpr std::array<int, 256> kDecode = DecodeTable();

// Each 12 bits of the input become two characters of one table entry: the saved run is encoded
// at every commit.
constexpr std::array<std::array<char, 2>, 4096> PairTable() {
  std::array<std::array<char, 2>, 4096> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 0x3f]};
  return table;
}
constexpr std::array<std::array<char, 2>, 4096> kPairs = PairTable();

int SextetOf(char c) { return kDecode[static_cast<unsigned char>(c)]; }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { kEncrypt, kDecrypt };

// A failed OpenSSL call leaves entries in the thread's error queue; other OpenSSL users on this
// thread (the download client's TLS) would read them as their own, so they are cleared.
std::unexpected<Error> Refuse(std::string message) {
  ERR_clear_error();
  return Fail(std::move(message));
}

// One whole AES-256-ECB pass with PKCS7 padding in a context made for this call alone. The key
// stays out of every message.
std::expected<std::string, Error> RunCipher(Direction direction, std::string_view input,
                                            std::string_view key32) {
  if (key32.size() != kKeyBytes) return Fail("the cipher key must be 32 bytes");
  if (input.size() > static_cast<size_t>(INT_MAX) - kBlockBytes) return Fail("text too long");
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) return Refuse("no cipher context");
  const int encrypt = direction == Direction::kEncrypt ? 1 : 0;
  const auto* key = reinterpret_cast<const unsigned char*>(key32.data());
  // Fetched once: finding the cipher by name again at every call cost as much as the cipher.
  static EVP_CIPHER* const kAes256Ecb = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
  if (kAes256Ecb == nullptr) return Refuse("no AES-256-ECB cipher");
  if (EVP_CipherInit_ex(context.get(), kAes256Ecb, nullptr, key, nullptr, encrypt) != 1) {
    return Refuse("cipher set-up failed");
  }
  std::string output(input.size() + kBlockBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int length = 0, finalLength = 0;
  if (EVP_CipherUpdate(context.get(), out, &length,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return Refuse("cipher failed");
  }
  if (EVP_CipherFinal_ex(context.get(), out + length, &finalLength) != 1) {
    return Refuse(encrypt ? "cipher failed" : "bad padding (damaged text or another key)");
  }
  output.resize(static_cast<size_t>(length + finalLength));
  return output;
}

// '=' may only close the text, once or twice, and the bits it leaves unused in the last
// character must be zero, so that every byte string has exactly one accepted text.
bool PaddingValid(std::string_view text) {
  size_t firstPad = text.find('=');
  if (firstPad == std::string_view::npos) return true;
  size_t padding = text.size() - firstPad;
  if (padding > 2 || text.substr(firstPad) != std::string_view("==").substr(0, padding)) {
    return false;
  }
  int last = firstPad > 0 ? SextetOf(text[firstPad - 1]) : kNotBase64;
  int unusedBits = padding == 2 ? 0x0f : 0x03;
  return last != kNotBase64 && (last & unusedBits) == 0;
}
}  // namespace

namespace Cipher {

std::string Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* out = text.data();
  const size_t whole = bytes.size() / 3 * 3;
  size_t i = 0;
  // Six bytes at a time from one eight-byte load while eight bytes remain to be read.
  for (; i + 8 <= bytes.size(); i += 6, out += 8) {
    uint64_t word;
    std::memcpy(&word, in + i, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = std::byteswap(word);
    std::memcpy(out, kPairs[(word >> 52) & 0xfff].data(), 2);
    std::memcpy(out + 2, kPairs[(word >> 40) & 0xfff].data(), 2);
    std::memcpy(out + 4, kPairs[(word >> 28) & 0xfff].data(), 2);
    std::memcpy(out + 6, kPairs[(word >> 16) & 0xfff].data(), 2);
  }
  for (; i < whole; i += 3, out += 4) {
    const uint32_t bits = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(out, kPairs[bits >> 12].data(), 2);
    std::memcpy(out + 2, kPairs[bits & 0xfff].data(), 2);
  }
  if (const size_t left = bytes.size() - whole; left > 0) {
    const uint32_t bits =
        uint32_t{in[whole]} << 16 | (left == 2 ? uint32_t{in[whole + 1]} << 8 : 0);
    std::memcpy(out, kPairs[bits >> 12].data(), 2);
    if (left == 2) out[2] = kPairs[bits & 0xfff][0];
  }
  return text;
}

std::expected<std::string, Error> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return Fail("Base64 text of a length that is not a multiple of 4");
  if (!PaddingValid(text)) return Fail("Base64 text with bad padding");
  std::string_view data = text.substr(0, text.find('='));
  std::string bytes;
  bytes.reserve(data.size() * 3 / 4);
  uint32_t bits = 0;
  int bitCount = 0;
  for (char c : data) {
    int sextet = SextetOf(c);
    if (sextet == kNotBase64) return Fail("Base64 text with a character outside the alphabet");
    bits = (bits << 6) | static_cast<uint32_t>(sextet);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>((bits >> bitCount) & 0xff);
    }
  }
  return bytes;
}

std::expected<std::string, Error> EncryptToBase64(std::string_view plain, std::string_view key32) {
  auto cipher = RunCipher(Direction::kEncrypt, plain, key32);
  if (!cipher) return std::unexpected(cipher.error());
  return Base64Encode(*cipher);
}

std::expected<std::string, Error> DecryptFromBase64(std::string_view base64,
                                                    std::string_view key32) {
  auto cipher = Base64Decode(base64);
  if (!cipher) return std::unexpected(cipher.error());
  if (cipher->empty() || cipher->size() % kBlockBytes != 0) {
    return Fail("cipher text that is not a whole number of 16-byte blocks");
  }
  return RunCipher(Direction::kDecrypt, *cipher, key32);
}

std::string_view SaveKey() { return build_settings::kSaveCipherKey; }

}  // namespace Cipher
