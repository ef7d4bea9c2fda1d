// The message and the question popups.
#include "ui/popups.h"

#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

namespace ViewKit {

namespace {

constexpr float kTextTop = 40;
// The title box starts at 50 and is 60 high, ending at 110, which leaves 10 units before the text.
constexpr float kTitledTextTop = 120;
// Buttons 90 high standing 40 above the panel's bottom edge take 130, leaving 20 under the text.
constexpr float kButtonsBand = 150;  // below the text: the buttons and the margin under them

// The panel, its title and its text; returns the panel.
GameObject* Body(Scene& scene, GameObject* parent, const PopupLook& look, GameObject** popup,
                 Text** text) {
  *popup = Popup(scene, parent, look.name,
                 RectTransform::Box({0.5f, 0.5f}, {0, 0}, {look.width, look.height}));
  // Contents go on the panel, while the popup around it is what callers show and hide.
  GameObject* panel = PanelOf(*popup);
  if (!look.title.empty()) {
    Label(scene, panel, "Title", RectTransform::Box({0.5f, 0}, {0, 50}, {look.width - 80, 60}),
          look.title, kTitleSize)
        ->bold = true;
  }
  const float top = look.title.empty() ? kTextTop : kTitledTextTop;
  *text = Label(scene, panel, "Text", RectTransform::Stretch(kMargin, top, kMargin, kButtonsBand),
                look.text);
  (*text)->lineSpacing = 1.2f;
  return panel;
}

}  // namespace

// The close button gets no listener here, so the caller must add one or use BuildClosingMessage.
MessagePopup BuildMessagePopup(Scene& scene, GameObject* parent, const PopupLook& look,
                               std::string_view closeText) {
  MessagePopup m{};
  GameObject* panel = Body(scene, parent, look, &m.popup, &m.text);
  m.closeButton = TextButton(scene, panel, "CloseButton",
                             RectTransform::Box({0.5f, 1}, {0, -40}, {260, 90}), closeText, true);
  return m;
}

MessagePopup BuildClosingMessage(Scene& scene, GameObject* parent, const PopupLook& look,
                                 std::string_view closeText) {
  MessagePopup m = BuildMessagePopup(scene, parent, look, closeText);
  // The listener outlives this call, so it captures a copy of the pointer and not the local m.
  GameObject* popup = m.popup;
  m.closeButton->onClick.AddListener([popup] { popup->SetActive(false); });
  return m;
}

// Neither button has a listener yet, and the caller must also hide the popup after an answer.
QuestionPopup BuildQuestionPopup(Scene& scene, GameObject* parent, const PopupLook& look,
                                 std::string_view noText, std::string_view yesText) {
  QuestionPopup q{};
  GameObject* panel = Body(scene, parent, look, &q.popup, &q.text);
  // Each button takes 40 + 250 units from its own side, so a look.width under 580 would make the
  // two overlap.
  q.noButton = TextButton(scene, panel, "NoButton",
                          RectTransform::Box({0, 1}, {40, -40}, {250, 90}), noText, false);
  q.yesButton = TextButton(scene, panel, "YesButton",
                           RectTransform::Box({1, 1}, {-40, -40}, {250, 90}), yesText, true);
  return q;
}

}  // namespace ViewKit
