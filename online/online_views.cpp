// The online windows in the game's look: a modal notice popup and the achievement board.
#include "online/online_views.h"

#include <algorithm>

#include "online/back_end_event.h"
#include "online/back_end_notice.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

namespace {

// Builds the notice, event and achievement windows as trees of named objects and returns the root
// of each. Service texts start empty and pictures start hidden; they are found later by the names
// given here, so a renamed object breaks its lookups. The notice and event windows pass their
// close presses to the component given to the builder, which must outlive the window, while the
// temporary notice and the board get no listener here. ScrollingList also serves the developer
// test window.
constexpr float kRowHeight = 96;
constexpr float kRowSpacing = 12;
constexpr const char* kBoardTitle = "업적";
constexpr const char* kCloseText = "닫기";
constexpr const char* kNoticeButtonText = "확인";

// The State label is built empty, since no achievement state is at hand here; BoardRowName gives
// the name by which the row can be found again.
GameObject* BuildRow(Scene& scene, GameObject* content, const AchievementEntry& entry) {
  using namespace ViewKit;
  Image* row = Panel(scene, content, BoardRowName(entry),
                     RectTransform::Box({0, 0}, {0, 0}, {0, kRowHeight}), kWhite, 20);
  // The row takes no presses itself, which leaves them to the list behind it.
  row->raycastTarget = false;
  Label(scene, row->gameObject, "Name", Area(0.05f, 0, 0.7f, 1), entry.name, kBodySize,
        TextAnchor::MiddleLeft);
  Label(scene, row->gameObject, "State", Area(0.7f, 0, 0.95f, 1), "", kSmallSize,
        TextAnchor::MiddleRight, kRose);
  return row->gameObject;
}

}  // namespace

// Keeps the first entry of each id, in table order: ids a, b, b, c give a, b, c. A later entry
// with a known id is dropped even if its name or kind differs. This also keeps the row names
// unique, since they are made from the id.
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
  // Rich text is off, so tags inside a notice appear as plain characters.
  label->richText = false;
  TextButton(scene, popup, "Button", Area(0.3f, 0.6f, 0.7f, 0.66f), kNoticeButtonText, true);
  return popup;
}

namespace {

constexpr const char* kNoticeHeading = "공지사항";
constexpr const char* kEventHeading = "이벤트";
constexpr const char* kEventHint = "그림을 누르면 자세히 볼 수 있어요";
constexpr const char* kPeriodCaption = "기간";
constexpr const char* kPeriodDash = "~";

// A picture of a popup: an image that keeps its picture's proportions, hidden until it comes.
Image* Picture(Scene& scene, GameObject* parent, const char* name, RectTransform rect) {
  using namespace ViewKit;
  Image* image = Panel(scene, parent, name, rect, kWhite, 0);
  image->preserveAspect = true;
  // Off so that a picture takes no presses; BuildEventView turns it back on for the picture that
  // acts as a button.
  image->raycastTarget = false;
  // ShowPicture switches the object on once it has set the sprite, so no blank box shows before
  // that.
  image->gameObject->SetActive(false);
  return image;
}

// A hidden modal popup whose panel names what it shows in a small rose heading at its top.
GameObject* HeadedPopup(Scene& scene, GameObject* canvas, const char* name, RectTransform rect,
                        const char* heading) {
  using namespace ViewKit;
  GameObject* popup = Popup(scene, canvas, name, rect);
  Label(scene, PanelOf(popup), "Heading", Area(0, 0.02f, 1, 0.08f), heading, kSmallSize,
        TextAnchor::MiddleCenter, kRose)
      ->bold = true;
  return popup;
}

Text* PlainLabel(Scene& scene, GameObject* parent, const char* name, RectTransform rect, int size,
                 TextAnchor align = TextAnchor::MiddleCenter) {
  Text* label = ViewKit::Label(scene, parent, name, rect, "", size, align);
  label->richText = false;  // the service's texts are shown as written
  return label;
}

}  // namespace

GameObject* ScrollingList(Scene& scene, GameObject* parent, RectTransform rect, float spacing) {
  using namespace ViewKit;
  Image* list = Panel(scene, parent, "List", rect, kBlush, 20);
  GameObject* content = Node(scene, list->gameObject, "Content", RectTransform::Stretch());
  // Brings the lower anchor up to the top edge: the width still follows the list, while the height
  // no longer does and can grow with the rows.
  content->transform.anchorMax = {1, 0};
  auto* layout = content->AddComponent<VerticalLayout>();
  // One value serves as both padding and gap: three rows of 96 with spacing 12 need 3 * 96 + 4 *
  // 12 = 336.
  layout->paddingTop = layout->paddingBottom = spacing;
  layout->paddingLeft = layout->paddingRight = spacing;
  layout->spacing = spacing;
  layout->sizeTextChildren = false;
  list->gameObject->AddComponent<ScrollRect>()->content = content;
  return content;
}

GameObject* BuildNoticeView(Scene& scene, GameObject* canvas, BackEndNotice& notice) {
  using namespace ViewKit;
  GameObject* popup =
      HeadedPopup(scene, canvas, "NoticePop", Area(0.06f, 0.12f, 0.94f, 0.88f), kNoticeHeading);
  // Title, date and content are plain nodes whose label is a child named Text, one level below the
  // name the header gives.
  GameObject* title = Node(scene, popup, "title", Area(0.1f, 0.2f, 0.9f, 0.26f));
  PlainLabel(scene, title, "Text", RectTransform::Stretch(), kTitleSize)->bold = true;
  GameObject* date = Node(scene, popup, "postingDateText", Area(0.1f, 0.26f, 0.9f, 0.3f));
  PlainLabel(scene, date, "Text", RectTransform::Stretch(), kSmallSize);
  Picture(scene, popup, "Image", Area(0.14f, 0.31f, 0.86f, 0.52f));
  GameObject* content = Node(scene, popup, "content", Area(0.12f, 0.53f, 0.88f, 0.7f));
  PlainLabel(scene, content, "Text", RectTransform::Stretch(), kBodySize, TextAnchor::UpperLeft);
  // Built with an empty caption and no listener; both have to be set before the button is of use.
  TextButton(scene, popup, "Button", Area(0.22f, 0.71f, 0.78f, 0.77f), "", false);
  TextButton(scene, popup, "CloseButton", Area(0.3f, 0.79f, 0.7f, 0.85f), kCloseText, true)
      ->onClick.AddListener([&notice] { notice.CloseNoticePopup(); });
  return popup;
}

GameObject* BuildEventView(Scene& scene, GameObject* canvas, BackEndEvent& event) {
  using namespace ViewKit;
  GameObject* popup =
      HeadedPopup(scene, canvas, "EventPop", Area(0.06f, 0.1f, 0.94f, 0.9f), kEventHeading);
  // The picture page and the content page fill the same area, so only one may be visible at a
  // time; the content page is hidden below and the picture page starts as the active one.
  GameObject* popUp = Node(scene, popup, "PopUpImageObject", Area(0.1f, 0.17f, 0.9f, 0.8f));
  Image* popUpImage = Picture(scene, popUp, "Image", Area(0, 0, 1, 0.92f));
  // Picture turned this off, but the button added to the image needs it to receive presses.
  popUpImage->raycastTarget = true;
  popUpImage->gameObject->AddComponent<Button>()->onClick.AddListener(
      [&event] { event.OnClickEventContent(); });
  Label(scene, popUp, "Hint", Area(0, 0.93f, 1, 1), kEventHint, kSmallSize);

  GameObject* content = Node(scene, popup, "ContentObject", Area(0.1f, 0.17f, 0.9f, 0.8f));
  PlainLabel(scene, content, "Title", Area(0, 0, 1, 0.08f), kTitleSize)->bold = true;
  Picture(scene, content, "Image", Area(0.05f, 0.1f, 0.95f, 0.52f));
  GameObject* text = Node(scene, content, "Content", Area(0.02f, 0.54f, 0.98f, 0.82f));
  PlainLabel(scene, text, "Text", RectTransform::Stretch(), kBodySize, TextAnchor::UpperLeft);
  Label(scene, content, "PeriodCaption", Area(0, 0.84f, 0.2f, 0.9f), kPeriodCaption, kSmallSize,
        TextAnchor::MiddleLeft, kRose);
  // Wrapping is off in both date labels, so a long date stays on its own line and does not run
  // into the one below.
  PlainLabel(scene, content, "StartDate", Area(0.2f, 0.84f, 1, 0.9f), kSmallSize,
             TextAnchor::MiddleLeft)
      ->wrap = false;
  Label(scene, content, "Dash", Area(0.12f, 0.9f, 0.2f, 0.96f), kPeriodDash, kSmallSize,
        TextAnchor::MiddleCenter);
  PlainLabel(scene, content, "EndDate", Area(0.2f, 0.9f, 1, 0.96f), kSmallSize,
             TextAnchor::MiddleLeft)
      ->wrap = false;
  content->SetActive(false);
  // The button belongs to the popup and not to a page, so it serves both pages.
  TextButton(scene, popup, "CloseButton", Area(0.3f, 0.83f, 0.7f, 0.9f), kCloseText, true)
      ->onClick.AddListener([&event] { event.CloseEventPopup(); });
  return popup;
}

GameObject* BuildAchievementBoardView(Scene& scene, GameObject* canvas) {
  using namespace ViewKit;
  GameObject* board = Popup(scene, canvas, "AchievementBoard", Area(0.05f, 0.06f, 0.95f, 0.94f));
  GameObject* panel = PanelOf(board);
  Label(scene, panel, "Title", Area(0, 0.02f, 1, 0.08f), kBoardTitle, kTitleSize);
  GameObject* content = ScrollingList(scene, panel, Area(0.05f, 0.1f, 0.95f, 0.88f), kRowSpacing);
  // Rows are made once, during the build, from the entries without repeated ids.
  for (const AchievementEntry& entry : BoardEntries()) BuildRow(scene, content, entry);
  // No listener is added here; kBoardCloseButtonPath leads to this button from the returned board.
  TextButton(scene, panel, "CloseButton", Area(0.3f, 0.9f, 0.7f, 0.97f), kCloseText, true);
  return board;
}
