// The save cipher: AES-256-ECB against the NIST vectors, PKCS7 edges, Korean round trips, strict
// Base64, and refusals that never crash and never show the key.
#include "platform/cipher.h"

#include <gtest/gtest.h>
#include <openssl/err.h>

namespace {

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

const std::string kKey = "PetalDays-Test-Key-0123456789abc";  // 32 bytes
const std::string kOtherKey = "PetalDays-Test-Key-0123456789abd";

// NIST SP 800-38A, F.1.5 ECB-AES256.Encrypt.
const std::string kNistKey =
    FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipher = FromHex(
    "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");

TEST(CipherTest, MatchesTheNistEcbAes256Vectors) {
  auto base64 = Cipher::EncryptToBase64(kNistPlain, kNistKey);
  ASSERT_TRUE(base64);
  std::string cipher = Cipher::Base64Decode(*base64).value();
  ASSERT_EQ(cipher.size(), 80u);  // four blocks and a whole block of padding
  EXPECT_EQ(cipher.substr(0, 64), kNistCipher);
  // Each block is enciphered on its own (ECB): the first block alone gives the same block.
  std::string oneBlock =
      Cipher::Base64Decode(*Cipher::EncryptToBase64(kNistPlain.substr(0, 16), kNistKey)).value();
  EXPECT_EQ(oneBlock.substr(0, 16), kNistCipher.substr(0, 16));
  EXPECT_EQ(Cipher::DecryptFromBase64(*base64, kNistKey).value(), kNistPlain);
}

TEST(CipherTest, Pkcs7AlwaysAddsOneToSixteenBytes) {
  struct Case {
    size_t plainBytes;
    size_t base64Chars;
  } cases[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}};
  for (const Case& c : cases) {
    std::string plain(c.plainBytes, 'x');
    auto base64 = Cipher::EncryptToBase64(plain, kKey);
    ASSERT_TRUE(base64);
    EXPECT_EQ(base64->size(), c.base64Chars) << c.plainBytes << " bytes";
    EXPECT_EQ(Cipher::DecryptFromBase64(*base64, kKey).value(), plain);
  }
}

TEST(CipherTest, KoreanTextRoundTripsAndTheSameTextGivesTheSameCipher) {
  for (std::string plain :
       {"설화", "플로르가 부족합니다.", "<ITEM Code=\"G_001\" Name=\"꽃다발\" />"}) {
    auto first = Cipher::EncryptToBase64(plain, kKey);
    auto second = Cipher::EncryptToBase64(plain, kKey);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(Cipher::DecryptFromBase64(*first, kKey).value(), plain);
  }
}

TEST(CipherTest, RefusesDamagedTextWrongKeysAndBadPaddingWithoutShowingTheKey) {
  const std::string valid = *Cipher::EncryptToBase64(std::string(16, 'A'), kKey);  // 2 blocks
  const std::string twoBlocks = Cipher::Base64Decode(valid).value();
  struct Case {
    const char* what;
    std::string base64;
    std::string key;
  } cases[] = {
      {"not Base64", "this is not base64!", kKey},
      {"empty", "", kKey},
      {"truncated inside a block", valid.substr(0, 40), kKey},
      // The first block alone deciphers to 'A' bytes, which are no PKCS7 padding.
      {"truncated to a whole block", Cipher::Base64Encode(twoBlocks.substr(0, 16)), kKey},
      {"not whole blocks", Cipher::Base64Encode(twoBlocks + twoBlocks.substr(0, 8)), kKey},
      {"wrong key", valid, kOtherKey},
      {"short key", valid, "short"},
      {"long key", valid, kKey + "x"},
  };
  for (const Case& c : cases) {
    auto plain = Cipher::DecryptFromBase64(c.base64, c.key);
    ASSERT_FALSE(plain) << c.what;
    EXPECT_EQ(plain.error().message.find(kKey), std::string::npos) << c.what;
    EXPECT_FALSE(plain.error().message.empty()) << c.what;
    // Nothing stays in OpenSSL's error queue for the next OpenSSL user on this thread.
    EXPECT_EQ(ERR_peek_error(), 0u) << c.what;
  }
  EXPECT_FALSE(Cipher::EncryptToBase64("x", "short"));
}

TEST(CipherTest, SaveKeyIsThirtyTwoBytes) { EXPECT_EQ(Cipher::SaveKey().size(), 32u); }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
      {"\xfb\xff\xbf", "+/+/"},
      {std::string("\0\0\0\0", 4), "AAAAAA=="},
      // Longer texts, ending on each side of the eight bytes the encoder reads at a time.
      {"foobar!", "Zm9vYmFyIQ=="},
      {"foobar!?", "Zm9vYmFyIT8="},
      {"Petal Days 2026", "UGV0YWwgRGF5cyAyMDI2"},
      {FromHex("fffefdfcfbfaf9f8f7f6f5f4f3f2f1f00001020304"), "//79/Pv6+fj39vX08/Lx8AABAgME"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cipher::Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Cipher::Base64Decode(c.text).value(), c.bytes) << c.text;
  }
}

TEST(Base64Test, StrictDecodingRefusesEveryOtherForm) {
  const char* refused[] = {
      "Zg",         // no padding
      "Zg=",        // too short
      "Zm9vY",      // length 5
      "Zh==",       // unused bits set: "Zg==" is the one form of "f"
      "Zm9=",       // likewise for two bytes
      "Z===",       // three '='
      "====",       // nothing but padding
      "Zm=v",       // '=' inside a group
      "Zg==Zg==",   // padding before the end
      "Zm9\n",      // line break
      "Zm9vYg=\n",  // line break after the text
      " m9v",       // space
      "Zm\t9",      // tab
      "Zm9-",       // URL-safe alphabet
      "Zm9_",       //
      "Zm9v\xea\xb0\x80"
      "A",  // a Korean syllable
  };
  for (const char* text : refused) EXPECT_FALSE(Cipher::Base64Decode(text)) << text;
}

}  // namespace
