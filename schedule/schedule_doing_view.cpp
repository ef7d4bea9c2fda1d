// The play-out window: background, the heroine's room, the two portraits, the time plate, the log
// button, the income badge and the dialogue box.
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/activity_codes.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_views.h"
#include "story/event_script.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

// The layout width that right-hand items are measured back from, so the log button and the income
// badge both end kMargin short of it.
constexpr float kWidth = 720;

// The heroine's faces for a job's failure, for every other slot and for a lesson's big success.
void SetActivityFaces(ScheduleDoingManager& manager) {
  // Faces are looked up by their Korean word in the heroine's speaker entry, so charFaceByPtj
  // follows that table's numbering: 서운 is hurt, 기본 plain, 웃음 a smile.
  const event_script::Speaker& heroine =
      event_script::SpeakerOfFigure(event_script::kHeroineFigure);
  manager.charFaceByPtj[ScheduleDoingManager::kFaceJobFailure] =
      event_script::FaceNumber(heroine, "서운");
  manager.charFaceByPtj[ScheduleDoingManager::kFaceNormal] =
      event_script::FaceNumber(heroine, "기본");
  manager.charFaceByPtj[ScheduleDoingManager::kFaceBigSuccess] =
      event_script::FaceNumber(heroine, "웃음");
}

void BuildTopBar(Scene& scene, GameObject* window, ScheduleDoingManager& manager, LogTest& log) {
  Image* time =
      Panel(scene, window, "ScheduleTime", Px(kMargin, 40, 300, 80), WithAlpha(kCream, 0.95f), 24);
  Label(scene, time->gameObject, "Text", RectTransform::Stretch(), "", kBodySize)->bold = true;
  manager.scheduleTime = time->gameObject;
  Button* logButton = TextButton(scene, window, "LogButton",
                                 Px(kWidth - kMargin - 130, 40, 130, 80), "기록", false);
  // The listener holds the log by reference, so the LogTest must outlive this button.
  logButton->onClick.AddListener([&log] { log.LogBoardOn(); });
  Image* badge =
      Panel(scene, window, "IncreaseMoney", Px(kWidth - kMargin - 240, 140, 240, 80), kSage, 40);
  Label(scene, badge->gameObject, "Text", RectTransform::Stretch(), "", 34,
        TextAnchor::MiddleCenter, kPlum)
      ->bold = true;
  // Built hidden, because its amount label is still empty.
  badge->gameObject->SetActive(false);
  manager.increaseMoney = badge->gameObject;
}

}  // namespace

// Builds the window and hands its pieces to the manager, which fills them as slots are played. The
// full-screen background and room are created first, then the portraits, top bar and dialogue box
// that share their area.
void BuildScheduleDoingView(Scene& scene, GameObject* canvas, ScheduleDoingManager& manager,
                            LogTest& log) {
  Image* window = Panel(scene, canvas, "ScheduleDoingWindow", RectTransform::Stretch(), kCream, 0);
  GameObject* w = window->gameObject;
  manager.scheduleDoingPanel = w;
  manager.backgroundImage = Panel(scene, w, "BackgroundImage", RectTransform::Stretch(), kWhite, 0);
  // A full-screen picture must not take the taps meant for the buttons.
  manager.backgroundImage->raycastTarget = false;
  // Copied entry by entry, so an index into bgi_sprite means the same as one into
  // kBackgroundNames, which needs at least 21 entries.
  for (size_t i = 0; i < manager.bgi_sprite.size(); ++i) {
    manager.bgi_sprite[i] = schedule::kBackgroundNames[i];
  }
  Image* room = Panel(scene, w, "MyRoomBaseImage", RectTransform::Stretch(), kWhite, 0);
  room->sprite = "bgi_myRoom";
  room->raycastTarget = false;
  room->gameObject->SetActive(false);
  manager.myRoomBaseImage = room->gameObject;
  // The portraits overlap on purpose in the middle: the left one spans x 30 to 410, the right one
  // 310 to 690.
  manager.speakerLeftImage =
      BuildCharacterPortrait(scene, w, "SpeakerLeftImage", Px(30, 300, 380, 600));
  manager.speakerRightImage =
      BuildCharacterPortrait(scene, w, "SpeakerRightImage", Px(310, 300, 380, 600));
  SetActivityFaces(manager);
  BuildTopBar(scene, w, manager, log);
  manager.dialogueBox = BuildDialogueBox(scene, w);
  w->SetActive(false);
}
