// The dialogue log board: a popup over every window (the play-out, the event window) listing the
// lines spoken since it was last cleared, the heroine's in a bubble of their own.
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "schedule/schedule_views.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

constexpr float kBubbleWidth = 500;

// Builds an inactive template that SetLogBoardData copies for each line. The copy gets only a new
// y, so the side and the 16 margin set here hold for every bubble.
GameObject* Bubble(Scene& scene, GameObject* parent, const char* name, bool heroine) {
  const Vec2 anchor{heroine ? 1.0f : 0.0f, 0};
  Image* face = Panel(scene, parent, name,
                      RectTransform::Box(anchor, {heroine ? -16.0f : 16.0f, 0},
                                         {kBubbleWidth, LogTest::kBubbleHeight}),
                      heroine ? WithAlpha(kSage, 0.55f) : WithAlpha(kBlush, 0.6f), 24);
  face->raycastTarget = false;
  // The line must be created before the name: SetLogBoardData fills label 0 with the line and
  // label 1 with the name.
  Label(scene, face->gameObject, "Line", Px(20, 44, kBubbleWidth - 40, 80), "", 26,
        TextAnchor::UpperLeft);
  Text* who = Label(scene, face->gameObject, "Name", Px(20, 8, kBubbleWidth - 40, 34), "", 24,
                    TextAnchor::MiddleLeft);
  who->bold = true;
  who->richText = false;  // the heroine's name is the player's own text
  face->gameObject->SetActive(false);
  return face->gameObject;
}

}  // namespace

void BuildLogBoardView(Scene& scene, GameObject* canvas, LogTest& log) {
  GameObject* popup = Popup(scene, canvas, "LogPanel", Px(30, 90, 660, 1100));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Title", Px(0, 24, 660, 60), "대화 기록", kTitleSize)->bold = true;
  Image* viewport =
      Panel(scene, panel, "Viewport", Px(20, 100, 620, 860), WithAlpha(kWhite, 0.6f), 20);
  ScrollRect* scroll = viewport->gameObject->AddComponent<ScrollRect>();
  // Both vertical anchors are 0, so sizeDelta.y is the full height that SetContentHeight writes.
  // Five bubbles need 20 + 4 * 150 + 130 + 20 = 770, the base height; a sixth makes 920, more than
  // the viewport's 860.
  RectTransform contentRect;
  contentRect.anchorMin = {0, 0};
  contentRect.anchorMax = {1, 0};
  contentRect.pivot = {0, 0};
  contentRect.sizeDelta = {0, static_cast<float>(LogTest::kBaseHeight)};
  GameObject* content = Node(scene, viewport->gameObject, "Content", contentRect);
  scroll->content = content;
  log.scrollbarVertical = ScrollBar(scene, panel, "Scrollbar", Px(644, 110, 8, 840), *scroll);
  Button* close = TextButton(scene, panel, "CloseButton", Px(180, 990, 300, 84), "닫기", true);
  // The listener keeps a reference to log, which must live as long as the button can be pressed.
  close->onClick.AddListener([&log] { log.LogBoardOff(); });
  log.logPanel = popup;
  log.content = content;
  log.scrollRect = scroll;
  // The templates sit in the panel, outside the content, and never enter logList, so ClearLogBoard
  // leaves them alone.
  log.logObject_Main = Bubble(scene, panel, "LogObject_Main", false);
  log.logObject_Other = Bubble(scene, panel, "LogObject_Other", true);
}
