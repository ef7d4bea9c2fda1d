// The two popups every window uses, each with fixed child names under "Panel": a message (its
// "Text" and one "CloseButton") and a question (its "Text", "NoButton" on the left and the
// primary "YesButton" on the right). Both are hidden modal popups over the dimmed screen, a
// rounded cream panel in the middle; a title, when given, stands above the text as "Title".
// Windows with more on them (the start popup, the rent choice, the options) are built on
// ViewKit::Popup directly.
#pragma once

#include <string_view>

class Button;
class GameObject;
class Scene;
class Text;

namespace ViewKit {

struct PopupLook {
  std::string_view name;
  std::string_view text;
  float height = 380;
  float width = 600;
  std::string_view title;  // empty: none
};

struct MessagePopup {
  GameObject* popup;
  Text* text;
  Button* closeButton;
};
MessagePopup BuildMessagePopup(Scene& scene, GameObject* parent, const PopupLook& look,
                               std::string_view closeText = "확인");
// A message its button only closes.
MessagePopup BuildClosingMessage(Scene& scene, GameObject* parent, const PopupLook& look,
                                 std::string_view closeText = "확인");

struct QuestionPopup {
  GameObject* popup;
  Text* text;
  Button* noButton;
  Button* yesButton;
};
QuestionPopup BuildQuestionPopup(Scene& scene, GameObject* parent, const PopupLook& look,
                                 std::string_view noText, std::string_view yesText);

}  // namespace ViewKit
