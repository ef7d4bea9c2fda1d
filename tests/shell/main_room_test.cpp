// The main screen's drawing: the room from the interior items in use (in every room view), the
// wearers' clothes from the outfits worn, the calendar labels and the picture look-ups.
#include <gtest/gtest.h>

#include <build_settings.h>

#include "items/item_codes.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/xml_game_item_data.h"
#include "tests/support/game_driver.h"

namespace {

// Puts items and outfits on through the main screen's manager and compares the pictures it then
// shows with its own sprite tables. The fixture resets the room before each of its tests, and
// Views gathers the rooms that have been built, so that one change can be checked in all of them.
// Some tests set single items, others fill the owned items and let InitMainData draw the lot. Two
// go on to look the sprites up among the packaged resources, since a name in a table does not
// prove that there is a picture behind it. The calendar test needs no scene.
struct MainRoom : ::testing::Test {
  GameDriver d;
  MainManger* m = nullptr;
  void SetUp() override {
    d.RunFrames(2);
    m = d.Get<MainManger>();
    m->ClearMyRoomState();
  }
  // Every room view the scene has (the play-out's too).
  std::vector<RoomView*> Views() {
    std::vector<RoomView*> views;
    for (RoomView* v : {&m->mainRoom, &m->scheRoom, &m->eventRoom}) {
      // A view without a wall image is not built in this scene, and the tests would follow a null
      // pointer if it were listed.
      if (v->wall != nullptr) views.push_back(v);
    }
    return views;
  }
};

TEST_F(MainRoom, RoomItemsDrawInEveryViewAndComeOutAgain) {
  ASSERT_GE(Views().size(), 2u) << "the main room and the room behind the play-out";
  const RoomSprites& s = m->roomSprites;
  m->SetInteriorItem(PlayerItem("R_0101", 1, 1, 1));
  for (RoomView* v : Views()) EXPECT_FALSE(v->wall->enabled) << "wall 1 is the bare wall";
  // Item numbers start at 1 and the sprite lists at 0, so R_0102 is wall[1].
  m->SetInteriorItem(PlayerItem("R_0102", 1, 1, 1));
  for (RoomView* v : Views()) {
    EXPECT_TRUE(v->wall->enabled);
    EXPECT_EQ(v->wall->sprite, s.wall[1]);
  }
  m->SetInteriorItem(PlayerItem("R_0702", 1, 1, 1));
  for (RoomView* v : Views()) EXPECT_EQ(v->sky->sprite, s.sky[3]);
  // A window brings its own view: R_0703 changes the sky as well as the window, and taking it out
  // gives back the first window together with the sky that was there before.
  m->SetInteriorItem(PlayerItem("R_0703", 1, 1, 1));
  for (RoomView* v : Views()) {
    EXPECT_EQ(v->window->sprite, s.window[2]);
    EXPECT_EQ(v->sky->sprite, s.sky[2]);
  }
  m->UnSetInteriorItem(PlayerItem("R_0703", 1, 1, 0));
  for (RoomView* v : Views()) {
    EXPECT_EQ(v->window->sprite, s.window[0]);
    EXPECT_EQ(v->sky->sprite, s.sky[3]);
  }
  // For a prop, the in-use number also holds its place, counted from 10: 15 is slot 5, while code
  // 04 picks sprite 3. Taking it out passes 15 again, because the slot tells which image to empty.
  m->SetInteriorItem(PlayerItem("R_0904", 1, 1, 15));
  for (RoomView* v : Views()) {
    EXPECT_TRUE(v->cwItem[5]->enabled);
    EXPECT_EQ(v->cwItem[5]->sprite, s.cwItem[3]);
  }
  EXPECT_EQ(m->charRoomState.charRoomCWItem[5], s.cwItem[3]);
  m->UnSetInteriorItem(PlayerItem("R_0904", 1, 1, 15));
  for (RoomView* v : Views()) EXPECT_FALSE(v->cwItem[5]->enabled);
  EXPECT_EQ(m->charRoomState.charRoomCWItem[5], "");
  m->SetInteriorItem(PlayerItem("R_0503", 1, 1, 1));
  m->UnSetInteriorItem(PlayerItem("R_0503", 1, 1, 0));
  // A room is never left without a bed: removing the third one brings back the first, both on the
  // screen and in the recorded room state, whereas the prop above leaves an empty string.
  EXPECT_EQ(m->mainRoom.bed->sprite, s.bed[0]);
  EXPECT_EQ(m->charRoomState.charRoomBed, s.bed[0]);
}

// Every room item drawn in turn (props in their first slot): each picture the room then shows,
// the floor, the skirting and the view through the window included, is a packaged sprite.
TEST_F(MainRoom, EveryRoomItemIsDrawnFromAPackagedPicture) {
  Resources packaged{build_settings::kResourcesDir};
  GameObject* room = d.Find("Canvas/MainWindow/MyRoom");
  ASSERT_NE(room, nullptr);
  for (const std::string& code : ItemCodes::FullImageCodes()) {
    if (!code.starts_with('R')) continue;
    // Both look-ups are used without a check, so each room code in the list must belong to a known
    // group. Props need a slot number in place of the plain in-use mark, or they would not be
    // placed.
    bool prop = ItemCodes::FindRoomGroup(*ItemCodes::RoomGroupOf(code))->isProp;
    // The room is not cleared between items, so it fills up as the loop goes on; the code in a
    // failure message is the item set last, not necessarily the owner of the bad picture.
    m->SetInteriorItem(PlayerItem(code, 1, 1, prop ? ItemCodes::kPlacedBase : ItemCodes::kInUse));
    for (Image* image : room->GetComponentsInChildren<Image>(true)) {
      // Images that are switched off or have no sprite show nothing, so there is no picture to
      // look for.
      if (!image->enabled || image->sprite.empty()) continue;
      EXPECT_TRUE(packaged.SpritePath(image->sprite))
          << image->sprite << " (" << image->gameObject->name << ") with " << code;
    }
  }
}

TEST_F(MainRoom, ItemsThatCannotBeDrawnAreLeftOutInsteadOfCrashing) {
  const RoomSprites& s = m->roomSprites;
  struct Case {
    const char* code;
    int inUse;
  } cases[] = {
      {"R_1003", 13},  // desk prop slot 3: the desk holds three
      {"R_1104", 14},  // floor prop slot 4: the floor holds four
      {"R_0906", 9},   // a prop that is worn, not placed
      {"R_0599", 1},   // no bed 99
      {"R_1201", 1},   // no group 12
      {"R_x1", 1},     // not a room code
      {"", 1},
  };
  // All the bad items go in before anything is checked: the slots must still be empty and the
  // first bed still in place after the whole series.
  for (const Case& c : cases) m->SetInteriorItem(PlayerItem(c.code, 1, 1, c.inUse));
  for (Image* image : m->mainRoom.tableItem) EXPECT_FALSE(image->enabled);
  for (Image* image : m->mainRoom.item) EXPECT_FALSE(image->enabled);
  EXPECT_EQ(m->mainRoom.bed->sprite, s.bed[0]);
}

TEST_F(MainRoom, ContinueDressesTheWearersAndDrawsTheRoomFromTheOwnedItems) {
  PlayerItemGroups& owned = d.Get<XmlGameItemData>()->GetPlayerItemData();
  owned.resize(kItemGroupCount);
  // The first digit is the wearer and the other two the outfit, counted from 1: C_003 dresses
  // wearer 0 in clothes[2], C_102 dresses wearer 1 in clothes[1]. C_209 has no picture and C_901
  // no wearer. C_004 is owned but not in use, so it must not replace C_003 although it comes
  // later.
  owned[kClothesGroup] = {PlayerItem("C_003", 1, 1, 1), PlayerItem("C_102", 1, 1, 1),
                          PlayerItem("C_209", 1, 1, 1), PlayerItem("C_901", 1, 1, 1),
                          PlayerItem("C_004", 1, 1, 0)};
  // Two beds are marked as in use, to settle which one is drawn. The prop's 12 puts it in slot 2.
  owned[kInteriorGroup] = {PlayerItem("R_0502", 1, 1, 1), PlayerItem("R_0504", 1, 1, 1),
                           PlayerItem("R_1102", 1, 1, 12)};
  m->InitMainData();
  const CharacterClothState& heroine = m->GetCharacterClothState(0);
  EXPECT_EQ(heroine.charCloth, m->figureSprites[0].clothes[2]);
  EXPECT_EQ(heroine.charHair, m->figureSprites[0].hairs[2]);
  EXPECT_EQ(m->mainCharacterImage->clothes->sprite, heroine.charCloth);
  EXPECT_EQ(m->mainCharacterImage->hair->sprite, heroine.charHair);
  EXPECT_EQ(m->mainCharacterImage->face->sprite, m->GetCharacterFace(0, 0)) << "she has a face";
  EXPECT_TRUE(m->mainCharacterImage->face->enabled);
  EXPECT_EQ(m->GetCharacterClothState(1).charCloth, m->figureSprites[1].clothes[1]);
  EXPECT_EQ(m->GetCharacterClothState(2).charCloth, m->figureSprites[2].clothes[0])
      << "an outfit without a picture leaves the wearer as they were";
  EXPECT_EQ(m->mainRoom.bed->sprite, m->roomSprites.bed[3]) << "a later item of the same part wins";
  EXPECT_TRUE(m->mainRoom.item[2]->enabled);
  // An unknown wearer gives an empty state to read from, not a failure.
  EXPECT_EQ(m->GetCharacterClothState(9).charCloth, "");
}

TEST_F(MainRoom, ANewRunDressesEveryoneInTheDefaultOutfitWithItsHair) {
  m->ClearMainData();
  for (int wearer = 0; wearer < MainManger::kWearerCount; ++wearer) {
    const CharacterClothState& s = m->GetCharacterClothState(wearer);
    EXPECT_EQ(s.charCloth, m->figureSprites[wearer].clothes[0]);
    EXPECT_EQ(s.charHair, m->figureSprites[wearer].hairs[0]) << "nobody is drawn without hair";
  }
  EXPECT_TRUE(m->mainCharacterImage->hair->enabled);
}

TEST_F(MainRoom, TheRoomScrollsSidewaysOnlyWithTheExtension) {
  EXPECT_FALSE(m->myRoomScrollRect->horizontal);
  d.Get<DataController>()->m_RoomExtend = 1;
  // The extension flag is set directly on the data, so the room has to be reset for the scrolling
  // to follow it.
  m->ClearMyRoomState();
  EXPECT_TRUE(m->myRoomScrollRect->horizontal);
}

// Four weeks make a season and sixteen a year. The argument counts finished weeks, so the label
// names the one after them: 17 is one full year and one week, hence year 2, spring, week 2. Week
// 63 closes the fourth year, and 64 must run on into a fifth.
TEST(Calendar, LabelsFromTheNumberOfFinishedWeeks) {
  struct Case {
    int weeks;
    const char* yearSeasonWeek;
    const char* yearSeason;
  } cases[] = {
      {0, "1년째\n봄/1주차", "1년째 봄"},      {3, "1년째\n봄/4주차", "1년째 봄"},
      {4, "1년째\n여름/1주차", "1년째 여름"},  {17, "2년째\n봄/2주차", "2년째 봄"},
      {63, "4년째\n겨울/4주차", "4년째 겨울"}, {64, "5년째\n봄/1주차", "5년째 봄"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainManger::GetYearSeasonWeek(c.weeks), c.yearSeasonWeek) << c.weeks;
    EXPECT_EQ(MainManger::GetYearSeason(c.weeks), c.yearSeason) << c.weeks;
  }
}

TEST_F(MainRoom, PictureLookUpsOutsideTheTablesGiveNoPicture) {
  EXPECT_EQ(m->GetCharacterFace(0, 2), m->figureSprites[0].faces[2]);
  // The side characters share the table with the wearers and follow after them, so side character
  // 1 is found at kWearerCount + 1.
  EXPECT_EQ(m->GetSubCharacterStanding(1), m->figureSprites[MainManger::kWearerCount + 1].body);
  EXPECT_EQ(m->GetCharacterFace(7, 0), "");
  EXPECT_EQ(m->GetCharacterSubFace(0, 99), "");
  EXPECT_EQ(m->GetSubCharacterFace(-1, 0), "");
}

// The last face and sub-face index of each speaker's row of expression words; a figure that
// lacks them would show no face (or a placeholder) for those words.
TEST_F(MainRoom, EveryExpressionOfEverySpeakerHasAPackagedPicture) {
  struct Wearer {
    int wardrobe;
    int lastFace;
    int lastSubFace;  // -1: the speaker has no sub-face words
  } wearers[] = {{0, 6, 5}, {1, 6, 4}, {2, 5, 2}, {3, 4, 0}, {4, 5, 0}, {5, 4, 1}, {6, 5, 1}};
  struct Side {
    int index;
    int lastFace;
    int lastSubFace;
  } sides[] = {{0, 2, 2}, {1, 2, -1}};
  Resources packaged{build_settings::kResourcesDir};
  auto expectPackaged = [&](const std::string& sprite, const char* what, int who) {
    EXPECT_FALSE(sprite.empty()) << what << " of " << who;
    EXPECT_TRUE(packaged.SpritePath(sprite)) << sprite;
  };
  for (const Wearer& w : wearers) {
    expectPackaged(m->GetCharacterFace(w.wardrobe, w.lastFace), "last face", w.wardrobe);
    // The index after the last must give no picture, so a face added to the sprites without
    // updating this table fails here.
    EXPECT_EQ(m->GetCharacterFace(w.wardrobe, w.lastFace + 1), "") << w.wardrobe;
    if (w.lastSubFace >= 0) {
      expectPackaged(m->GetCharacterSubFace(w.wardrobe, w.lastSubFace), "last sub-face",
                     w.wardrobe);
    }
    EXPECT_EQ(m->GetCharacterSubFace(w.wardrobe, w.lastSubFace + 1), "") << w.wardrobe;
  }
  for (const Side& c : sides) {
    expectPackaged(m->GetSubCharacterFace(c.index, c.lastFace), "last face", c.index);
    if (c.lastSubFace >= 0) {
      expectPackaged(m->GetSubCharacterSubFace(c.index, c.lastSubFace), "last sub-face", c.index);
    }
    // For a speaker without sub-faces the -1 turns into index 0, which must already be empty.
    EXPECT_EQ(m->GetSubCharacterSubFace(c.index, c.lastSubFace + 1), "") << c.index;
  }
  // Every other picture the figures are drawn from.
  for (const FigureSprites& f : m->figureSprites) {
    // Here an empty name is not skipped, so every figure needs a body picture, and each entry in
    // its lists has to exist as well.
    EXPECT_TRUE(packaged.SpritePath(f.body)) << f.body;
    for (const auto* list : {&f.clothes, &f.hairs, &f.faces, &f.blushes}) {
      for (const std::string& sprite : *list) EXPECT_TRUE(packaged.SpritePath(sprite)) << sprite;
    }
  }
}

}  // namespace
