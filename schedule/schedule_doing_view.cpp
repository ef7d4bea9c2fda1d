// The play-out window (background, pictures, time plate, income badge, the dialogue box that is
// the next-line button) and the dialogue log board over it.
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/activity_codes.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_views.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

constexpr float kWidth = 720;
constexpr float kBubbleWidth = 500;

RectTransform Px(float x, float y, float w, float h) {
  return RectTransform::Box({0, 0}, {x, y}, {w, h});
}

Color Alpha(Color c, float a) { return Color{c.r, c.g, c.b, a}; }

// A picture group: stacked layers of one character, each its own image, shown once it has a
// picture.
GameObject* Pictures(Scene& scene, GameObject* parent, const char* name, RectTransform rect,
                     std::initializer_list<const char*> layers) {
  GameObject* group = Node(scene, parent, name, rect);
  for (const char* layer : layers) {
    Image* image = Panel(scene, group, layer, RectTransform::Stretch(), kWhite, 0);
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->enabled = false;
  }
  GameObject* face = group->GetChild(1);
  face->transform = RectTransform::Box({0, 0}, {130, 190}, {120, 120});
  return group;
}

GameObject* Bubble(Scene& scene, GameObject* parent, const char* name, bool heroine) {
  const Vec2 anchor{heroine ? 1.0f : 0.0f, 0};
  Image* face = Panel(scene, parent, name,
                      RectTransform::Box(anchor, {heroine ? -16.0f : 16.0f, 0},
                                         {kBubbleWidth, LogTest::kBubbleHeight}),
                      heroine ? Alpha(kSage, 0.55f) : Alpha(kBlush, 0.6f), 24);
  face->raycastTarget = false;
  Label(scene, face->gameObject, "Line", Px(20, 44, kBubbleWidth - 40, 80), "", 26,
        TextAnchor::UpperLeft);
  Text* who = Label(scene, face->gameObject, "Name", Px(20, 8, kBubbleWidth - 40, 34), "", 24,
                    TextAnchor::MiddleLeft);
  who->bold = true;
  who->richText = false;  // the heroine's name is the player's own text
  face->gameObject->SetActive(false);
  return face->gameObject;
}

void BuildLogBoard(Scene& scene, GameObject* window, LogTest& log) {
  GameObject* popup = Popup(scene, window, "LogPanel", Px(30, 90, 660, 1100));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Title", Px(0, 24, 660, 60), "대화 기록", kTitleSize)->bold = true;
  Image* viewport = Panel(scene, panel, "Viewport", Px(20, 100, 620, 860), Alpha(kWhite, 0.6f), 20);
  ScrollRect* scroll = viewport->gameObject->AddComponent<ScrollRect>();
  RectTransform contentRect;
  contentRect.anchorMin = {0, 0};
  contentRect.anchorMax = {1, 0};
  contentRect.pivot = {0, 0};
  contentRect.sizeDelta = {0, static_cast<float>(LogTest::kBaseHeight)};
  GameObject* content = Node(scene, viewport->gameObject, "Content", contentRect);
  scroll->content = content;
  Button* close = TextButton(scene, panel, "CloseButton", Px(180, 990, 300, 84), "닫기", true);
  close->onClick.AddListener([&log] { log.LogBoardOff(); });
  log.logPanel = popup;
  log.content = content;
  log.scrollRect = scroll;
  log.logObject_Main = Bubble(scene, panel, "LogObject_Main", false);
  log.logObject_Other = Bubble(scene, panel, "LogObject_Other", true);
}

void BuildDialogueBox(Scene& scene, GameObject* window, ScheduleDoingManager& manager) {
  Image* box =
      Panel(scene, window, "NextDialougeButton", Px(30, 930, 660, 310), Alpha(kCream, 0.96f));
  manager.nextDialougeButton = box->gameObject->AddComponent<Button>();
  Image* plate = Panel(scene, window, "NamePlate", Px(60, 890, 280, 70), kRose, 24);
  plate->raycastTarget = false;
  manager.characterName =
      Label(scene, plate->gameObject, "CharacterName", RectTransform::Stretch(16, 0, 16, 0), "",
            kBodySize, TextAnchor::MiddleCenter, kWhite);
  manager.characterName->bold = true;
  manager.characterName->richText = false;  // the heroine's name is the player's own text
  manager.characterDialouge = Label(scene, box->gameObject, "CharacterDialouge",
                                    Px(40, 70, 580, 180), "", kBodySize, TextAnchor::UpperLeft);
  manager.characterDialouge->lineSpacing = 1.25f;
  Label(scene, box->gameObject, "NextHint", Px(420, 250, 210, 44), "터치해서 계속", kSmallSize,
        TextAnchor::MiddleRight, Alpha(kPlum, 0.6f));
}

void BuildTopBar(Scene& scene, GameObject* window, ScheduleDoingManager& manager, LogTest& log) {
  Image* time =
      Panel(scene, window, "ScheduleTime", Px(kMargin, 40, 300, 80), Alpha(kCream, 0.95f), 24);
  Label(scene, time->gameObject, "Text", RectTransform::Stretch(), "", kBodySize)->bold = true;
  manager.scheduleTime = time->gameObject;
  Button* logButton = TextButton(scene, window, "LogButton",
                                 Px(kWidth - kMargin - 130, 40, 130, 80), "기록", false);
  logButton->onClick.AddListener([&log] { log.LogBoardOn(); });
  Image* badge =
      Panel(scene, window, "IncreaseMoney", Px(kWidth - kMargin - 240, 140, 240, 80), kSage, 40);
  Label(scene, badge->gameObject, "Text", RectTransform::Stretch(), "", 34,
        TextAnchor::MiddleCenter, kPlum)
      ->bold = true;
  badge->gameObject->SetActive(false);
  manager.increaseMoney = badge->gameObject;
}

}  // namespace

void BuildScheduleDoingView(Scene& scene, GameObject* canvas, ScheduleDoingManager& manager,
                            LogTest& log) {
  Image* window = Panel(scene, canvas, "ScheduleDoingWindow", RectTransform::Stretch(), kCream, 0);
  GameObject* w = window->gameObject;
  manager.scheduleDoingPanel = w;
  manager.backgroundImage = Panel(scene, w, "BackgroundImage", RectTransform::Stretch(), kWhite, 0);
  manager.backgroundImage->raycastTarget = false;
  for (size_t i = 0; i < manager.bgi_sprite.size(); ++i) {
    manager.bgi_sprite[i] = schedule::kBackgroundNames[i];
  }
  Image* room = Panel(scene, w, "MyRoomBaseImage", RectTransform::Stretch(), kWhite, 0);
  room->sprite = "bgi_myRoom";
  room->raycastTarget = false;
  room->gameObject->SetActive(false);
  manager.myRoomBaseImage = room->gameObject;
  manager.speakerLeftImage = Pictures(scene, w, "SpeakerLeftImage", Px(30, 300, 380, 600),
                                      {"Body", "Face", "Clothes", "Layer"});
  manager.speakerRightImage = Pictures(scene, w, "SpeakerRightImage", Px(310, 300, 380, 600),
                                       {"Base", "Face", "Clothes", "Hair"});
  manager.speakerLeftImage->SetActive(false);
  manager.speakerRightImage->SetActive(false);
  BuildTopBar(scene, w, manager, log);
  BuildDialogueBox(scene, w, manager);
  BuildLogBoard(scene, w, log);
  w->SetActive(false);
}
