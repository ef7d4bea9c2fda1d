// Small null-safe helpers the shell's managers use on the window objects the scene gave them.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace SceneHelpers {

inline void SetActive(GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// The index-th text label of an object and its children, hidden ones included; null if none.
inline Text* LabelAt(GameObject* o, size_t index) {
  if (o == nullptr) return nullptr;
  std::vector<Text*> labels = o->GetComponentsInChildren<Text>(true);
  return index < labels.size() ? labels[index] : nullptr;
}

inline void SetText(Text* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

}  // namespace SceneHelpers
