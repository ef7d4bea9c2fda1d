// Dates in play, through the driver: 재현's event 2 ends on the warm answer and queues a date, the
// planner puts it on Sunday afternoon, the play-out opens the date window with him in it, a gift
// from the bag gets his reply and both changes of affection, the date plays in the event window
// and the week goes on to its end. A kill anywhere in the date plays the slot again with nothing
// kept twice; a date slot whose date is gone plays as an ordinary slot.
#include <gtest/gtest.h>

#include "items/inventory_manager.h"
#include "items/item_rules.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "tests/items/items_fixture.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"
#include "ui/character_portrait.h"

namespace {

using namespace story_test;
using namespace schedule_test;

constexpr const char* kDate = "Canvas/DateWindow";
constexpr const char* kReply = "Canvas/DateWindow/GiftResponseWindow";
constexpr const char* kGiftButton = "Canvas/InventoryWindow/Base/InfoPanel/GiftButton";
constexpr int kDateSlot = schedule::kDateSlot;
constexpr int kAffectionBefore = 55;

int Held(GameDriver& d, const char* code) {
  const PlayerItem* item = ItemRules::Find(*items_test::Inventory(d).playerItemList, code);
  return item != nullptr ? item->Count : 0;
}

void Own(GameDriver& d, const char* code, int count) {
  ItemRules::Find(*items_test::Inventory(d).playerItemList, code)->Count = count;
  d.Get<PlayerLiveData>()->MarkDirty();
  d.RunFrames(1);
}

void WaitForFade(GameDriver& d) {
  for (int frame = 0; frame < 1000 && d.Get<FadeManager>()->IsShowing(); ++frame) d.RunFrames(1);
}

// Her event 2 played with the warm answer, which queues the date; the weekday part played to its
// end; a basketball in the bag; the weekend planned (home rest beside the date) and started.
void QueueADateAndStartTheWeekend(GameDriver& d) {
  NewRun(d);
  Data(d).SetEventData(0, 2);
  Data(d).SetGoodFeelingData(0, kAffectionBefore);
  HireShop(d, 0);
  PickHomeRestForTheRest(d);
  Start(d);
  ASSERT_TRUE(PlayOnUntilEvent(d));
  event_steps::PlayEvent(d);
  ASSERT_EQ(Events(d).eventDateData.size(), 1u) << "the warm answer queues a date";
  while (PlayOnUntilEvent(d)) event_steps::PlayEvent(d);
  ASSERT_EQ(Data(d).GetDayOrEnd(), 1) << "the weekend part is pending";
  Own(d, "G_103", 2);
  Own(d, "C_102", 1);
  PickHomeRestForTheRest(d);
  Start(d);
}

// Plays the weekend part until the date window takes the screen.
bool PlayUntilTheDate(GameDriver& d) {
  for (int frame = 0; frame < 20000; ++frame) {
    if (d.IsActive(kDate) && !d.Get<FadeManager>()->IsShowing()) return true;
    if (!d.IsActive(kPlayOut)) return false;
    if (d.IsActive(kWindow) && !d.Get<FadeManager>()->IsShowing()) {
      event_steps::PlayEvent(d);
    } else if (!PlayOut(d).busy() && !d.Get<FadeManager>()->IsShowing()) {
      Next(d);
    } else {
      d.RunFrames(1);
    }
  }
  return false;
}

void GiveTheBasketball(GameDriver& d) {
  ASSERT_TRUE(d.Tap(std::string(kDate) + "/GiftButton"));
  items_test::ChooseInInventory(d, "G_103");
  ASSERT_TRUE(d.Tap(kGiftButton));
}

// The date's event played to its end, then the part's end.
void PlayTheDate(GameDriver& d) {
  d.Back();  // the back key starts the date
  WaitForFade(d);
  ASSERT_TRUE(d.IsActive(kWindow));
  event_steps::PlayEvent(d);
  WaitForFade(d);
  d.RunSeconds(2.2);
}

// What the run holds once the date and its week are over.
struct After {
  PlayerStatuseData numbers;
  std::vector<EventDateData> dates;
  int basketballs = 0;
  size_t weeks = 0;
  std::string slot13;
  bool operator==(const After&) const = default;
};

After Now(GameDriver& d) {
  return {Data(d).BuildSnapshot(), Events(d).eventDateData, Held(d, "G_103"),
          Store(d).playScheData->size(),
          Store(d).playScheData->empty() ? "" : Store(d).playScheData->back().weekData[kDateSlot]};
}

TEST(Dates, AQueuedDatePlaysOnSundayAfternoonWithAGiftAndThePlayOutGoesOn) {
  GameDriver d;
  QueueADateAndStartTheWeekend(d);
  const ScheduleManager::PlanSlot& slot = Planner(d).slots[kDateSlot];
  EXPECT_EQ(slot.code, "dat1_jae");
  EXPECT_EQ(slot.label, "재현");
  EXPECT_FALSE(slot.removable) << "the date slot is locked";
  const int before = Data(d).GetGoodFeeling(0);
  ASSERT_TRUE(PlayUntilTheDate(d));
  EXPECT_EQ(PlayOut(d).currentSche, kDateSlot);
  EXPECT_EQ(Data(d).GetGoodFeeling(0), before + 3) << "the date itself";
  EXPECT_TRUE(Events(d).GetIsDateMode());
  EXPECT_EQ(d.Text(std::string(kDate) + "/DateCard/PartnerName"), "재현");
  const CharacterPortrait& partner =
      *d.Get<CharacterPortrait>(std::string(kDate) + "/DateCharacter");
  EXPECT_EQ(partner.body->sprite, d.Get<MainManger>()->GetCharacterClothState(1).charStianding);
  EXPECT_TRUE(partner.hair->enabled) << "his hair is drawn";
  const std::string everyday = partner.clothes->sprite;

  // Dressed in another outfit from the bag, he stands in it (and in its hair) at once.
  ASSERT_TRUE(d.Tap(std::string(kDate) + "/ClothButton"));
  items_test::ChooseInInventory(d, "C_102");
  ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/ItemInformationPopup/Panel/UseButton"));
  const CharacterClothState& worn = d.Get<MainManger>()->GetCharacterClothState(1);
  EXPECT_NE(partner.clothes->sprite, everyday);
  EXPECT_EQ(partner.clothes->sprite, worn.charCloth);
  EXPECT_EQ(partner.hair->sprite, worn.charHair);
  ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/Base/CloseButton"));

  // The basketball, his favourite: +20 by his taste, +20 by his reply.
  GiveTheBasketball(d);
  EXPECT_TRUE(d.IsActive(kReply));
  EXPECT_EQ(d.Text(std::string(kReply) + "/NamePlate/CharacterName"), "재현");
  EXPECT_EQ(d.Text(std::string(kReply) + "/NextDialougeButton/CharacterDialouge"),
            "이 공으로 농구하면 다 이길수 있을 것 같아! ");
  EXPECT_EQ(Data(d).GetGoodFeeling(0), before + 3 + 40);
  EXPECT_EQ(Held(d, "G_103"), 1);
  d.Back();  // the reply's box closes it
  EXPECT_FALSE(d.IsActive(kReply));
  EXPECT_TRUE(d.IsActive(kDate));

  const int events = Data(d).GetEvent(0);
  PlayTheDate(d);
  EXPECT_FALSE(d.IsActive(kDate));
  EXPECT_FALSE(Events(d).GetIsDateMode());
  EXPECT_TRUE(Events(d).eventDateData.empty()) << "the date left the queue";
  EXPECT_EQ(Data(d).GetEvent(0), events + 1) << "the date ends her event 2, counted once";
  EXPECT_EQ(d.Get<AlbumManager>()->EventProgress(0, 2)->EventProcess, 1);
  EXPECT_EQ(Store(d).playScheData->size(), 1u) << "the play-out went on to the week's end";
  EXPECT_EQ(Store(d).playScheData->back().weekData[kDateSlot], "1dat1_jae");
  EXPECT_FALSE(d.IsActive(kPlayOut));
}

// Start is taken once: a second tap (or the back key) while its fade runs starts nothing more.
TEST(Dates, StartIsTakenOnce) {
  GameDriver d;
  QueueADateAndStartTheWeekend(d);
  ASSERT_TRUE(PlayUntilTheDate(d));
  ASSERT_TRUE(d.Tap(std::string(kDate) + "/StartButton"));
  d.Back();
  d.TapThrough(std::string(kDate) + "/StartButton");
  WaitForFade(d);
  ASSERT_TRUE(d.IsActive(kWindow));
  EXPECT_EQ(Events(d).d_Count, 1) << "the date's first record, shown once";
}

TEST(Dates, AKillDuringTheDatePlaysTheSlotAgainWithNothingDoubled) {
  GameDriver reference;
  QueueADateAndStartTheWeekend(reference);
  ASSERT_TRUE(PlayUntilTheDate(reference));
  const int before = Data(reference).GetGoodFeeling(0) - 3;
  GiveTheBasketball(reference);
  reference.Back();
  PlayTheDate(reference);
  const After uninterrupted = Now(reference);

  // Killed on the date window, after the gift's reply, and half way through the date's event.
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    GameDriver d;
    QueueADateAndStartTheWeekend(d);
    ASSERT_TRUE(PlayUntilTheDate(d));
    if (stage >= 1) GiveTheBasketball(d);
    if (stage == 2) {
      d.Back();
      d.Back();
      WaitForFade(d);
      for (int tap = 0; tap < 4; ++tap) {
        if (std::optional<std::string> next = event_steps::NextTap(d)) {
          ASSERT_TRUE(d.Tap(*next));
        }
        d.RunFrames(30);
      }
      ASSERT_TRUE(d.IsActive(kWindow));
    }
    d.Kill();
    ContinueRun(d);
    EXPECT_EQ(PlayOut(d).currentSche, kDateSlot) << "the slot plays again from its start";
    EXPECT_EQ(Data(d).GetGoodFeeling(0), before) << "neither the date's +3 nor the gift kept";
    EXPECT_EQ(Held(d, "G_103"), 2) << "the gift is back in the bag";
    EXPECT_EQ(Events(d).eventDateData.size(), 1u) << "the date is still queued";
    PlayOut(d).ResumePart();
    ASSERT_TRUE(PlayUntilTheDate(d));
    GiveTheBasketball(d);
    d.Back();
    PlayTheDate(d);
    EXPECT_EQ(Now(d), uninterrupted);
  }
}

// The plan kept a date whose date is no longer queued first: the slot is recorded as played, no
// window opens, nothing changes and the week goes on.
TEST(Dates, ADateSlotWithoutItsDatePlaysAsAnOrdinarySlot) {
  GameDriver d;
  QueueADateAndStartTheWeekend(d);
  // The date is gone from the queue (and she has had every event, so no other takes its place).
  Events(d).eventDateData.clear();
  Data(d).SetEventData(0, 15);
  PlayOut(d).eventInputExist = false;
  // Up to the last line of Sunday morning's slot: the next tap goes on to the date slot.
  auto atSundayMorningsEnd = [&d] {
    return PlayOut(d).currentSche == kDateSlot - 1 && PlayOut(d).cnt_dia == 3;
  };
  for (int frame = 0; frame < 20000 && !atSundayMorningsEnd(); ++frame) {
    if (d.Get<FadeManager>()->IsShowing() || PlayOut(d).busy()) {
      d.RunFrames(1);
    } else if (d.IsActive(kWindow)) {
      event_steps::PlayEvent(d);
    } else {
      Next(d);
    }
  }
  WaitForFade(d);
  const int before = Data(d).GetGoodFeeling(0);
  Next(d);
  EXPECT_FALSE(d.IsActive(kDate));
  d.RunSeconds(2.2);
  EXPECT_FALSE(d.IsActive(kPlayOut)) << "the week went on to its end";
  EXPECT_EQ(Data(d).GetGoodFeeling(0), before);
  ASSERT_EQ(Store(d).playScheData->size(), 1u);
  EXPECT_EQ(Store(d).playScheData->back().weekData[kDateSlot], "1dat1_jae");
}

}  // namespace
