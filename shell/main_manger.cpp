// MainManger, the drawing half: sprite tables, the wearers' clothes and the room from the items
// in use, the calendar labels and the pictures other windows read.
#include "shell/main_manger.h"

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_codes.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_room_item_data.h"
#include "ui/ui_helpers.h"

namespace {

// Indexed by Season(). GetYearSeasonWeek puts the year number straight before the text and the
// week number straight after it, hence the trailing slash.
constexpr std::array<const char*, 4> kSeasonWithWeek{"년째\n봄/", "년째\n여름/", "년째\n가을/",
                                                     "년째\n겨울/"};
// The same season order as kSeasonWithWeek; both follow Season(), so reordering one alone would
// make the two kinds of label disagree.
constexpr std::array<const char*, 4> kSeasonOnly{"년째 봄", "년째 여름", "년째 가을", "년째 겨울"};
// The room's width when the extension is owned, as a multiple of the screen's.
constexpr float kExtendedRoomWidth = 1.5f;

// GetCharacterClothState returns a reference, so the empty state it gives for a bad index has to
// live as long as the program.
const CharacterClothState kNoClothes;

// Turns a count of finished weeks into a season index from 0 to 3. Weeks 0 to 3 give 0, weeks 4 to
// 7 give 1, and week 16 gives 4 % 4 = 0 again. Adding 4 before the second remainder keeps a
// negative count in range: -4 gives -1, then 3.
int Season(int weeks) { return ((weeks / MainManger::kWeeksPerSeason) % 4 + 4) % 4; }

}  // namespace

// Registers the writer of this object's section. RestoreLiveSection reads the section back under
// the same key, kLiveSection. The callback holds `this`, so it must not run once this object is
// gone.
void MainManger::Awake() {
  if (liveData == nullptr) return;
  liveData->AddSection(
      {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); }, {}});
}

// Gives every wearer a default entry before any run is set up, so that another window asking early
// gets the default outfit and not the empty state.
void MainManger::Start() {
  if (xmlRoomItemData != nullptr) roomDataList = xmlRoomItemData->GetPlayerRoomData();
  ClearCharacterClothStateData();
}

// Run set-up.

// The inventory's new-game reset has run before (the run set-up's order): what it keeps in use,
// an outfit or a room part bought with premium currency, is drawn like any other.
void MainManger::ClearMainData() {
  // A new run has no confirmed name until InputNameFunc accepts one. Until then ResumeOpening
  // plays the opening again, and the NAMED attribute is saved as false.
  named_ = false;
  Changed();
  // The inventory and the phone clear their own data in their steps of the run's set-up.
  ClearCharacterClothStateData();
  // The order matters: the defaults are in place by now, the outfits in use overwrite them, and
  // the portrait then reads the result. The room follows the same pattern, default first and
  // placed items after.
  InitCharacterClothStateDataByInvertory();
  InitMainCharacterCloth();
  ClearMyRoomState();
  InitMyRoomStateDataAndState();
}

// Draws clothes and room in the same order as ClearMainData but leaves named_ to the restore.
void MainManger::InitMainData() {
  ClearCharacterClothStateData();
  InitCharacterClothStateDataByInvertory();
  InitMainCharacterCloth();
  ClearMyRoomState();
  InitMyRoomStateDataAndState();
  // Last, because it may open the sickness or rent popup again, and by then the character and the
  // room behind it are drawn.
  RestoreLiveSection();
}

// Returns a reference in every case: a row of the table, or one shared empty row for an index
// outside it. Callers can therefore read a member without checking first, and Wearer and
// SideCharacter pass -1 on purpose to get the empty row.
const FigureSprites& MainManger::Figure(int figure) const {
  static const FigureSprites kNoFigure;
  return figure >= 0 && figure < static_cast<int>(figureSprites.size())
             ? figureSprites[static_cast<size_t>(figure)]
             : kNoFigure;
}

// Replaces the whole list, so an outfit from the run played before goes back to index 0. It also
// sets the length to kWearerCount, which InitCharacterClothStateDataByInvertory relies on when it
// indexes the list without a check.
void MainManger::ClearCharacterClothStateData() {
  charClothState.assign(kWearerCount, {});
  for (int i = 0; i < kWearerCount; ++i) {
    charClothState[i].charStianding = Figure(i).body;
    charClothState[i].charCloth = UiHelpers::SpriteAt(Figure(i).clothes, 0);
    // The default outfit's hair, so that nobody is drawn bald before the first change of clothes.
    charClothState[i].charHair = UiHelpers::SpriteAt(Figure(i).hairs, 0);
  }
}

const PlayerItemGroups* MainManger::OwnedItems() const {
  return xmlGameItemData != nullptr ? &xmlGameItemData->GetPlayerItemData() : nullptr;
}

// Overwrites the default entries with the outfits in use, so ClearCharacterClothStateData has to
// run first. A wearer with nothing in use keeps the default. If two outfits of one wearer are in
// use, the later one in the list wins.
void MainManger::InitCharacterClothStateDataByInvertory() {
  const PlayerItemGroups* owned = OwnedItems();
  // The clothes are one group of the list, and a list too short to hold that group is treated as
  // having no clothes in use.
  if (owned == nullptr || owned->size() <= kClothesGroup) return;
  for (const PlayerItem& item : (*owned)[kClothesGroup]) {
    if (item.InUse != ItemCodes::kInUse) continue;
    std::optional<int> wearer = ItemCodes::WearerOf(item.Code);
    std::optional<int> outfit = ItemCodes::OutfitOf(item.Code);
    std::string cloth = wearer && outfit && *wearer < kWearerCount
                            ? UiHelpers::SpriteAt(Figure(*wearer).clothes, *outfit - 1)
                            : "";
    // Empty when the code yields no wearer or outfit, when the wearer is past the table, or when
    // the sprite has no name. Skipping the item leaves that wearer in the outfit set before.
    if (cloth.empty()) {
      Log::Warnf("worn outfit {} has no picture; left out", item.Code);
      continue;
    }
    CharacterClothState& state = charClothState[*wearer];
    state.charCloth = cloth;
    state.charHair = UiHelpers::SpriteAt(Figure(*wearer).hairs, *outfit - 1);
    // Outfit numbers in item codes start at 1 and sprite indices at 0, so outfit 3 uses clothes
    // and hair sprite 2 and is stored as 2. The portrait takes this stored index.
    state.outfit = *outfit - 1;
  }
}

// Uses the outfit index stored for wearer 0, so it must run after the clothes state is filled; a
// call before that would show the previous or the default outfit.
void MainManger::InitMainCharacterCloth() {
  mainCharacterImage->Show(0, kHeroineFace, GetCharacterClothState(0).outfit);
}

// The main room and the inventory's placement view are wider, and scroll sideways, with the room
// extension; they are left where they were scrolled until the extension changes.
void MainManger::ApplyRoomExtension() {
  const bool extended = dataC != nullptr && dataC->GetRoomExtend() == 1;
  // Update calls this each frame. Without the early return the scroll position below would be set
  // to 0 every frame and the player could not scroll the room.
  if (extended == roomExtended_) return;
  roomExtended_ = extended;
  ScrollRect* placement = invenM != nullptr ? invenM->decoPosition_scrollRect : nullptr;
  for (ScrollRect* view : {myRoomScrollRect, placement}) {
    if (view == nullptr) continue;
    view->horizontal = roomExtended_;
    if (GameObject* content = view->content) {
      content->transform.anchorMax.x = roomExtended_ ? kExtendedRoomWidth : 1;
      // Back to the start: an offset scrolled to in the wide room would leave the normal room
      // shifted, with sideways scrolling now switched off.
      content->transform.anchoredPosition.x = 0;
    }
  }
}

void MainManger::ClearMyRoomState() {
  ApplyRoomExtension();
  // The three views and charRoomState are reset together, as DrawInterior changes them together.
  // Resetting only some would leave old items in one of them.
  for (RoomView* view : {&mainRoom, &scheRoom, &eventRoom}) DrawDefaultRoom(*view, roomSprites);
  RecordDefaultRoom(charRoomState, roomSprites);
}

// Draws the placed items over the default room, so ClearMyRoomState has to come first.
void MainManger::InitMyRoomStateDataAndState() {
  const PlayerItemGroups* owned = OwnedItems();
  if (owned == nullptr || owned->size() <= kInteriorGroup) return;
  for (const PlayerItem& item : (*owned)[kInteriorGroup]) {
    // Wider than the test for clothes, since a room item's InUse also says where it stands:
    // DrawInterior takes the slot from it.
    if (item.InUse > 0) DrawInterior(item, true);
  }
}

void MainManger::SetInteriorItem(const PlayerItem& _setItem) { DrawInterior(_setItem, true); }

// The item must still carry the InUse value it was placed with. The slot to empty is worked out
// from that value, so reset it after this call and not before.
void MainManger::UnSetInteriorItem(const PlayerItem& _setItem) { DrawInterior(_setItem, false); }

// Does both placing and removing, so that the three views and the record go through the same
// checks. The slot is InUse less kPlacedBase; an InUse equal to kPlacedBase means slot 0.
void MainManger::DrawInterior(const PlayerItem& item, bool set) {
  std::optional<int> gg = ItemCodes::RoomGroupOf(item.Code);
  std::optional<int> nn = ItemCodes::RoomNumberOf(item.Code);
  int slot = item.InUse - ItemCodes::kPlacedBase;
  // Removing needs only the group and the slot, so number 1 stands in for the check and an item
  // whose own picture is absent can still be taken away. Its code must still yield a number.
  if (!gg || !nn || !RoomItemDrawable(roomSprites, *gg, set ? *nn : 1, slot)) {
    Log::Warnf("room item {} (in use {}) cannot be drawn; left out", item.Code, item.InUse);
    return;
  }
  for (RoomView* view : {&mainRoom, &scheRoom, &eventRoom}) {
    if (set) {
      DrawRoomItem(*view, roomSprites, *gg, *nn, slot);
    } else {
      UndrawRoomItem(*view, roomSprites, *gg, slot);
    }
  }
  // charRoomState is kept in step with the views, with the same group, number and slot.
  if (set) {
    RecordRoomItem(charRoomState, roomSprites, *gg, *nn, slot);
  } else {
    UnrecordRoomItem(charRoomState, roomSprites, *gg, slot);
  }
}

// What other windows read.

const CharacterClothState& MainManger::GetCharacterClothState(int _charNum) const {
  // Also covers a call made before Start, when the list is still empty.
  if (_charNum < 0 || _charNum >= static_cast<int>(charClothState.size())) return kNoClothes;
  return charClothState[_charNum];
}

// The wearers are rows 0 to 6 of the figure table, the side characters the rows after them.
std::string MainManger::GetCharacterFace(int _charNum, int _faceNum) const {
  return UiHelpers::SpriteAt(Wearer(_charNum).faces, _faceNum);
}

std::string MainManger::GetCharacterSubFace(int _charNum, int _subFaceNum) const {
  return UiHelpers::SpriteAt(Wearer(_charNum).blushes, _subFaceNum);
}

std::string MainManger::GetSubCharacterStanding(int _charNum) const {
  return SideCharacter(_charNum).body;
}

std::string MainManger::GetSubCharacterFace(int _charNum, int _faceNum) const {
  return UiHelpers::SpriteAt(SideCharacter(_charNum).faces, _faceNum);
}

std::string MainManger::GetSubCharacterSubFace(int _charNum, int _faceNum) const {
  return UiHelpers::SpriteAt(SideCharacter(_charNum).blushes, _faceNum);
}

// Limits the index to the wearers. Without this, wearer 7 would reach the first side character's
// row.
const FigureSprites& MainManger::Wearer(int wearer) const {
  return Figure(wearer >= 0 && wearer < kWearerCount ? wearer : -1);
}

// Side characters come after the wearers in the table: side 1 is row 7 + 1 = 8, while side 2 is
// out of range and gets the empty row.
const FigureSprites& MainManger::SideCharacter(int side) const {
  return Figure(side >= 0 && side < kSideCharacterCount ? kWearerCount + side : -1);
}

// The argument counts finished weeks, so the label names the week now starting. For 21: year 21 /
// 16 + 1 = 2, season 21 / 4 = 5, then 5 % 4 = 1 for summer, and week 21 % 4 + 1 = 2.
std::string MainManger::GetYearSeasonWeek(int _weekCount) {
  return fmt::format("{}{}{}주차", _weekCount / kWeeksPerYear + 1,
                     kSeasonWithWeek[Season(_weekCount)], _weekCount % kWeeksPerSeason + 1);
}

std::string MainManger::GetYearSeason(int _weekCount) {
  return fmt::format("{}{}", _weekCount / kWeeksPerYear + 1, kSeasonOnly[Season(_weekCount)]);
}

void MainManger::Update() {
  // The cloud row may bring the extension after the run was set up.
  ApplyRoomExtension();
  if (mainWindow == nullptr || !mainWindow->activeInHierarchy() || dataC == nullptr) return;
  auto refresh = [](Text* label, const std::string& text) {
    // Assigns only on a difference, so a label whose text has not changed is left untouched each
    // frame.
    if (label != nullptr && label->text != text) label->text = text;
  };
  refresh(playerNameText, dataC->GetPlayerName());
  int weeks = dataC->playerStatusList ? static_cast<int>(dataC->playerStatusList->size()) : 0;
  // calendarWeeks_ starts at -1, so the first pass builds the label even when no week is finished
  // yet.
  if (weeks != calendarWeeks_) {
    calendarWeeks_ = weeks;
    calendarLabel_ = GetYearSeasonWeek(weeks);
  }
  refresh(calendarText, calendarLabel_);
}

// mainCharacterImage, openingCharacterImage and fadeM are used without a null test, so they belong
// among the required links. A link that may stay empty goes in as optional, with the reason.
void MainManger::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"scheM", scheM},
                  {"scheDoingM", scheDoingM},
                  {"eventM", eventM},
                  {"endingM", endingM}});
  links.Required({{"statusDsiplayM", statusDsiplayM}});
  links.Optional("albumM", albumM,
                 "unused: the event window and the ending record the album themselves");
  links.Required({{"googleM", googleM}, {"tutorM", tutorM}, {"fadeM", fadeM}, {"soundM", soundM}});
  links.Required({{"invenM", invenM},
                  {"xmlRoomItemData", xmlRoomItemData},
                  {"xmlGameItemData", xmlGameItemData},
                  {"liveData", liveData},
                  {"mainCharacterImage", mainCharacterImage},
                  {"myRoomScrollRect", myRoomScrollRect},
                  {"optionButton_Main", optionButton_Main},
                  {"mainWindow", mainWindow},
                  {"openingWindow", openingWindow},
                  {"openingCharacterImage", openingCharacterImage},
                  {"openingDialouge", openingDialouge},
                  {"nameInputWindow", nameInputWindow},
                  {"nameInputWarningPopup", nameInputWarningPopup},
                  {"nameInputField", nameInputField},
                  {"playerNameText", playerNameText},
                  {"calendarText", calendarText},
                  {"sickWarningPopup", sickWarningPopup},
                  {"sickOverCostPopup", sickOverCostPopup},
                  {"scheduleDoingWindow", scheduleDoingWindow},
                  {"monthlyRentSelectPopup", monthlyRentSelectPopup},
                  {"monthlyRentResultPopup", monthlyRentResultPopup},
                  {"monthlyRentResultText", monthlyRentResultText},
                  {"monthlyRentInformationPopup", monthlyRentInformationPopup},
                  {"rent30", rent30},
                  {"rent50", rent50},
                  {"rent70", rent70},
                  {"monthlyRentTimeText", monthlyRentTimeText},
                  {"SelectMonthlyRentText", SelectMonthlyRentText},
                  {"currentMoney", currentMoney},
                  {"SelectMoney", SelectMoney},
                  {"resultMoney", resultMoney},
                  {"resultMoneyTag", resultMoneyTag},
                  {"rossWarningText", rossWarningText}});
}
