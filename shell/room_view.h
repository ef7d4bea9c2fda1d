// The heroine's room as drawn in each of its views (the main screen, behind the planner and
// play-out, behind events): its parts and props by room group, from the room items in use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/object.h"

class GameObject;
class Image;
class Scene;

// Prop slots per group. The placement positions of the inventory must stay within these.
inline constexpr int kWallPropSlots = 6;
inline constexpr int kDeskPropSlots = 3;
inline constexpr int kFloorPropSlots = 4;

// The images of one room view; a view whose images are null is skipped.
struct RoomView {
  Image* wall = nullptr;
  Image* sky = nullptr;
  Image* window = nullptr;
  Image* curtain = nullptr;
  Image* carpet = nullptr;
  Image* bed = nullptr;
  Image* table = nullptr;
  Image* chair = nullptr;
  Image* celling = nullptr;
  std::array<Image*, kWallPropSlots> cwItem{};
  std::array<Image*, kDeskPropSlots> tableItem{};
  std::array<Image*, kFloorPropSlots> item{};
};

// The room sprites by item number NN - 1, and the views through the window.
struct RoomSprites {
  std::vector<std::string> wall, celling, table, chair, bed, carpet, window, curtain, cwItem,
      tableItem, item, sky;
};

// The room as last drawn; an empty name is no picture.
struct CharacterRoomState {
  std::string charRoomWall, charRoomOut, charRoomWindow, charRoomCurtain, charRoomCarpet,
      charRoomBed, charRoomTable, charRoomChair, charRoomCelling;
  std::array<std::string, kWallPropSlots> charRoomCWItem{};
  std::array<std::string, kDeskPropSlots> charRoomTableItem{};
  std::array<std::string, kFloorPropSlots> charRoomItem{};
};

// Room groups, the GG of a room code "R_GGNN".
enum RoomGroup {
  kRoomWall = 1,
  kRoomCelling,
  kRoomTable,
  kRoomChair,
  kRoomBed,
  kRoomCarpet,
  kRoomWindow,
  kRoomCurtain,
  kRoomWallProp,
  kRoomDeskProp,
  kRoomFloorProp,
};

// The main screen's room as a share of the canvas's height; its layout is the room's shape in
// every view.
inline constexpr float kMainRoomHeight = 0.58f;

// The packaged room: each room item's full image ("R_0102_full"), by item number NN from 1, and
// the views through the window ("room_sky_01" ...).
RoomSprites DefaultRoomSprites();

// Builds a room view under `parent` (a stretched object named `name`) and returns its images.
// The furniture keeps the main room's layout in the top `layoutHeight` of the parent (1 when the
// parent has the main room's shape); the floor runs on to the parent's foot.
RoomView BuildRoomView(Scene& scene, GameObject* parent, const char* name, float layoutHeight = 1);

// The default room's window, with its view and curtain, drawn in the room's proportions over
// the whole of `parent` (the opening shows it behind the heroine).
void BuildWindowPicture(Scene& scene, GameObject* parent, const RoomSprites& sprites);

// How many markers (prop slots) room group GG has: 0 for a part group or an unknown one.
int PropSlotCount(int gg);
// Where marker `slot` of prop group GG sits in a room view's layout (fractions of the room), the
// area its prop is drawn in.
RectTransform PropMarkerArea(int gg, int slot);

// The sprite list of room group GG; null for an unknown group.
const std::vector<std::string>* RoomSpritesOf(const RoomSprites& sprites, int gg);
// Whether item NN of group GG can be drawn: a known group, a sprite for NN, and for props a
// slot that exists in the views and the record.
bool RoomItemDrawable(const RoomSprites& sprites, int gg, int nn, int slot);

// The default room: wall hidden, sprite 0 of every part, the sky of the first windows, every
// prop hidden. RecordDefaultRoom sets the record the same way.
void DrawDefaultRoom(RoomView& view, const RoomSprites& sprites);
void RecordDefaultRoom(CharacterRoomState& state, const RoomSprites& sprites);
// Item NN of group GG (props at `slot`), which RoomItemDrawable accepted.
void DrawRoomItem(RoomView& view, const RoomSprites& sprites, int gg, int nn, int slot);
void RecordRoomItem(CharacterRoomState& state, const RoomSprites& sprites, int gg, int nn,
                    int slot);
// Takes an item of group GG out (props at `slot`): parts go back to sprite 0, the wall and props
// hide; the record keeps the wall's sprite.
void UndrawRoomItem(RoomView& view, const RoomSprites& sprites, int gg, int slot);
void UnrecordRoomItem(CharacterRoomState& state, const RoomSprites& sprites, int gg, int slot);
