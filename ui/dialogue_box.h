// The dialogue box: a name plate over a box that holds one line, the whole box being the button
// that goes on to the next line. The play-out speaks through it, as the event window and calls
// will.
#pragma once

#include <string_view>

#include "platform/object.h"

class Button;
class Scene;
class Text;

class DialogueBox : public Component {
 public:
  // Set by the builder.
  Text* characterName = nullptr;      // the name plate's label
  Text* characterDialouge = nullptr;  // the line
  Button* nextDialougeButton = nullptr;
  void DeclareLinks(LinkList& links) const override;

  // Shows one line under its speaker's name, both as written (never as markup); a line without
  // a name hides the name plate.
  void Say(std::string_view name, std::string_view line);
};

// The box "NextDialougeButton" (its label "CharacterDialouge" and a hint to tap on) and the
// plate "NamePlate" (its label "CharacterName") in `window`, at the bottom of the screen.
DialogueBox* BuildDialogueBox(Scene& scene, GameObject* window);
