// A character's portrait: the figure drawn from layers that each cover the whole figure box
// (pictures of one canvas size, stretched with their aspect kept), stacked body, face, clothes,
// hair and blush. One call shows a figure with a face and an outfit from the scene's one sprite
// table; every window that draws characters (the play-out, the main screen, the event window,
// dates, calls, the album's profiles) uses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

class Image;
class Scene;

// The pictures of one figure: its body, its faces and blushes (sub-faces) by number, its outfits
// (clothes and hair) by outfit number - 1. Empty lists: the figure has no such layer.
struct FigureSprites {
  std::string body;
  std::vector<std::string> faces;
  std::vector<std::string> blushes;
  std::vector<std::string> clothes;
  std::vector<std::string> hairs;
};

class CharacterPortrait : public Component {
 public:
  static constexpr int kNoBlush = -1;

  // Link, set in the scene: the figures by row.
  const std::vector<FigureSprites>* sprites = nullptr;
  // The layers, set by the builder.
  Image* body = nullptr;
  Image* face = nullptr;
  Image* clothes = nullptr;
  Image* hair = nullptr;
  Image* blush = nullptr;
  void DeclareLinks(LinkList& links) const override;

  // Shows the portrait: figure `figure` of the table with its face `faceNumber`, its outfit
  // `outfit` (0 the first) and a blush, or none. A layer whose number has no picture stays empty.
  void Show(int figure, int faceNumber, int outfit, int blushNumber = kNoBlush);
  void Hide();
};

// A hidden portrait named `name` filling `rect` of `parent`, its layers "Body", "Face",
// "Clothes", "Hair" and "Blush" in drawing order.
CharacterPortrait* BuildCharacterPortrait(Scene& scene, GameObject* parent, std::string_view name,
                                          RectTransform rect);
