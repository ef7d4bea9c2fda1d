// Character portraits.
#include "ui/character_portrait.h"

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

using namespace UiHelpers;

void CharacterPortrait::Show(int figure, int faceNumber, int outfit, int blushNumber) {
  // The lower bound is tested before the cast to size_t, which would turn -1 into a huge index. In
  // a table of 5 figures, rows 0 to 4 give a pointer into the table and row 5 gives null.
  const FigureSprites* f =
      sprites != nullptr && figure >= 0 && figure < static_cast<int>(sprites->size())
          ? &(*sprites)[static_cast<size_t>(figure)]
          : nullptr;
  // An unknown figure or an unset table falls back to this empty entry, so the calls below still
  // reset each layer rather than leaving the last figure's pictures up.
  static const FigureSprites kNone;
  if (f == nullptr) f = &kNone;
  ShowSprite(body, f->body);
  ShowSprite(face, SpriteAt(f->faces, faceNumber));
  // Clothes and hair take the same index, so both lists of a figure must keep their outfits in the
  // same order.
  ShowSprite(clothes, SpriteAt(f->clothes, outfit));
  ShowSprite(hair, SpriteAt(f->hairs, outfit));
  ShowSprite(blush, SpriteAt(f->blushes, blushNumber));
  SetActive(gameObject, true);
}

void CharacterPortrait::Hide() { SetActive(gameObject, false); }

CharacterPortrait* BuildCharacterPortrait(Scene& scene, GameObject* parent, std::string_view name,
                                          RectTransform rect) {
  GameObject* box = ViewKit::Node(scene, parent, name, rect);
  CharacterPortrait* portrait = box->AddComponent<CharacterPortrait>();
  auto layer = [&](const char* layerName) {
    Image* image =
        ViewKit::Panel(scene, box, layerName, RectTransform::Stretch(), ViewKit::kWhite, 0);
    image->raycastTarget = false;
    image->preserveAspect = true;
    // Disabled until Show, so that no plain white panel appears.
    image->enabled = false;
    return image;
  };
  // Creation order is drawing order, so blush must stay last.
  portrait->body = layer("Body");
  portrait->face = layer("Face");
  portrait->clothes = layer("Clothes");
  portrait->hair = layer("Hair");
  portrait->blush = layer("Blush");
  box->SetActive(false);
  return portrait;
}

// The builder leaves sprites null, so it has to be linked separately.
void CharacterPortrait::DeclareLinks(LinkList& links) const {
  links.Required({{"sprites", sprites},
                  {"body", body},
                  {"face", face},
                  {"clothes", clothes},
                  {"hair", hair},
                  {"blush", blush}});
}
