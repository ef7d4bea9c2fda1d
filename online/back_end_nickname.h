// BackEndNickname: developer test handlers that create and change the player's nickname after
// checking it. Debug builds only.
#pragma once

#ifndef NDEBUG

#include <string_view>

#include "platform/object.h"

class BackendClient;
class LinkList;
class InputField;

class BackEndNickname : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene.
  BackendClient* backend = nullptr;
  InputField* nickNameInput = nullptr;

  // Digits, Latin letters and Hangul syllables only (the empty text passes).
  bool CheckNickname() const;
  void OnClickCreateName();
  void OnClickUpdateName();
};

// The nickname rule, on the text's characters (UTF-8 decoded): 0-9, a-z, A-Z, U+AC00 to U+D7A3.
bool IsNicknameText(std::string_view text);

#endif  // NDEBUG
