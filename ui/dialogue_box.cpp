// The dialogue box.
#include "ui/dialogue_box.h"

#include <string>

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

constexpr const char* kNextHint = "터치해서 계속";

}  // namespace

// A line nobody speaks (narration) shows no name plate.
void DialogueBox::Say(std::string_view name, std::string_view line) {
  if (characterName != nullptr) {
    characterName->text = std::string(name);
    if (GameObject* plate = characterName->gameObject->parent()) plate->SetActive(!name.empty());
  }
  if (characterDialouge != nullptr) characterDialouge->text = std::string(line);
}

DialogueBox* BuildDialogueBox(Scene& scene, GameObject* window) {
  const RectTransform rect = Px(30, 930, 660, 310);
  // An opaque backing: a box faded while it takes no tap never shows the figures through it.
  Panel(scene, window, "DialogueBacking", rect, kCream)->raycastTarget = false;
  Image* box = Panel(scene, window, "NextDialougeButton", rect, kCream);
  DialogueBox* dialogue = box->gameObject->AddComponent<DialogueBox>();
  dialogue->nextDialougeButton = box->gameObject->AddComponent<Button>();
  Image* plate = Panel(scene, window, "NamePlate", Px(60, 890, 280, 70), kRose, 24);
  plate->raycastTarget = false;
  dialogue->characterName =
      Label(scene, plate->gameObject, "CharacterName", RectTransform::Stretch(16, 0, 16, 0), "",
            kBodySize, TextAnchor::MiddleCenter, kWhite);
  dialogue->characterName->bold = true;
  dialogue->characterName->richText = false;  // the heroine's name is the player's own text
  dialogue->characterDialouge = Label(scene, box->gameObject, "CharacterDialouge",
                                      Px(40, 70, 580, 180), "", kBodySize, TextAnchor::UpperLeft);
  dialogue->characterDialouge->lineSpacing = 1.25f;
  dialogue->characterDialouge->richText = false;  // lines carry the player's name
  Label(scene, box->gameObject, "NextHint", Px(420, 250, 210, 44), kNextHint, kSmallSize,
        TextAnchor::MiddleRight, WithAlpha(kPlum, 0.6f));
  return dialogue;
}

void DialogueBox::DeclareLinks(LinkList& links) const {
  links.Required({{"characterName", characterName},
                  {"characterDialouge", characterDialouge},
                  {"nextDialougeButton", nextDialougeButton}});
}
