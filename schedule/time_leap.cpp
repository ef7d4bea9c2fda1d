// The time-leap window: the choice of weeks, the preview of the week returned to, the leap
// itself (the planner's one-step rollback, then the items) and the pendulum.
#include "schedule/time_leap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "online/google_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

namespace {

// The swing turns one degree short of the bound; a frame longer than this is taken as this.
constexpr float kTurn = TimeLeap::rotateValue - 1;
constexpr float kLongestFrame = 0.1f;
constexpr float kSwingSpeed = 1.5f;
// Where the pendulum hangs in the window, and its length, in canvas units.
constexpr Vec2 kPivot{360, 150};
constexpr float kLength = 230;
// The weekend slots of the week returned to are planned again after the leap: drawn faint.
constexpr float kReplannedAlpha = 0.75f;
constexpr Color kFailedSlot{0, 0, 0, 1};

constexpr const char* kLackText =
    "타임리프 티켓이 모자라요.\n{}주 되돌리려면 티켓 {}개가 필요해요.";

}  // namespace

TimeLeap::Swing TimeLeap::SpinPendulum(Swing s, float dt) {
  dt = std::clamp(dt, 0.0f, kLongestFrame);
  const float step =
      rotateValue * dt * ((rotateValue - std::abs(s.angle)) / rotateValue) * kSwingSpeed;
  if (s.positive) {
    s.angle += step;
    if (s.angle >= kTurn) s.positive = false;
  } else {
    s.angle -= step;
    if (s.angle <= -kTurn) s.positive = true;
  }
  s.angle = std::clamp(s.angle, -kTurn, kTurn);
  return s;
}

void TimeLeap::Update() {
  if (timeleapPopup == nullptr || !timeleapPopup->activeInHierarchy()) return;
  swing = SpinPendulum(swing, deltaTime());
  PlacePendulum();
}

// The bob and the rod's dots along the line from the pivot, turned by the angle.
void TimeLeap::PlacePendulum() {
  const float radians = swing.angle * std::numbers::pi_v<float> / 180;
  const Vec2 towards{std::sin(radians), std::cos(radians)};
  auto place = [&](GameObject* o, float along) {
    if (o == nullptr) return;
    o->transform.anchoredPosition = {kPivot.x + towards.x * along, kPivot.y + towards.y * along};
  };
  for (size_t i = 0; i < pendulumRod.size(); ++i) {
    place(pendulumRod[i],
          kLength * static_cast<float>(i + 1) / static_cast<float>(pendulumRod.size() + 1));
  }
  place(timeleapPendulum, kLength);
}

int TimeLeap::MaxLeap() const {
  return std::min(dataC->MaxTimeleapWeeks(), static_cast<int>(scheDataC->playScheData->size()));
}

void TimeLeap::InitDisplayCount() {
  UiHelpers::SetActive(timeleapPopup, true);
  UiHelpers::SetText(UiHelpers::LabelAt(b_Confirm->gameObject, 1),
                     dataC->PaidValuesReady() ? fmt::format("{}", dataC->GetTimeleap())
                                              : DataController::kPaidValuesLoading);
  leapCount = MaxLeap() > 0 ? 1 : 0;
  ShowCount();
  PlacePendulum();
}

void TimeLeap::CloseTimeleapWindow() {
  UiHelpers::SetActive(timeleapLackPopup, false);
  UiHelpers::SetActive(timeleapPopup, false);
}

void TimeLeap::IncreaseCount() {
  leapCount = std::min(leapCount + 1, MaxLeap());
  ShowCount();
}

void TimeLeap::DecreaseCount() {
  leapCount = std::max(leapCount - 1, std::min(1, MaxLeap()));
  ShowCount();
}

// The count, the buttons it allows and the preview of the week it returns to.
void TimeLeap::ShowCount() {
  const int most = MaxLeap();
  UiHelpers::SetText(t_Count, fmt::format("{}", leapCount));
  b_Decrease->interactable = leapCount > 1;
  b_Increase->interactable = leapCount < most;
  b_Confirm->interactable = leapCount >= 1;
  InitScheduleBoard(leapCount);
}

// The week record returned to, as it was played: the leap takes the player back to its
// weekday planning (weekday part pending) or to its weekend planning with its weekday part as
// played (weekend part pending, the weekend slots faint: they are planned again).
void TimeLeap::InitScheduleBoard(int n) {
  const int records = static_cast<int>(scheDataC->playScheData->size());
  const bool shown = n >= 1 && n <= records;
  for (GameObject* slot : workTimeImage) UiHelpers::SetActive(slot, shown);
  UiHelpers::SetActive(previewWeek, shown);
  if (!shown) return;
  const int target = records - n;
  std::string week = MainManger::GetYearSeasonWeek(target);
  std::replace(week.begin(), week.end(), '\n', ' ');
  UiHelpers::SetText(previewWeek, week + "로 돌아가요");
  const PlayerScheduleData& record = (*scheDataC->playScheData)[static_cast<size_t>(target)];
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    GameObject* slot = workTimeImage[static_cast<size_t>(i)];
    const ScheduleManager::SlotLook look =
        scheM->PlayedSlotLook(record.weekData[static_cast<size_t>(i)]);
    const bool replanned = scheM->isWeekday == 1 && i >= schedule::kWeekendFirst;
    const float alpha = replanned ? kReplannedAlpha : 1;
    UiHelpers::SetText(UiHelpers::LabelAt(slot, 0), look.label);
    GameObject* icon = slot->Find("Icon");
    UiHelpers::SetActive(icon, look.sprite >= 0);
    if (Image* image = UiHelpers::ComponentOf<Image>(icon); image != nullptr && look.sprite >= 0) {
      const size_t entry = static_cast<size_t>(look.sprite);
      image->sprite = scheM->ui_DayByScheduleType[entry];
      image->color =
          ViewKit::WithAlpha(look.failed ? kFailedSlot : scheM->dayByScheduleColor[entry], alpha);
    }
    if (Image* face = slot->GetComponent<Image>())
      face->color = ViewKit::WithAlpha(ViewKit::kWhite, alpha);
  }
}

void TimeLeap::ShowLack(const std::string& text) {
  UiHelpers::SetText(UiHelpers::LabelAt(timeleapLackPopup, 0), text);
  UiHelpers::SetActive(timeleapLackPopup, true);
}

// The items are checked before anything changes and spent only once the rollback (one step,
// committed at once) has been made: a leap that cannot be made costs nothing.
void TimeLeap::UseTimeLeap(int n) {
  if (n < 1 || n > MaxLeap()) {
    Log::Warnf("타임리프 {}주는 할 수 없습니다 (최대 {}주)", n, MaxLeap());
    return;
  }
  if (!dataC->PaidValuesReady()) {
    ShowLack(DataController::kPaidValuesNotReadyNotice);
    return;
  }
  if (dataC->GetTimeleap() < n) {
    ShowLack(fmt::format(fmt::runtime(kLackText), n, n));
    return;
  }
  if (!scheM->RollBackWeeks(n)) return;
  if (!dataC->SubTimeleap(n)) Log::Errorf("타임리프 티켓 {}개를 쓰지 못했습니다", n);
  InitDisplayCount();
  CloseTimeleapWindow();
  googleM->UnlockAchievement_40();
  for (int i = 0; i < n; ++i) googleM->UnlockAchievement_41();
}

void TimeLeap::DeclareLinks(LinkList& links) const {
  links.Required({{"googleM", googleM},
                  {"dataC", dataC},
                  {"scheDataC", scheDataC},
                  {"scheM", scheM},
                  {"timeleapPopup", timeleapPopup},
                  {"backButton_Timeleap", backButton_Timeleap},
                  {"timeleapLackPopup", timeleapLackPopup},
                  {"timeleapPendulum", timeleapPendulum},
                  {"b_Increase", b_Increase},
                  {"b_Decrease", b_Decrease},
                  {"b_Confirm", b_Confirm},
                  {"t_Count", t_Count},
                  {"previewWeek", previewWeek}});
  links.Required("pendulumRod", pendulumRod);
  links.Required("workTimeImage", workTimeImage);
}
