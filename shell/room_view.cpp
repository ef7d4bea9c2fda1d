// The heroine's room in one view: its default look and the drawing of one room item.
#include "shell/room_view.h"

#include <span>

#include <fmt/format.h>

#include "items/item_codes.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

using namespace UiHelpers;

namespace {

// The sky that goes with windows 1 and 2, and with every other window.
constexpr int kSkyForFirstWindows = 3;
constexpr int kSkyForOtherWindows = 2;
constexpr int kSkyCount = 4;

std::vector<std::string> Names(std::string_view prefix, int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(fmt::format("{}_{:02}", prefix, n));
  return names;
}

int CountOf(int group) {
  const ItemCodes::RoomGroup* row = ItemCodes::FindRoomGroup(group);
  return row != nullptr ? row->count : 0;
}

// One part group (01 to 08): its image in a view, its field in the record, its sprite list and
// the prefix of its placeholder sprite names.
struct PartGroup {
  int gg;
  Image* RoomView::*image;
  std::string CharacterRoomState::*field;
  std::vector<std::string> RoomSprites::*sprites;
  const char* spritePrefix;
};

constexpr std::array<PartGroup, 8> kPartGroups{{
    {kRoomWall, &RoomView::wall, &CharacterRoomState::charRoomWall, &RoomSprites::wall,
     "room_wall"},
    {kRoomCelling, &RoomView::celling, &CharacterRoomState::charRoomCelling, &RoomSprites::celling,
     "room_celling"},
    {kRoomTable, &RoomView::table, &CharacterRoomState::charRoomTable, &RoomSprites::table,
     "room_table"},
    {kRoomChair, &RoomView::chair, &CharacterRoomState::charRoomChair, &RoomSprites::chair,
     "room_chair"},
    {kRoomBed, &RoomView::bed, &CharacterRoomState::charRoomBed, &RoomSprites::bed, "room_bed"},
    {kRoomCarpet, &RoomView::carpet, &CharacterRoomState::charRoomCarpet, &RoomSprites::carpet,
     "room_carpet"},
    {kRoomWindow, &RoomView::window, &CharacterRoomState::charRoomWindow, &RoomSprites::window,
     "room_window"},
    {kRoomCurtain, &RoomView::curtain, &CharacterRoomState::charRoomCurtain, &RoomSprites::curtain,
     "room_curtain"},
}};

const PartGroup* FindPart(int gg) {
  for (const PartGroup& p : kPartGroups) {
    if (p.gg == gg) return &p;
  }
  return nullptr;
}

Image* PartImage(RoomView& v, int gg) {
  const PartGroup* p = FindPart(gg);
  return p != nullptr ? v.*(p->image) : nullptr;
}

std::string* PartField(CharacterRoomState& r, int gg) {
  const PartGroup* p = FindPart(gg);
  return p != nullptr ? &(r.*(p->field)) : nullptr;
}

std::span<Image*> PropImages(RoomView& v, int gg) {
  switch (gg) {
    case kRoomWallProp:
      return v.cwItem;
    case kRoomDeskProp:
      return v.tableItem;
    case kRoomFloorProp:
      return v.item;
    default:
      return {};
  }
}

std::span<std::string> PropFields(CharacterRoomState& r, int gg) {
  switch (gg) {
    case kRoomWallProp:
      return r.charRoomCWItem;
    case kRoomDeskProp:
      return r.charRoomTableItem;
    case kRoomFloorProp:
      return r.charRoomItem;
    default:
      return {};
  }
}

bool IsProp(int gg) { return gg >= kRoomWallProp && gg <= kRoomFloorProp; }

int PropSlotsOf(int gg) {
  switch (gg) {
    case kRoomWallProp:
      return kWallPropSlots;
    case kRoomDeskProp:
      return kDeskPropSlots;
    case kRoomFloorProp:
      return kFloorPropSlots;
    default:
      return 0;
  }
}

int SkyFor(int windowNumber) {
  return windowNumber == 1 || windowNumber == 2 ? kSkyForFirstWindows : kSkyForOtherWindows;
}

}  // namespace

const std::vector<std::string>* RoomSpritesOf(const RoomSprites& s, int gg) {
  if (const PartGroup* p = FindPart(gg)) return &(s.*(p->sprites));
  switch (gg) {
    case kRoomWallProp:
      return &s.cwItem;
    case kRoomDeskProp:
      return &s.tableItem;
    case kRoomFloorProp:
      return &s.item;
    default:
      return nullptr;
  }
}

RoomSprites DefaultRoomSprites() {
  RoomSprites s;
  for (const PartGroup& p : kPartGroups) s.*(p.sprites) = Names(p.spritePrefix, CountOf(p.gg));
  s.cwItem = Names("room_cwitem", CountOf(kRoomWallProp));
  s.tableItem = Names("room_tableitem", CountOf(kRoomDeskProp));
  s.item = Names("room_item", CountOf(kRoomFloorProp));
  s.sky = Names("room_sky", kSkyCount);
  return s;
}

bool RoomItemDrawable(const RoomSprites& sprites, int gg, int nn, int slot) {
  const std::vector<std::string>* list = RoomSpritesOf(sprites, gg);
  if (list == nullptr || nn < 1 || nn > static_cast<int>(list->size())) return false;
  return !IsProp(gg) || (slot >= 0 && slot < PropSlotsOf(gg));
}

void DrawDefaultRoom(RoomView& view, const RoomSprites& s) {
  HideImage(view.wall);
  for (int gg :
       {kRoomCelling, kRoomTable, kRoomChair, kRoomBed, kRoomCarpet, kRoomWindow, kRoomCurtain}) {
    SetSprite(PartImage(view, gg), SpriteAt(*RoomSpritesOf(s, gg), 0));
  }
  SetSprite(view.sky, SpriteAt(s.sky, kSkyForFirstWindows));
  for (int gg : {kRoomWallProp, kRoomDeskProp, kRoomFloorProp}) {
    for (Image* image : PropImages(view, gg)) HideImage(image);
  }
}

void RecordDefaultRoom(CharacterRoomState& state, const RoomSprites& s) {
  state = CharacterRoomState{};
  for (int gg = kRoomCelling; gg <= kRoomCurtain; ++gg) {
    *PartField(state, gg) = SpriteAt(*RoomSpritesOf(s, gg), 0);
  }
}

void DrawRoomItem(RoomView& view, const RoomSprites& s, int gg, int nn, int slot) {
  std::string sprite = SpriteAt(*RoomSpritesOf(s, gg), nn - 1);
  if (IsProp(gg)) {
    ShowImage(PropImages(view, gg)[slot], sprite);
  } else if (gg == kRoomWall) {
    SetSprite(view.wall, sprite);
    if (view.wall != nullptr) view.wall->enabled = nn != 1;
  } else {
    SetSprite(PartImage(view, gg), sprite);
    if (gg == kRoomWindow) SetSprite(view.sky, SpriteAt(s.sky, SkyFor(nn)));
  }
}

void RecordRoomItem(CharacterRoomState& state, const RoomSprites& s, int gg, int nn, int slot) {
  std::string sprite = SpriteAt(*RoomSpritesOf(s, gg), nn - 1);
  if (IsProp(gg)) {
    PropFields(state, gg)[slot] = sprite;
  } else {
    *PartField(state, gg) = sprite;
  }
}

void UndrawRoomItem(RoomView& view, const RoomSprites& s, int gg, int slot) {
  if (IsProp(gg)) {
    HideImage(PropImages(view, gg)[slot]);
  } else if (gg == kRoomWall) {
    HideImage(view.wall);
  } else {
    SetSprite(PartImage(view, gg), SpriteAt(*RoomSpritesOf(s, gg), 0));
    if (gg == kRoomWindow) SetSprite(view.sky, SpriteAt(s.sky, kSkyForFirstWindows));
  }
}

void UnrecordRoomItem(CharacterRoomState& state, const RoomSprites& s, int gg, int slot) {
  if (IsProp(gg)) {
    PropFields(state, gg)[slot].clear();
  } else if (gg != kRoomWall) {  // the wall keeps its sprite, only its images hide
    *PartField(state, gg) = SpriteAt(*RoomSpritesOf(s, gg), 0);
  }
}

namespace {

// Where each part and prop sits, as fractions of the view (0,0 top-left).
struct Placement {
  float left, top, right, bottom;
};
constexpr Placement kWallArea{0, 0, 1, 0.68f};
constexpr Placement kWindowArea{0.07f, 0.1f, 0.37f, 0.4f};
constexpr Placement kCurtainArea{0.05f, 0.07f, 0.39f, 0.46f};
constexpr Placement kCellingArea{0.44f, 0, 0.56f, 0.1f};
constexpr Placement kCarpetArea{0.18f, 0.76f, 0.82f, 0.96f};
constexpr Placement kBedArea{0.52f, 0.5f, 0.96f, 0.8f};
constexpr Placement kTableArea{0.06f, 0.56f, 0.36f, 0.78f};
constexpr Placement kChairArea{0.28f, 0.64f, 0.42f, 0.84f};
constexpr std::array<Placement, kWallPropSlots> kWallPropAreas{{{0.45f, 0.14f, 0.55f, 0.24f},
                                                                {0.6f, 0.12f, 0.7f, 0.22f},
                                                                {0.75f, 0.14f, 0.85f, 0.24f},
                                                                {0.45f, 0.3f, 0.55f, 0.4f},
                                                                {0.6f, 0.3f, 0.7f, 0.4f},
                                                                {0.75f, 0.3f, 0.85f, 0.4f}}};
constexpr std::array<Placement, kDeskPropSlots> kDeskPropAreas{
    {{0.08f, 0.49f, 0.16f, 0.57f}, {0.17f, 0.49f, 0.25f, 0.57f}, {0.26f, 0.49f, 0.34f, 0.57f}}};
constexpr std::array<Placement, kFloorPropSlots> kFloorPropAreas{{{0.04f, 0.82f, 0.16f, 0.96f},
                                                                  {0.84f, 0.82f, 0.96f, 0.96f},
                                                                  {0.44f, 0.58f, 0.52f, 0.7f},
                                                                  {0.86f, 0.38f, 0.96f, 0.5f}}};
constexpr Color kRoomBase = Color::Rgb(0xF7E3D7);
constexpr Color kFloorBase = Color::Rgb(0xE6CBB8);

Image* RoomImage(Scene& scene, GameObject* parent, const char* name, Placement p) {
  Image* image = ViewKit::Panel(
      scene, parent, name, ViewKit::Area(p.left, p.top, p.right, p.bottom), ViewKit::kWhite, 0);
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

template <size_t N>
void BuildPropImages(Scene& scene, GameObject* parent, const char* prefix,
                     const std::array<Placement, N>& areas, std::array<Image*, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    out[i] = RoomImage(scene, parent, fmt::format("{}{}", prefix, i).c_str(), areas[i]);
    out[i]->enabled = false;
  }
}

}  // namespace

RoomView BuildRoomView(Scene& scene, GameObject* parent, const char* name) {
  GameObject* room =
      ViewKit::Panel(scene, parent, name, RectTransform::Stretch(), kRoomBase, 0)->gameObject;
  ViewKit::Panel(scene, room, "Floor", ViewKit::Area(0, kWallArea.bottom, 1, 1), kFloorBase, 0)
      ->raycastTarget = false;
  RoomView v;
  v.wall = RoomImage(scene, room, "roomWallImage", kWallArea);
  v.wall->preserveAspect = false;
  v.sky = RoomImage(scene, room, "roomSkyImage", kWindowArea);
  v.window = RoomImage(scene, room, "roomWindowImage", kWindowArea);
  v.curtain = RoomImage(scene, room, "roomCurtainImage", kCurtainArea);
  v.celling = RoomImage(scene, room, "roomCellingImage", kCellingArea);
  BuildPropImages(scene, room, "roomCWItemImage", kWallPropAreas, v.cwItem);
  v.carpet = RoomImage(scene, room, "roomCarpetImage", kCarpetArea);
  v.bed = RoomImage(scene, room, "roomBedImage", kBedArea);
  v.table = RoomImage(scene, room, "roomTableImage", kTableArea);
  v.chair = RoomImage(scene, room, "roomChairImage", kChairArea);
  BuildPropImages(scene, room, "roomTableItemImage", kDeskPropAreas, v.tableItem);
  BuildPropImages(scene, room, "roomItemImage", kFloorPropAreas, v.item);
  return v;
}
