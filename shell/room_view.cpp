// The heroine's room in one view: its default look and the drawing of one room item.
#include "shell/room_view.h"

#include <span>

#include <fmt/format.h>

#include "items/item_codes.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

using namespace UiHelpers;

namespace {

// The sky that goes with windows 1 and 2, and with every other window.
constexpr int kSkyForFirstWindows = 3;
// Both sky constants are zero-based positions in RoomSprites::sky, while the sprite names count
// from 1: position 3 is "room_sky_04" and position 2 is "room_sky_03".
constexpr int kSkyForOtherWindows = 2;
// Must stay above both positions above; with 4 skies the valid positions are 0 to 3.
constexpr int kSkyCount = 4;

// The full images of room group GG's items, by item number: the room draws the same picture
// the shop shows for the item.
std::vector<std::string> FullImagesOf(int gg) {
  // Item nn lands at position nn - 1, the rule the drawing and recording code uses to look a
  // sprite up. Group 1, item 2 asks for the code "R_0102" and ends at position 1. A group without
  // a row gives an empty list, so RoomItemDrawable refuses its items.
  std::vector<std::string> names;
  const ItemCodes::RoomGroup* row = ItemCodes::FindRoomGroup(gg);
  for (int nn = 1; row != nullptr && nn <= row->count; ++nn) {
    names.push_back(*ItemCodes::FullSpriteName(fmt::format("R_{:02}{:02}", gg, nn)));
  }
  return names;
}

// One part group (01 to 08): its image in a view, its field in the record and its sprite list.
struct PartGroup {
  // The three pointers to members let one row reach the matching image, record field and sprite
  // list of whichever view, record or sprite set is passed in.
  int gg;
  Image* RoomView::*image;
  std::string CharacterRoomState::*field;
  std::vector<std::string> RoomSprites::*sprites;
};

// Rows are found by their gg, not by position. Groups 2 to 8 must each keep a row, because the
// default-room code dereferences the lookups for them without a null check.
constexpr std::array<PartGroup, 8> kPartGroups{{
    {kRoomWall, &RoomView::wall, &CharacterRoomState::charRoomWall, &RoomSprites::wall},
    {kRoomCelling, &RoomView::celling, &CharacterRoomState::charRoomCelling, &RoomSprites::celling},
    {kRoomTable, &RoomView::table, &CharacterRoomState::charRoomTable, &RoomSprites::table},
    {kRoomChair, &RoomView::chair, &CharacterRoomState::charRoomChair, &RoomSprites::chair},
    {kRoomBed, &RoomView::bed, &CharacterRoomState::charRoomBed, &RoomSprites::bed},
    {kRoomCarpet, &RoomView::carpet, &CharacterRoomState::charRoomCarpet, &RoomSprites::carpet},
    {kRoomWindow, &RoomView::window, &CharacterRoomState::charRoomWindow, &RoomSprites::window},
    {kRoomCurtain, &RoomView::curtain, &CharacterRoomState::charRoomCurtain, &RoomSprites::curtain},
}};

const PartGroup* FindPart(int gg) {
  for (const PartGroup& p : kPartGroups) {
    if (p.gg == gg) return &p;
  }
  return nullptr;
}

// Null for a prop group, and also when the view itself has no image for the part.
Image* PartImage(RoomView& v, int gg) {
  const PartGroup* p = FindPart(gg);
  return p != nullptr ? v.*(p->image) : nullptr;
}

// Points into the record passed in, so callers assign the sprite name straight through it.
std::string* PartField(CharacterRoomState& r, int gg) {
  const PartGroup* p = FindPart(gg);
  return p != nullptr ? &(r.*(p->field)) : nullptr;
}

// The span covers the view's own array, so it is valid only while that view lives; part groups and
// unknown groups get an empty one.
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

// Relies on the three prop groups being consecutive in RoomGroup, 9 to 11; a part group added
// between them would be taken for a prop.
bool IsProp(int gg) { return gg >= kRoomWallProp && gg <= kRoomFloorProp; }

// Takes an item number counted from 1 and returns a position counted from 0: window 2 gives 3,
// window 3 gives 2.
int SkyFor(int windowNumber) {
  return windowNumber == 1 || windowNumber == 2 ? kSkyForFirstWindows : kSkyForOtherWindows;
}

}  // namespace

// These constants also size the prop arrays of the view and the record, so a slot below this count
// is a valid index into both.
int PropSlotCount(int gg) {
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

// The result points into `s` and must not outlive it.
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
  for (const PartGroup& p : kPartGroups) s.*(p.sprites) = FullImagesOf(p.gg);
  s.cwItem = FullImagesOf(kRoomWallProp);
  s.tableItem = FullImagesOf(kRoomDeskProp);
  s.item = FullImagesOf(kRoomFloorProp);
  // The name counts from 1 while the list counts from 0, so n = 4 stores "room_sky_04" at position
  // 3.
  for (int n = 1; n <= kSkyCount; ++n) s.sky.push_back(fmt::format("room_sky_{:02}", n));
  return s;
}

// The gate for the item functions below, which dereference the list and index the slot without
// checking again. For parts the slot is ignored; for props it must exist, so a desk prop at slot 3
// is refused because its slots are 0 to 2.
bool RoomItemDrawable(const RoomSprites& sprites, int gg, int nn, int slot) {
  const std::vector<std::string>* list = RoomSpritesOf(sprites, gg);
  if (list == nullptr || nn < 1 || nn > static_cast<int>(list->size())) return false;
  return !IsProp(gg) || (slot >= 0 && slot < PropSlotCount(gg));
}

void DrawDefaultRoom(RoomView& view, const RoomSprites& s) {
  HideImage(view.wall);
  // The wall is left out because the default room hides it instead of giving it sprite 0.
  for (int gg :
       {kRoomCelling, kRoomTable, kRoomChair, kRoomBed, kRoomCarpet, kRoomWindow, kRoomCurtain}) {
    SetSprite(PartImage(view, gg), SpriteAt(*RoomSpritesOf(s, gg), 0));
  }
  // Sprite 0 of the window group is window 1, so the sky must be the one for the first windows.
  SetSprite(view.sky, SpriteAt(s.sky, kSkyForFirstWindows));
  for (int gg : {kRoomWallProp, kRoomDeskProp, kRoomFloorProp}) {
    for (Image* image : PropImages(view, gg)) HideImage(image);
  }
}

void RecordDefaultRoom(CharacterRoomState& state, const RoomSprites& s) {
  // Starting from an empty record is what clears the wall and every prop slot; the loop then fills
  // only groups 2 to 8, counting on their consecutive enum values.
  state = CharacterRoomState{};
  for (int gg = kRoomCelling; gg <= kRoomCurtain; ++gg) {
    *PartField(state, gg) = SpriteAt(*RoomSpritesOf(s, gg), 0);
  }
}

// Call only with values RoomItemDrawable accepted for the same sprites: the list is dereferenced
// and the slot indexed unchecked.
void DrawRoomItem(RoomView& view, const RoomSprites& s, int gg, int nn, int slot) {
  std::string sprite = SpriteAt(*RoomSpritesOf(s, gg), nn - 1);
  if (IsProp(gg)) {
    ShowImage(PropImages(view, gg)[slot], sprite);
  } else if (gg == kRoomWall) {
    SetSprite(view.wall, sprite);
    // Wall 1 is the bare wall: its sprite is set but the image is switched off, while walls from 2
    // up switch it on again, also after DrawDefaultRoom hid it.
    if (view.wall != nullptr) view.wall->enabled = nn != 1;
  } else {
    SetSprite(PartImage(view, gg), sprite);
    // The sky has no room group of its own, so it has to change together with the window.
    if (gg == kRoomWindow) SetSprite(view.sky, SpriteAt(s.sky, SkyFor(nn)));
  }
}

// Same precondition as DrawRoomItem. Neither the sky nor the wall's hidden state is recorded; wall
// 1 is recorded by its sprite name although its image is off.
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
    // Sprite 0 puts window 1 back, so its sky has to come back with it.
    if (gg == kRoomWindow) SetSprite(view.sky, SpriteAt(s.sky, kSkyForFirstWindows));
  }
}

void UnrecordRoomItem(CharacterRoomState& state, const RoomSprites& s, int gg, int slot) {
  if (IsProp(gg)) {
    // An empty name is the record's mark for a slot without a picture.
    PropFields(state, gg)[slot].clear();
  } else if (gg != kRoomWall) {  // the wall keeps its sprite, only its images hide
    *PartField(state, gg) = SpriteAt(*RoomSpritesOf(s, gg), 0);
  }
}

namespace {

// Where each part and prop sits, in canvas units of the main screen's room; every sprite is drawn
// to the shape of its area, so in a wider room (the extension) the pieces keep their size and
// spread apart. Wall props hang right of the window, desk props stand on the desk's top, floor
// props stand on the floor's front edge, clear of the heroine in the middle.
constexpr float kLayoutWidth = kCanvasWidth;
constexpr float kLayoutHeight = kMainRoomHeight * kCanvasHeight;
// The edges are fractions of the room, 0 to 1 from the left and from the top, so one table serves
// views of different sizes.
struct Placement {
  float left, top, right, bottom;
};
// Turns canvas units into fractions of the main room; a right edge at kLayoutWidth becomes 1,
// which is how the wall spans the full width.
constexpr Placement Px(float left, float top, float right, float bottom) {
  return {left / kLayoutWidth, top / kLayoutHeight, right / kLayoutWidth, bottom / kLayoutHeight};
}
// The foot of the wall. The floor and the skirting board take their position from
// kWallArea.bottom, so changing this moves all three together.
constexpr float kFloorLine = 505;
constexpr float kSkirtingHeight = 12;
constexpr Placement kWallArea = Px(0, 0, kLayoutWidth, kFloorLine);
constexpr Placement kWindowArea = Px(48, 66, 264, 289);
// Both centres are at x 156, y 177.5; the curtain reaches 42 units past the window on each side
// and 30 above and below. BuildWindowPicture needs the window to stay inside this area.
constexpr Placement kCurtainArea = Px(6, 36, 306, 319);  // centred on the window
constexpr Placement kCellingArea = Px(300, 0, 420, 118);
constexpr Placement kCarpetArea = Px(110, 580, 610, 730);
constexpr Placement kBedArea = Px(392, 330, 712, 600);
constexpr Placement kTableArea = Px(20, 404, 236, 584);
constexpr Placement kChairArea = Px(190, 430, 300, 640);
// Two rows of three squares, 88 units a side; slots 0 to 2 are the upper row and 3 to 5 the lower.
// They start at x 426, clear of the curtain's right edge at 306.
constexpr std::array<Placement, kWallPropSlots> kWallPropAreas{
    {Px(426, 70, 514, 158), Px(528, 70, 616, 158), Px(630, 70, 718, 158), Px(426, 178, 514, 266),
     Px(528, 178, 616, 266), Px(630, 178, 718, 266)}};
// Squares of 62 units set 52 apart, so neighbours overlap by 10. Their foot at 410 lies 6 units
// below the top of the table's area at 404.
constexpr std::array<Placement, kDeskPropSlots> kDeskPropAreas{
    {Px(45, 348, 107, 410), Px(97, 348, 159, 410), Px(149, 348, 211, 410)}};
// The gap between slots 1 and 2, from x 290 to 430, keeps the middle free.
constexpr std::array<Placement, kFloorPropSlots> kFloorPropAreas{
    {Px(6, 596, 106, 738), Px(190, 596, 290, 738), Px(430, 596, 530, 738), Px(614, 596, 714, 738)}};
constexpr Color kRoomBase = Color::Rgb(0xF7E3D7);

Image* RoomImage(Scene& scene, GameObject* parent, const char* name, Placement p) {
  Image* image = ViewKit::Panel(
      scene, parent, name, ViewKit::Area(p.left, p.top, p.right, p.bottom), ViewKit::kWhite, 0);
  // Room pictures are decoration and must not catch clicks meant for other objects.
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

// The shared N makes the compiler refuse a placement table whose length differs from the image
// array.
template <size_t N>
void BuildPropImages(Scene& scene, GameObject* parent, const char* prefix,
                     const std::array<Placement, N>& areas, std::array<Image*, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    out[i] = RoomImage(scene, parent, fmt::format("{}{}", prefix, i).c_str(), areas[i]);
    // A slot shows nothing until a prop is drawn in it.
    out[i]->enabled = false;
  }
}

// The prop areas of group GG, in slot order.
std::span<const Placement> PropAreas(int gg) {
  switch (gg) {
    case kRoomWallProp:
      return kWallPropAreas;
    case kRoomDeskProp:
      return kDeskPropAreas;
    case kRoomFloorProp:
      return kFloorPropAreas;
    default:
      return {};
  }
}

}  // namespace

RectTransform PropMarkerArea(int gg, int slot) {
  std::span<const Placement> areas = PropAreas(gg);
  // Part groups and unknown groups have an empty span, so every slot of theirs also ends here with
  // an empty area.
  if (slot < 0 || slot >= static_cast<int>(areas.size())) return ViewKit::Area(0, 0, 0, 0);
  const Placement& p = areas[static_cast<size_t>(slot)];
  return ViewKit::Area(p.left, p.top, p.right, p.bottom);
}

void BuildWindowPicture(Scene& scene, GameObject* parent, const RoomSprites& sprites) {
  // Restates the window's edges as shares of the curtain's area, which fills the whole parent
  // here. The left edge is (48 - 6) / 300 = 0.14 and the right (264 - 6) / 300 = 0.86; the layout
  // scale cancels out.
  auto within = [](float a, float from, float to) { return (a - from) / (to - from); };
  const Placement& c = kCurtainArea;
  const Placement window{
      within(kWindowArea.left, c.left, c.right), within(kWindowArea.top, c.top, c.bottom),
      within(kWindowArea.right, c.left, c.right), within(kWindowArea.bottom, c.top, c.bottom)};
  RoomImage(scene, parent, "Sky", window)->sprite = SpriteAt(sprites.sky, kSkyForFirstWindows);
  RoomImage(scene, parent, "Window", window)->sprite = SpriteAt(sprites.window, 0);
  RoomImage(scene, parent, "Curtain", {0, 0, 1, 1})->sprite = SpriteAt(sprites.curtain, 0);
}

RoomView BuildRoomView(Scene& scene, GameObject* parent, const char* name, float layoutHeight) {
  GameObject* room =
      ViewKit::Panel(scene, parent, name, RectTransform::Stretch(), kRoomBase, 0)->gameObject;
  // The floor hangs on the room, not on the layout, so the wall's foot has to be scaled by
  // layoutHeight to meet it; from there it runs to the parent's bottom edge.
  Image* floor = RoomImage(scene, room, "Floor", {0, kWallArea.bottom * layoutHeight, 1, 1});
  floor->sprite = "room_floor";
  floor->preserveAspect = false;
  // Everything built below uses fractions of this node, which keeps the furniture's proportions
  // when the parent is taller than the main room.
  GameObject* layout = ViewKit::Node(scene, room, "Layout", ViewKit::Area(0, 0, 1, layoutHeight));
  RoomView v;
  v.wall = RoomImage(scene, layout, "roomWallImage", kWallArea);
  v.wall->preserveAspect = false;
  // The skirting board runs along the foot of every wall, the bare one too.
  RectTransform skirting = ViewKit::Area(0, kWallArea.bottom, 1, kWallArea.bottom);
  skirting.pivot = {0, 1};
  // The area's top and bottom are the same line, so the board's thickness comes from this alone
  // and does not shrink with layoutHeight.
  skirting.sizeDelta = {0, kSkirtingHeight};
  Image* board = ViewKit::Panel(scene, layout, "Skirting", skirting, ViewKit::kWhite, 0);
  board->sprite = "room_skirting";
  board->raycastTarget = false;
  // The pieces are created from back to front: the sky before the window that shares its area, the
  // curtain after both, the carpet before the furniture and the desk props after the table. Keep
  // this order when adding a piece.
  v.sky = RoomImage(scene, layout, "roomSkyImage", kWindowArea);
  v.window = RoomImage(scene, layout, "roomWindowImage", kWindowArea);
  v.curtain = RoomImage(scene, layout, "roomCurtainImage", kCurtainArea);
  v.celling = RoomImage(scene, layout, "roomCellingImage", kCellingArea);
  BuildPropImages(scene, layout, "roomCWItemImage", kWallPropAreas, v.cwItem);
  v.carpet = RoomImage(scene, layout, "roomCarpetImage", kCarpetArea);
  v.bed = RoomImage(scene, layout, "roomBedImage", kBedArea);
  v.table = RoomImage(scene, layout, "roomTableImage", kTableArea);
  v.chair = RoomImage(scene, layout, "roomChairImage", kChairArea);
  BuildPropImages(scene, layout, "roomTableItemImage", kDeskPropAreas, v.tableItem);
  BuildPropImages(scene, layout, "roomItemImage", kFloorPropAreas, v.item);
  return v;
}
