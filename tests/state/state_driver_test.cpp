// The state subsystem in the real scene: numbers survive a restart and a kill, and a corrupted
// save file never stops the game.
#include <gtest/gtest.h>

#include "online/back_end_game_info_test.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "schedule/schedule_data_controller.h"
#include "state/data_controller.h"
#include "state/save_document.h"
#include "tests/support/game_driver.h"

namespace {

// Drives the whole game through play, restarts, kills and damaged files, and compares
// DataController's numbers and the labels on screen with what they should be. Most tests call
// NewGame, change numbers, run a frame so that the live record commits them, stop the run, and
// then call Continue. Objects belong to one run, so they are fetched again after a stop, which
// this helper does on every call.
DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }

void NewGame(GameDriver& d) {
  Data(d).ClearDataControllerData();
  Data(d).AddWasPlaying(1);
  Data(d).SetPlayerName("하늘");
  // The record is committed as a frame ends, so without this one a kill straight afterwards would
  // find no new game to continue.
  d.RunFrames(1);
}

void Continue(GameDriver& d) {
  // A fresh run does not hold the saved numbers until this call, so a test that reads them after a
  // stop must come through here or the title's button.
  Data(d).InitDataControllerData();
  d.RunFrames(1);
}

// One change a player can make between two frames.
struct Change {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing; they must stay
  // that way.
  void (*apply)(DataController&);
};

// The order matters, as the kill test applies the entries one after another. Together they take
// the money from 500000 to 210000 (-35000, +45000, -300000) and end one week, which is why the
// restart test expects a single weekly row.
const Change kChanges[] = {
    {"a lesson",
     [](DataController& c) {
       c.AddDexterity(4);
       c.AddSick(3);
     }},
    {"a shop purchase", [](DataController& c) { c.SubMoney(35000); }},
    {"a gift", [](DataController& c) { c.AddGoodFeeling(0, 12); }},
    {"the weekday part ends", [](DataController& c) { c.SavePlayerDataByWeekday(); }},
    {"a job", [](DataController& c) { c.AddMoney(45000); }},
    {"the week ends", [](DataController& c) { c.SavePlayerDataByWeekend(); }},
    {"a hire", [](DataController& c) { c.SetStoreData(1, 1); }},
    {"the rent",
     [](DataController& c) {
       c.SubMoney(300000);
       c.SavePlayerDataByMonthlyRent();
     }},
    {"an event",
     [](DataController& c) {
       // Both calls fall between the same two frames, so a kill must keep both or neither.
       c.AddEvent(2, 1);
       c.AddGoodFeeling(2, 120);
     }},
};

constexpr const char* kStartButton = "Canvas/TitleWindow/StartButton";
constexpr const char* kNewGameButton = "Canvas/TitleWindow/StartPopup/Panel/NewGameButton";
constexpr const char* kContinueButton = "Canvas/TitleWindow/StartPopup/Panel/ContinueButton";
constexpr const char* kUpdatePopup = "Canvas/TitleWindow/UpdatePopup";
constexpr const char* kUpdateClose = "Canvas/TitleWindow/UpdatePopup/Panel/YesButton";
constexpr double kFadeSeconds = 5;

// Past the logo and the update notice, then the start popup's button.
bool TapFromTitle(GameDriver& d, const char* button) {
  d.RunSeconds(kFadeSeconds);
  // The notice is closed only if it is showing; a failed tap on it ends the walk, as a failed tap
  // on either button does.
  if (d.IsActive(kUpdatePopup) && !d.Tap(kUpdateClose)) return false;
  if (!d.Tap(kStartButton) || !d.Tap(button)) return false;
  d.RunSeconds(kFadeSeconds);
  return true;
}

TEST(StateInTheGame, ThroughTheTitleContinueShowsTheRestoredMoney) {
  GameDriver d;
  ASSERT_TRUE(TapFromTitle(d, kNewGameButton));
  EXPECT_EQ(Data(d).GetMoney(), 500000);
  Data(d).SubMoney(123456);
  Data(d).AddCharm(9);
  d.RunFrames(1);

  d.Restart();
  ASSERT_TRUE(TapFromTitle(d, kContinueButton));
  EXPECT_EQ(Data(d).GetMoney(), 500000 - 123456);
  EXPECT_EQ(Data(d).GetCharm(), 19);
  // The label wraps the number in colour markup, so the whole string is compared: 500000 - 123456
  // = 376544.
  EXPECT_EQ(d.Text("Canvas/MainWindow/MoneyButton/Text"), "<color=#5f2930>376544</color>");
}

TEST(StateInTheGame, ContinueAfterARestartRestoresTheNumbersExactly) {
  GameDriver d;
  NewGame(d);
  for (const Change& change : kChanges) change.apply(Data(d));
  d.RunFrames(1);
  PlayerStatuseData numbers = Data(d).BuildSnapshot();
  // This snapshot was taken when the weekday part ended, so the later changes make it differ from
  // the current numbers, and it has to be restored separately.
  PlayerStatuseData weekdayEnd = Data(d).tmpPlayerStatus;

  d.Restart();
  // The flag is already there before Continue has loaded the run.
  EXPECT_EQ(Data(d).GetWasPlaying(), 1);
  Continue(d);
  EXPECT_EQ(Data(d).BuildSnapshot(), numbers);
  EXPECT_EQ(Data(d).tmpPlayerStatus, weekdayEnd);
  EXPECT_EQ(Data(d).GetPlayerName(), "하늘");
  EXPECT_EQ(Data(d).playerStatusList->size(), 1u);
}

TEST(StateInTheGame, AKillBetweenTwoChangesLosesAtMostTheChangeUnderWay) {
  for (size_t killed = 0; killed < std::size(kChanges); ++killed) {
    GameDriver d;
    NewGame(d);
    // Earlier changes get a frame of their own and so are committed; only the one at index killed
    // is left open. With killed at 1 the lesson is committed and the purchase is not.
    for (size_t i = 0; i < killed; ++i) {
      kChanges[i].apply(Data(d));
      d.RunFrames(1);
    }
    PlayerStatuseData finished = Data(d).BuildSnapshot();
    kChanges[killed].apply(Data(d));  // under way when the process dies
    PlayerStatuseData withChange = Data(d).BuildSnapshot();
    d.Kill();
    Continue(d);
    PlayerStatuseData restored = Data(d).BuildSnapshot();
    // Either whole state is accepted, but no mixture: for the shop purchase, the money must be
    // 500000 or 465000, with the lesson's numbers in place both times.
    EXPECT_TRUE(restored == finished || restored == withChange)
        << "killed during " << kChanges[killed].name;
  }
}

TEST(StateInTheGame, PaidValuesFollowTheCloudRowThatLoadsAfterTheRunWasSetUp) {
  GameDriver d;
  auto* row = d.Get<BackEndGameInfoTest>();
  ASSERT_NE(row, nullptr);
  // The service needs some frames to answer, and paid values can be changed only once the row has
  // loaded.
  d.RunSeconds(2);
  ASSERT_TRUE(row->IsRowLoaded());
  NewGame(d);
  Data(d).SetCash(77);
  Data(d).SetHint(3);

  d.Restart();
  bool loadedAtContinue = d.Get<BackEndGameInfoTest>()->IsRowLoaded();
  // Init is called directly because the Continue helper also runs a frame, in which the row might
  // arrive.
  Data(d).InitDataControllerData();
  // Service answers arrive in later frames, so the row is not there yet.
  ASSERT_FALSE(loadedAtContinue);
  EXPECT_EQ(Data(d).GetCash(), 0) << "the mirror's zeros until the load";
  d.RunSeconds(2);
  row = d.Get<BackEndGameInfoTest>();
  ASSERT_TRUE(row->IsRowLoaded());
  EXPECT_EQ(Data(d).GetCash(), 77);
  EXPECT_EQ(Data(d).GetHint(), 3);
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), "77");
}

// Before the cloud row has loaded the paid values are unknown: the label says so, and a change
// is refused instead of being shown and then silently replaced by the row.
TEST(StateInTheGame, APaidChangeBeforeTheRowHasLoadedIsRefusedAndNeverShown) {
  GameDriver d;
  d.RunSeconds(2);
  NewGame(d);
  ASSERT_TRUE(Data(d).SetCash(77));

  d.Restart();
  Data(d).InitDataControllerData();
  ASSERT_FALSE(d.Get<BackEndGameInfoTest>()->IsRowLoaded());
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), DataController::kPaidValuesLoading);
  EXPECT_FALSE(Data(d).AddCash(5));
  EXPECT_FALSE(Data(d).SetHint(4));
  EXPECT_FALSE(Data(d).BuyRoomExtend(0));
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), DataController::kPaidValuesLoading);
  // The -1 is the fallback for a key that is not stored. Cash still holds the 77 from before the
  // restart, and the room extension below has no entry at all.
  EXPECT_EQ(d.platform().settings.GetInt("Cash", -1), 77) << "nothing stored";
  EXPECT_EQ(d.platform().settings.GetInt("IsRoomExtend", -1), -1);

  d.RunSeconds(2);
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), "77");
  // Zero shows that the refused change to 4 was dropped, not kept back and applied when the row
  // came.
  EXPECT_EQ(Data(d).GetHint(), 0);
  EXPECT_EQ(Data(d).GetRoomExtend(), 0);
  EXPECT_TRUE(Data(d).AddCash(5));
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), "82");
  EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), 82);
}

TEST(StateInTheGame, SlotEffectsComeFromTheMenuRowOfThePlainCode) {
  GameDriver d;
  NewGame(d);
  const ScheduleMenuData* row = d.Get<ScheduleDataController>()->MenuRowByCode("edu1_spe");
  ASSERT_NE(row, nullptr);
  Data(d).ChangeStatusBySchedule("edu1_spe", 2);
  Data(d).ChangeMoneyBySchedule("edu1_spe");
  // The 2 multiplies the lesson's gain but not the sickness, which is added once. With a Spe of 3,
  // speak would go from 5 to 11.
  EXPECT_EQ(Data(d).GetSpeak(), 5 + 2 * row->Spe);
  EXPECT_EQ(Data(d).GetSick(), row->Sic);
  EXPECT_EQ(Data(d).GetMoney(), 500000 - row->Cost + row->Income);

  // A played slot's prefixed code, or any unknown text, is not taken for the first row.
  PlayerStatuseData before = Data(d).BuildSnapshot();
  for (const char* code : {"2edu1_spe", "dat1_jae", "", "sto9_flo"}) {
    Data(d).ChangeStatusBySchedule(code);
    Data(d).ChangeMoneyBySchedule(code, 150);
    // None of the codes may change anything, so one snapshot from before the loop serves them all.
    EXPECT_EQ(Data(d).BuildSnapshot(), before) << code;
  }
}

struct Corruption {
  const char* name;
  std::string content;
};

std::string GoodStatusFile() {
  // The file deciphers and parses, but its item holds one number only, so it is the reader that
  // refuses it. The 200 differs from the starting 80, so a partly read file would show in the
  // strength check.
  return *SaveDocument::CipheredText("PLAYERSTATUS", R"(<SET><item STR="200"/></SET>)");
}

TEST(StateInTheGame, ACorruptedStatusFileIsKeptAsideAndTheRunGoesOnFromTheSeed) {
  std::string good = GoodStatusFile();
  const Corruption cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"bad Base64", "<PLAYERSTATUS>###</PLAYERSTATUS>"},
      {"wrong key", "<PLAYERSTATUS>" +
                        *Cipher::EncryptToBase64("<SET/>", "another-key-another-key-another!") +
                        "</PLAYERSTATUS>"},
      {"not XML", "\x01\x02 not xml at all"},
      {"missing numbers", good},
  };
  for (const Corruption& c : cases) {
    DriverOptions options;
    // The damaged file is handed over with the options so that it is in place when the game first
    // reads its saves.
    options.files = {{"PlayerStatuseData.xml", c.content}};
    GameDriver d(options);
    d.RunFrames(2);
    // Falling back to the seed writes no new file by itself; one appears only after the weekend
    // save and the frame further down.
    EXPECT_FALSE(Files::Exists(d.dataFolder() / "PlayerStatuseData.xml")) << c.name;
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(d.dataFolder())) {
      kept =
          kept || entry.path().filename().string().starts_with("PlayerStatuseData.xml.unreadable-");
    }
    EXPECT_TRUE(kept) << c.name;
    bool logged = false;
    for (const std::string& line : Log::Recent()) {
      logged = logged || line.find("PlayerStatuseData.xml is unreadable") != std::string::npos;
    }
    EXPECT_TRUE(logged) << c.name;

    Continue(d);
    EXPECT_EQ(Data(d).GetStrength(), 80) << c.name;
    EXPECT_EQ(Data(d).GetMoney(), 500000) << c.name;
    Data(d).SavePlayerDataByWeekend();
    d.RunFrames(1);
    EXPECT_TRUE(Files::Exists(d.dataFolder() / "PlayerStatuseData.xml")) << c.name;
  }
}

}  // namespace
