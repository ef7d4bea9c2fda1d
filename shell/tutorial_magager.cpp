// TutorialMagager: the tips of the first main screen and planner.
#include "shell/tutorial_magager.h"

#include "platform/links.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

// Steps the player through two sets of tips, one on the main screen and one in the planner, by
// showing and hiding prepared objects. StartTutorial resets both sets for a run, and after that
// each set has its own counter, which moves one step per call. The planner's set also waits for a
// flag that StartTutorial raises and the first opening of the planner lowers, so later openings in
// the same run show no tips.
constexpr const char* kResumeTip =
    "<color=#FFB165>이력서</color>를 넣어야\n<color=#ff93a6>러브 스토리</color>를 진행할 수 "
    "있어요! (연애 말고도 부자, 사장님 엔딩 등 다양한 엔딩이 있어요)";
constexpr const char* kStartTip =
    "스케쥴은 <color=#FFB165>평일 / 주말 순서</color>로 가득 채워 주세요!";
constexpr const char* kInputTip =
    "<color=#FF93A6>공부</color> / <color=#FFB165>아르바이트</color> / "
    "<color=#a9d771>휴식</color> 등 스케쥴을 선택하면\n위의 스케쥴러에 추가돼요!";

}  // namespace

// Only these three texts are written here; the other two linked texts keep what they were given
// elsewhere.
void TutorialMagager::Start() {
  SetText(resumtTutorial, kResumeTip);
  SetText(startTutroial, kStartTip);
  SetText(inputTutroial, kInputTip);
}

void TutorialMagager::StartTutorial() {
  // A later run in the same session shows the tips again from the first.
  SetActive(mainTutoralObject, true);
  // The panels are put back by hand because an earlier run leaves them as its last tap did: the
  // main panel and the schedule tip shown, the start panel hidden.
  SetActive(mainTutroialPanel, false);
  SetActive(scheduleObj, false);
  SetActive(startTutorialPanel, true);
  mainTutoCount = 0;
  scheTutoCount = 0;
  // The planner's tips are only armed here; OpenScheduleTutorial shows them.
  scheduleTipsPending_ = true;
}

void TutorialMagager::SetMainTutorail() {
  // The counter is read and then raised, so the first call handles 0. Calls 1 to 3 change the
  // panel, add the schedule tip and close the layer; from the fourth on nothing happens.
  switch (mainTutoCount++) {
    case 0:
      SetActive(startTutorialPanel, false);
      SetActive(mainTutroialPanel, true);
      break;
    case 1:
      SetActive(scheduleObj, true);
      break;
    case 2:
      SetActive(mainTutoralObject, false);
      break;
    default:
      break;
  }
}

void TutorialMagager::OpenScheduleTutorial() {
  // The flag starts false, so a planner opened without a StartTutorial before it shows no tips.
  if (!scheduleTipsPending_) return;
  scheduleTipsPending_ = false;
  // The day and start tips are hidden before the layer appears, since an earlier run may have left
  // them on. The input tip is not touched, so it can be seen at once.
  SetActive(dayObj, false);
  SetActive(scheStartObj, false);
  SetActive(scheTutoralObject, true);
}

// The layer itself is shown by the planner's opening, so the third tap closes it.
void TutorialMagager::SetScheduleTutorial() {
  switch (scheTutoCount++) {
    case 0:
      SetActive(dayObj, true);
      break;
    case 1:
      SetActive(scheStartObj, true);
      break;
    case 2:
      SetActive(scheTutoralObject, false);
      break;
    default:
      break;
  }
}

void TutorialMagager::DeclareLinks(LinkList& links) const {
  links.Required({{"mainTutoralObject", mainTutoralObject},
                  {"scheTutoralObject", scheTutoralObject},
                  {"startTutorialPanel", startTutorialPanel},
                  {"mainTutroialPanel", mainTutroialPanel},
                  {"resumeObj", resumeObj},
                  {"scheduleObj", scheduleObj},
                  {"scheTutroialPanel", scheTutroialPanel},
                  {"inputObj", inputObj},
                  {"dayObj", dayObj},
                  {"scheStartObj", scheStartObj},
                  {"mainClickImage", mainClickImage},
                  {"scheClickImage", scheClickImage},
                  {"resumtTutorial", resumtTutorial},
                  {"scheduleTutorial", scheduleTutorial},
                  {"dayTutroial", dayTutroial},
                  {"startTutroial", startTutroial},
                  {"inputTutroial", inputTutroial}});
}
