// The online windows in the game's look: a modal notice popup and the achievement board.
#include "online/online_views.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

namespace {

constexpr float kRowHeight = 96;
constexpr float kRowSpacing = 12;
constexpr const char* kBoardTitle = "업적";
constexpr const char* kCloseText = "닫기";
constexpr const char* kNoticeButtonText = "확인";

GameObject* BuildRow(Scene& scene, GameObject* content, const AchievementEntry& entry) {
  using namespace ViewKit;
  Image* row = Panel(scene, content, BoardRowName(entry),
                     RectTransform::Box({0, 0}, {0, 0}, {0, kRowHeight}), kWhite, 20);
  row->raycastTarget = false;
  Label(scene, row->gameObject, "Name", Area(0.05f, 0, 0.7f, 1), entry.name, kBodySize,
        TextAnchor::MiddleLeft);
  Label(scene, row->gameObject, "State", Area(0.7f, 0, 0.95f, 1), "", kSmallSize,
        TextAnchor::MiddleRight, kRose);
  return row->gameObject;
}

}  // namespace

std::vector<AchievementEntry> BoardEntries() {
  std::vector<AchievementEntry> entries;
  for (const AchievementEntry& entry : AchievementTable()) {
    if (std::ranges::find(entries, entry.id, &AchievementEntry::id) == entries.end()) {
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string BoardRowName(const AchievementEntry& entry) { return "Row_" + std::string(entry.id); }

GameObject* BuildTempNoticeView(Scene& scene, GameObject* canvas) {
  using namespace ViewKit;
  GameObject* popup = Popup(scene, canvas, "TmpNoticePop", Area(0.08f, 0.3f, 0.92f, 0.7f));
  // "content" and "Button" sit right under the popup, over its panel.
  GameObject* content = Node(scene, popup, "content", Area(0.14f, 0.33f, 0.86f, 0.58f));
  Text* label = Label(scene, content, "Text", RectTransform::Stretch(), "", kBodySize);
  label->richText = false;
  TextButton(scene, popup, "Button", Area(0.3f, 0.6f, 0.7f, 0.66f), kNoticeButtonText, true);
  return popup;
}

GameObject* BuildAchievementBoardView(Scene& scene, GameObject* canvas) {
  using namespace ViewKit;
  GameObject* board = Popup(scene, canvas, "AchievementBoard", Area(0.05f, 0.06f, 0.95f, 0.94f));
  GameObject* panel = PanelOf(board);
  Label(scene, panel, "Title", Area(0, 0.02f, 1, 0.08f), kBoardTitle, kTitleSize);
  Image* list = Panel(scene, panel, "List", Area(0.05f, 0.1f, 0.95f, 0.88f), kBlush, 20);
  GameObject* content = Node(scene, list->gameObject, "Content", RectTransform::Stretch());
  content->transform.anchorMax = {1, 0};
  auto* layout = content->AddComponent<VerticalLayout>();
  layout->paddingTop = layout->paddingBottom = kRowSpacing;
  layout->paddingLeft = layout->paddingRight = kRowSpacing;
  layout->spacing = kRowSpacing;
  layout->sizeTextChildren = false;
  auto* scroll = list->gameObject->AddComponent<ScrollRect>();
  scroll->content = content;
  for (const AchievementEntry& entry : BoardEntries()) BuildRow(scene, content, entry);
  TextButton(scene, panel, "CloseButton", Area(0.3f, 0.9f, 0.7f, 0.97f), kCloseText, true);
  return board;
}
