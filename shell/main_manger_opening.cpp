// MainManger: the opening dialogue of a new run, the name input, and the schedule button.
#include <array>

#include "platform/application.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "shell/tutorial_magager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

// One tap's worth of the opening. The speaker does more than fill a label: ClickOpeiningDialouge
// also chooses the portrait from it.
struct OpeningLineData {
  const char* speaker;  // null: the speaker and picture of the line before stay
  const char* text;
};

constexpr const char* kMother = "엄마";
// Rows spoken by the heroine must use this constant and not a literal of their own, because
// ClickOpeiningDialouge recognises her by comparing the pointer.
constexpr const char* kUnnamed = "???";

// The length is fixed by kOpeningLineCount. Change both together: a missing row would have a null
// text, which OpeningLine cannot turn into a string view.
constexpr std::array<OpeningLineData, MainManger::kOpeningLineCount> kOpening{{
    {kMother, "우리 딸~ 집에 언제 내려 올 거야?"},
    {nullptr, "딸?"},
    {nullptr, "대답 해야지 딸 ~"},
    {kUnnamed, "엄마. 나 하고 싶은 게 생겼어."},
    {kMother, "하고 싶은 거?"},
    {kUnnamed, "플로리스트가 되고 싶어!"},
    {nullptr, "이제 시작하는 단계지만\n열심히 해서 내 가게도 갖고 싶어!"},
    {nullptr, "열심히 해서 내 가게도 갖고 싶어!"},
    {kMother, "힘들지 않겠어?"},
    {kUnnamed, "마지막으로 한번만 믿어줘."},
    {kMother, "그럼 딱 4년이야."},
    {nullptr, "더 이상은 안 돼."},
    {nullptr, "4년 안에 못 하면 고향 내려와."},
    {kUnnamed, "응!! 고마워 엄마!!"},
    {nullptr, "나!! 꼭!!!!!!!"},
    {nullptr, "플로리스트가 될게!!!!!!!!!!!!"},
}};

constexpr const char* kBlankNameWarning = "이름을 한 글자 이상 입력해 주세요.";
constexpr const char* kLongNameWarning = "이름은 8글자까지 정할 수 있어요.\n조금 줄여 주세요.";

}  // namespace

// A number outside the table gives an empty view instead of reading past its end.
std::string_view MainManger::OpeningLine(int line) {
  return line >= 0 && line < kOpeningLineCount ? kOpening[line].text : std::string_view();
}

void MainManger::ScheduleWriteCondition() {
  if (scheM == nullptr) return;
  // A part already being played is resumed; the planner and its tutorial open only when none is.
  if (scheM->isDoingSchedule != 0) {
    if (scheDoingM != nullptr) scheDoingM->ResumePart();
  } else {
    scheM->OpenScheduleInputWindow();
    if (tutorM != nullptr) tutorM->OpenScheduleTutorial();
  }
}

// Each call shows line dialougeNum and moves on. Calls with 0 to 15 show the sixteen lines; the
// next, with 16, closes the opening and shows the name input.
void MainManger::ClickOpeiningDialouge() {
  if (dialougeNum >= kOpeningLineCount) {
    SetActive(openingWindow, false);
    SetActive(nameInputWindow, true);
    ++dialougeNum;
    return;
  }
  const OpeningLineData& line = kOpening[dialougeNum];
  if (dialougeNum == 0) SetActive(openingWindow, true);
  if (line.speaker != nullptr) SetText(LabelAt(openingDialouge, 0), line.speaker);
  SetText(LabelAt(openingDialouge, 1), line.text);
  // Three cases: the heroine shows her portrait, another named speaker hides it, and a null
  // speaker leaves it as the line before had it.
  if (line.speaker == kUnnamed) {
    openingCharacterImage->Show(0, kHeroineFace, 0);  // her own first outfit
  } else if (line.speaker != nullptr) {
    openingCharacterImage->Hide();
  }
  ++dialougeNum;
}

bool MainManger::ResumeOpening() {
  if (named_) return false;
  dialougeNum = 0;
  ClickOpeiningDialouge();
  return true;
}

void MainManger::InputNameFunc(std::string_view _inputName) {
  // Ignores a second confirmation while the change to the main screen is under way.
  if (startingPlay_) return;
  // Trimmed before the check, so the name judged is exactly the name stored.
  const std::string name = heroine::TrimName(_inputName);
  if (const heroine::NameProblem problem = heroine::CheckName(name);
      problem != heroine::NameProblem::kNone) {
    SetText(LabelAt(nameInputWarningPopup, 0),
            problem == heroine::NameProblem::kBlank ? kBlankNameWarning : kLongNameWarning);
    SetActive(nameInputWarningPopup, true);
    return;
  }
  if (dataC != nullptr) dataC->SetPlayerName(name);
  // Set before the fade starts, so a save made during it already records the heroine as named.
  named_ = true;
  Changed();
  fadeM->SwapOnBlack(*this, startingPlay_, [this] { StartPlay(); });
}

void MainManger::StartPlay() {
  if (tutorM != nullptr) tutorM->StartTutorial();
  // Update leaves the name and calendar labels alone until this window is active, so they are
  // filled from here on.
  SetActive(mainWindow, true);
  SetActive(nameInputWindow, false);
  if (soundM != nullptr) soundM->PlayBackgroundSound(Music::kMain);
}

void MainManger::OnClickQuestionnaireButton() {
  Application::OpenURL(scene().platform(), questionnaireUrl);
}
