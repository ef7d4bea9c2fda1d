// Hints in a choice block, through the driver: a hint marks the choice that raises affection and
// no other, is spent once a block (the button is off until the next block), and lands in the
// cloud row; a hint is bought for 250 플로르 in one change of the row, refused with too little
// currency, when the row refuses it, or before the row has loaded.
#include <gtest/gtest.h>

#include "online/back_end_game_info_test.h"
#include "online/online_services.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "tests/items/items_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"
#include "tests/support/title_steps.h"

namespace {

using namespace story_test;

constexpr const char* kHint = "Canvas/EventWindow/ChoicePanel/HintButton";
constexpr const char* kHintCount = "Canvas/EventWindow/ChoicePanel/HintButton/Count";
constexpr const char* kUsePopup = "Canvas/EventWindow/HintUseChoicePopup";
constexpr const char* kBuyPopup = "Canvas/EventWindow/HintBuyChoicePopup";
constexpr const char* kNotice = "Canvas/EventWindow/HintNoticePopup";

// Event 0: a block tagged "1", "2", "0"; its warm answer leads to a second block.
EventDialougeFile TwoBlocks() {
  return {
      List({Spoken(0, "재현", "뭐 마실래?"), ChoiceRecord(0, "1", "\"아무거나.\"", 1),
            ChoiceRecord(0, "2", "\"네가 고른 걸로.\"", 2),
            ChoiceRecord(0, "0", "\"안 마실래.\"", 3)},
           0, -1),
      List({Spoken(0, "재현", "그래.")}, 0, -1),
      List({Spoken(0, "재현", "그럼 이거."), ChoiceRecord(0, "1", "\"고마워.\"", 3),
            ChoiceRecord(0, "2", "\"역시 잘 아네.\"", 3)},
           0, -1),
      List({Spoken(0, "재현", "알았어.")}, 0, -1),
  };
}

Color FaceOf(GameDriver& d, int button) {
  return d.Get<Image>(event_steps::ChoicePath(button) + "/Face")->color;
}

// A run on its main screen, the cloud row holding `cash` and `hints`, and the event's first
// choice block shown.
struct HintRun {
  GameDriver d;
  std::optional<OwnScripts> scripts;
  void Open(int cash, int hints) {
    items_test::StartOnTheMainScreen(d);
    ASSERT_TRUE(items_test::Data(d).ChangePaidValues({cash, 0, hints, 0}));
    scripts.emplace(d, TwoBlocks());
    OpenEvent(d, 0, 0);
    NextLine(d);
    ASSERT_TRUE(d.IsActive(event_steps::kChoicePanel));
  }
  // What the cloud row holds, read again from the service.
  std::pair<int, int> RowCashAndHints() {
    BackEndGameInfoTest& row = *d.Get<BackEndGameInfoTest>();
    row.OnClickPrivateContents_Cash();
    return {row.GetPlayerCash(), row.GetPlayerHint()};
  }
};

TEST(Hints, AHintMarksTheWarmChoiceOnlyAndIsSpentOnceABlock) {
  HintRun run;
  GameDriver& d = run.d;
  run.Open(0, 2);
  EXPECT_EQ(d.Text(kHintCount), "  2");
  // The back key answers no.
  ASSERT_TRUE(d.Tap(kHint));
  d.Back();
  EXPECT_FALSE(d.IsActive(kUsePopup));
  EXPECT_EQ(items_test::Data(d).GetHint(), 2);
  ASSERT_TRUE(d.Tap(kHint));
  EXPECT_EQ(items_test::Shown(d, std::string(kUsePopup) + "/Panel/Text"),
            "마음을 보여줘\n힌트 아이템을 사용하시겠습니까?");
  ASSERT_TRUE(d.Tap(std::string(kUsePopup) + "/Panel/YesButton"));
  const EventManager& events = Events(d);
  EXPECT_EQ(FaceOf(d, 0), events.choiceLook[0]);
  EXPECT_EQ(FaceOf(d, 1), events.choiceLook[1]) << "the choice tagged 2 is marked";
  EXPECT_EQ(FaceOf(d, 2), events.choiceLook[0]);
  EXPECT_EQ(d.Text(kHintCount), "  1");
  EXPECT_EQ(items_test::Data(d).GetHint(), 1);
  EXPECT_EQ(run.RowCashAndHints(), (std::pair{0, 1}));
  EXPECT_TRUE(items_test::Unlocked(d, 42));
  // A second tap on the same block spends nothing.
  EXPECT_FALSE(d.Get<Button>(kHint)->interactable);
  d.TapThrough(kHint);
  EXPECT_FALSE(d.IsActive(kUsePopup));
  EXPECT_EQ(items_test::Data(d).GetHint(), 1);
  // The choice is still hers; the next block takes a hint again.
  ASSERT_TRUE(d.Tap(event_steps::ChoicePath(1)));
  NextLine(d);
  ASSERT_TRUE(d.IsActive(event_steps::kChoicePanel));
  EXPECT_TRUE(d.Get<Button>(kHint)->interactable);
  EXPECT_EQ(FaceOf(d, 1), events.choiceLook[0]) << "a new block starts unmarked";
  ASSERT_TRUE(d.Tap(kHint));
  ASSERT_TRUE(d.Tap(std::string(kUsePopup) + "/Panel/YesButton"));
  EXPECT_EQ(FaceOf(d, 1), events.choiceLook[1]);
  EXPECT_EQ(items_test::Data(d).GetHint(), 0);
}

TEST(Hints, WithoutAHintTheButtonOffersToBuyOneForTwoHundredFiftyFlor) {
  struct Case {
    int cash;
    const char* notice;
    int cashAfter;
    int hintsAfter;
  } cases[] = {
      {249, "플로르가 부족합니다.", 249, 0}, {250, "구매 완료", 0, 1}, {1000, "구매 완료", 750, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    HintRun run;
    GameDriver& d = run.d;
    run.Open(c.cash, 0);
    ASSERT_TRUE(d.Tap(kHint));
    ASSERT_TRUE(d.IsActive(kBuyPopup));
    EXPECT_FALSE(d.IsActive(kUsePopup));
    ASSERT_TRUE(d.Tap(std::string(kBuyPopup) + "/Panel/YesButton"));
    EXPECT_FALSE(d.IsActive(kBuyPopup));
    EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"), c.notice);
    EXPECT_EQ(items_test::Data(d).GetCash(), c.cashAfter);
    EXPECT_EQ(items_test::Data(d).GetHint(), c.hintsAfter);
    EXPECT_EQ(run.RowCashAndHints(), (std::pair{c.cashAfter, c.hintsAfter}));
    EXPECT_EQ(d.Text(kHintCount), c.hintsAfter == 1 ? "  1" : "  0");
    ASSERT_TRUE(d.Tap(std::string(kNotice) + "/Panel/CloseButton"));
    // A bought hint waits for the next tap on the button, which now offers to use it.
    ASSERT_TRUE(d.Tap(kHint));
    EXPECT_EQ(d.IsActive(kUsePopup), c.hintsAfter == 1);
    EXPECT_EQ(items_test::Data(d).GetHint(), c.hintsAfter);
  }
}

TEST(Hints, ABuyTheCloudRowRefusesChangesNeitherValue) {
  HintRun run;
  GameDriver& d = run.d;
  run.Open(1000, 0);
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", false);
  ASSERT_TRUE(d.Tap(kHint));
  ASSERT_TRUE(d.Tap(std::string(kBuyPopup) + "/Panel/YesButton"));
  EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"),
            "구매하지 못했습니다.\n잠시 후에 다시 시도해 주십시오.");
  EXPECT_EQ(items_test::Data(d).GetCash(), 1000);
  EXPECT_EQ(items_test::Data(d).GetHint(), 0);
  d.Get<OnlineServices>()->backend().SetTableEnabled("CashTable", true);
  EXPECT_EQ(run.RowCashAndHints(), (std::pair{1000, 0}));
}

TEST(HintsBeforeTheRow, AreRefusedWithTheNoticeOfPaidValues) {
  DriverOptions options;
  options.files.emplace_back("games_stand_in.json", R"({"signInFails": true})");
  GameDriver d(options);
  title_steps::StartNewRun(d, "하늘");
  ASSERT_FALSE(items_test::Data(d).PaidValuesReady());
  OwnScripts scripts(d, TwoBlocks());
  OpenEvent(d, 0, 0);
  NextLine(d);
  ASSERT_TRUE(d.Tap(kHint));
  EXPECT_FALSE(d.IsActive(kBuyPopup));
  EXPECT_EQ(d.Text(std::string(kNotice) + "/Panel/Text"),
            DataController::kPaidValuesNotReadyNotice);
}

}  // namespace
