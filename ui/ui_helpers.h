// Null-safe helpers for code working on objects that may be missing: show or hide, a component
// of an object, the n-th text label of an object, and the pictures of images.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace UiHelpers {

inline void SetActive(GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Shows or hides the object a component sits on.
inline void SetActive(Component* c, bool active) {
  if (c != nullptr) SetActive(c->gameObject, active);
}

// The component T of an object; null for no object or no such component.
template <class T>
T* ComponentOf(GameObject* o) {
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// The index-th text label of an object and its children in tree order, hidden ones included;
// null if none.
inline Text* LabelAt(GameObject* o, size_t index) {
  if (o == nullptr) return nullptr;
  std::vector<Text*> labels = o->GetComponentsInChildren<Text>(true);
  return index < labels.size() ? labels[index] : nullptr;
}

inline void SetText(Text* label, std::string text) {
  if (label != nullptr) label->text = std::move(text);
}

// Entry `index` of a sprite list; no picture (empty) outside it.
inline std::string SpriteAt(const std::vector<std::string>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : std::string();
}

// Gives the image its picture and leaves it shown or hidden as it was.
inline void SetSprite(Image* image, std::string sprite) {
  if (image != nullptr) image->sprite = std::move(sprite);
}

// Gives the image its picture and draws it only when there is one.
inline void ShowSprite(Image* image, std::string sprite) {
  if (image == nullptr) return;
  image->enabled = !sprite.empty();
  image->sprite = std::move(sprite);
}

// Gives the image its picture and draws it (a missing picture draws its named placeholder).
inline void ShowImage(Image* image, std::string sprite) {
  if (image == nullptr) return;
  image->sprite = std::move(sprite);
  image->enabled = true;
}

inline void HideImage(Image* image) {
  if (image != nullptr) image->enabled = false;
}

}  // namespace UiHelpers
