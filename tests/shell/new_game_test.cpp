// A run started as a player starts it: title, New game, the opening, the name, the main screen;
// and the same run continued after the application was quit and started again.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/title_manager.h"
#include "state/data_controller.h"
#include "tests/support/game_driver.h"

namespace {

constexpr const char* kStart = "Canvas/TitleWindow/StartButton";
constexpr const char* kNewGame = "Canvas/TitleWindow/StartPopup/Panel/NewGameButton";
constexpr const char* kContinue = "Canvas/TitleWindow/StartPopup/Panel/ContinueButton";
constexpr const char* kOpening = "Canvas/OpeningWindow";
constexpr const char* kLine = "Canvas/OpeningWindow/OpeningDialouge/Line";
constexpr const char* kSpeaker = "Canvas/OpeningWindow/OpeningDialouge/SpeakerTag/Speaker";
constexpr const char* kNameWindow = "Canvas/NameInputWindow";
constexpr const char* kNameField = "Canvas/NameInputWindow/Card/NameInput";
constexpr const char* kNameConfirm = "Canvas/NameInputWindow/Card/ConfirmButton";
constexpr const char* kMain = "Canvas/MainWindow";
constexpr const char* kName = "Canvas/MainWindow/NameCard/PlayerName";
constexpr const char* kCalendar = "Canvas/MainWindow/NameCard/Calendar";

// Past the logo and the update notice of a first start, with the start popup open.
void OpenStartPopup(GameDriver& d) {
  d.RunSeconds(3);
  if (d.IsActive("Canvas/TitleWindow/UpdatePopup")) {
    ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton"));
  }
  ASSERT_TRUE(d.Tap(kStart));
}

void PlayOpeningAndName(GameDriver& d, std::string_view name) {
  for (int line = 1; line < MainManger::kOpeningLineCount; ++line) ASSERT_TRUE(d.Tap(kOpening));
  ASSERT_TRUE(d.Tap(kOpening));
  ASSERT_TRUE(d.IsActive(kNameWindow));
  ASSERT_TRUE(d.Tap(kNameField));
  d.Type(name);
  ASSERT_TRUE(d.Tap(kNameConfirm));
  d.RunSeconds(2.2);
}

TEST(NewGame, OpeningNameAndMainScreenThenContinueAfterRestart) {
  GameDriver d;
  OpenStartPopup(d);
  EXPECT_FALSE(d.Get<TitleManager>()->b_ContinueGame->interactable)
      << "first start: nothing to continue";
  ASSERT_TRUE(d.Tap(kNewGame));
  d.RunSeconds(1.05);  // black: the run is set up, the opening shows behind the fade
  EXPECT_TRUE(d.IsActive(kOpening));
  EXPECT_FALSE(d.IsActive(kMain));
  d.RunSeconds(1.1);
  EXPECT_EQ(d.Text(kSpeaker), "엄마");
  EXPECT_EQ(d.Text(kLine), "우리 딸~ 집에 언제 내려 올 거야?");
  EXPECT_EQ(d.platform().settings.GetInt("WasPlaying", 0), 1);
  PlayOpeningAndName(d, "민들레");
  EXPECT_FALSE(d.Get<FadeManager>()->IsShowing());
  EXPECT_TRUE(d.IsActive(kMain));
  EXPECT_FALSE(d.IsActive(kNameWindow));
  EXPECT_EQ(d.Text(kName), "민들레");
  EXPECT_EQ(d.Text(kCalendar), "1년째\n봄/1주차");
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/MainTutorial/StartTutorialPanel"));
  std::string money = d.Text("Canvas/MainWindow/MoneyButton/Text");

  d.Restart();
  OpenStartPopup(d);
  EXPECT_TRUE(d.Get<TitleManager>()->b_ContinueGame->interactable);
  ASSERT_TRUE(d.Tap(kContinue));
  d.RunSeconds(2.2);
  EXPECT_TRUE(d.IsActive(kMain));
  EXPECT_EQ(d.Text(kName), "민들레");
  EXPECT_EQ(d.Text(kCalendar), "1년째\n봄/1주차");
  EXPECT_EQ(d.Text("Canvas/MainWindow/MoneyButton/Text"), money);
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/MainTutorial"))
      << "the start tips belong to a new run";
}

// The name is trimmed; a name that is blank once trimmed, or longer than eight characters, is
// refused with the warning popup saying why, and the name window stays.
TEST(NewGame, BlankAndTooLongNamesAreRefusedWithAWordAndNamesAreTrimmed) {
  constexpr const char* kWarning = "Canvas/NameInputWindow/NameInputWarningPopup";
  constexpr const char* kBlank = "이름을 한 글자 이상 입력해 주세요.";
  constexpr const char* kTooLong = "이름은 8글자까지 정할 수 있어요.\n조금 줄여 주세요.";
  const struct {
    const char* typed;
    const char* warning;  // null: accepted
    const char* count;    // the counter under the field
    const char* stored;
  } kCases[] = {
      {"", kBlank, "0/8", ""},
      {" ", kBlank, "0/8", ""},
      {" \t\u3000 ", kBlank, "0/8", ""},
      {"가나다라마바사아자", kTooLong, "9/8", ""},
      {"  가나다라마바사아 ", nullptr, "8/8", "가나다라마바사아"},
      {"\u3000민 지\u3000", nullptr, "3/8", "민 지"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    GameDriver d;
    OpenStartPopup(d);
    ASSERT_TRUE(d.Tap(kNewGame));
    d.RunSeconds(2.1);
    for (int line = 0; line < MainManger::kOpeningLineCount; ++line) ASSERT_TRUE(d.Tap(kOpening));
    ASSERT_TRUE(d.Tap(kNameField));
    d.Type(c.typed);
    EXPECT_EQ(d.Text("Canvas/NameInputWindow/Card/NameCount"), c.count);
    ASSERT_TRUE(d.Tap(kNameConfirm));
    d.RunSeconds(2.2);
    if (c.warning != nullptr) {
      EXPECT_TRUE(d.IsActive(kWarning));
      EXPECT_EQ(d.Text(std::string(kWarning) + "/Panel/Text"), c.warning);
      EXPECT_TRUE(d.IsActive(kNameWindow));
      EXPECT_FALSE(d.IsActive(kMain));
      // Nothing of the refused text is kept: the run is still the heroine's default name.
      EXPECT_EQ(d.platform().settings.GetString("PlayerName", "none"), "설화");
      continue;
    }
    EXPECT_FALSE(d.IsActive(kWarning));
    EXPECT_TRUE(d.IsActive(kMain));
    EXPECT_EQ(d.platform().settings.GetString("PlayerName", ""), c.stored);
    EXPECT_EQ(d.Text(kName), c.stored);
  }
}

TEST(NewGame, NameIsShownAsTypedNotAsMarkup) {
  GameDriver d;
  OpenStartPopup(d);
  ASSERT_TRUE(d.Tap(kNewGame));
  d.RunSeconds(2.1);
  PlayOpeningAndName(d, "<b>꽃</b>");
  EXPECT_EQ(d.Text(kName), "<b>꽃</b>");
  EXPECT_FALSE(d.Get<Text>(kName)->richText);
}

}  // namespace
