// Small helpers the schedule windows share: show or hide, enable, and the n-th text of an object.
#pragma once

#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace schedule {

inline void Show(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline void SetInteractable(Button* button, bool interactable) {
  if (button != nullptr) button->interactable = interactable;
}

// The index-th text of the object and its children in tree order, inactive ones included.
inline Text* NthText(GameObject* object, size_t index) {
  if (object == nullptr) return nullptr;
  std::vector<Text*> texts = object->GetComponentsInChildren<Text>(true);
  return index < texts.size() ? texts[index] : nullptr;
}

inline void SetNthText(GameObject* object, size_t index, std::string_view text) {
  if (Text* label = NthText(object, index)) label->text = std::string(text);
}

}  // namespace schedule
