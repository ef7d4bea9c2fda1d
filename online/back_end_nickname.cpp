// BackEndNickname: the nickname test handlers. A nickname that fails the check never reaches
// the service.
#ifndef NDEBUG

#include "online/back_end_nickname.h"

#include <array>
#include <optional>

#include "online/backend_reply_log.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"
#include "platform/ui.h"

using namespace backend_log;

namespace {

// Decodes a nickname character by character and sends it to the backend only if each one is
// allowed. Both buttons share CheckNickname and the failure table and differ in the call they
// make; a refused name ends in a warning before that call.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr const char* kRefused = "닉네임은 한글, 영어, 숫자로만 만들 수 있습니다.";

// The first matching entry wins, so the 400s that look for a message part stand before the bare
// 400. That one's empty text makes LogReply write no failure line.
constexpr std::array kNicknameFailures{
    FailureText{"409", "이미 중복된 닉네임이 있는 경우"},
    FailureText{"400", "20자 이상의 닉네임인 경우", "too long"},
    FailureText{"400", "닉네임에 앞/뒤 공백이 있는경우", "blank"},
    FailureText{"400", ""},
};

// The next character of UTF-8 text, or none when the bytes are not well formed.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's top bits give the length: 0xEA >> 4 is 0xE, so three bytes. A continuation
  // byte in this place gives 0 and is refused.
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
  // Text cut off inside a character stops here, before the loop would read past its end.
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // The mask strips the length bits. For EA B0 80 it is 0x0F, leaving 0xA; the next bytes make
  // 0x2B0 and then 0xAC00, the first syllable.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  at += length;
  return c;
}

// Whole syllables only: a single Hangul letter such as U+3131 lies outside the range, and spaces
// are refused too.
bool Allowed(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= kFirstSyllable && c <= kLastSyllable);
}

}  // namespace

bool IsNicknameText(std::string_view text) {
  // The loop has no step of its own: NextCharacter moves the position past each character it
  // decodes.
  for (size_t at = 0; at < text.size();) {
    auto c = NextCharacter(text, at);
    if (!c || !Allowed(*c)) return false;
  }
  return true;
}

// A missing input field counts as empty text and passes, which is why the callers check the
// pointer again.
bool BackEndNickname::CheckNickname() const {
  return IsNicknameText(nickNameInput != nullptr ? nickNameInput->text : "");
}

void BackEndNickname::OnClickCreateName() {
  if (backend == nullptr) return;
  if (!CheckNickname()) return Log::Warn(kRefused);
  LogReply(backend->CreateNickname(nickNameInput != nullptr ? nickNameInput->text : ""),
           {"닉네임 생성 완료", kNicknameFailures, kCommonError, Detail::ErrorCode});
}

void BackEndNickname::OnClickUpdateName() {
  if (backend == nullptr) return;
  if (!CheckNickname()) return Log::Warn(kRefused);
  LogReply(backend->UpdateNickname(nickNameInput != nullptr ? nickNameInput->text : ""),
           {"닉네임 변경 완료", kNicknameFailures, kCommonError, Detail::ErrorCode});
}

void BackEndNickname::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}, {"nickNameInput", nickNameInput}});
}

#endif  // NDEBUG
