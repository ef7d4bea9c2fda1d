// The ending window (illustration and script, or a character ending's name on black) and the
// four pages of the result table.
#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/ending_manager.h"
#include "shell/shell_views.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

constexpr const char* kThanks = "꽃과 함께한 4년, 수고 많았어요.\n플레이해 주셔서 고마워요!";

// Row i shows the value at index i in EndingManager::FillStatusPage, strength first and GetSick
// last, so both lists must be reordered together.
constexpr std::array<const char*, EndingManager::kResultStatusRows> kStatusCaptions{
    "체력", "멘탈", "손재주", "말재주", "매력", "감수성", "인기", "피로도"};

// The click handlers hold e by reference, so the manager must outlive the buttons. Speaker, line
// and ending name start empty and are filled by OpenEndingWindow and OnClickEndingDialougeButton.
void BuildEndingWindow(Scene& scene, GameObject* canvas, EndingManager& e) {
  Image* window =
      Panel(scene, canvas, "EndingWindow", RectTransform::Stretch(), Color{0, 0, 0, 1}, 0);
  e.endingWindow = window->gameObject;
  // The window itself is a button that opens the result table. It is the way on for the character
  // endings, whose dialogue box is hidden.
  window->gameObject->AddComponent<Button>()->onClick.AddListener(
      [&e] { e.OnClickEndingWindow(); });
  for (int i = 0; i < kScriptedEndingCount; ++i)
    e.endingIllustSprite[i] = fmt::format("ending_illust_{}", i);
  e.endingIllust =
      Panel(scene, window->gameObject, "EndingIllust", RectTransform::Stretch(), kWhite, 0);
  // The illustration covers the window, so it must not take the taps meant for the button behind
  // it.
  e.endingIllust->raycastTarget = false;
  e.endingIllust->preserveAspect = true;
  e.endingPopupText = Label(scene, window->gameObject, "EndingPopupText",
                            RectTransform::Box({0.5f, 0.5f}, {0, 0}, {640, 120}), "", 56,
                            TextAnchor::MiddleCenter, kWhite);
  e.endingPopupText->bold = true;

  Image* box = Panel(scene, window->gameObject, "EndingDialougeButton",
                     RectTransform::Box({0.5f, 1}, {0, -40}, {660, 320}), kCream, kRadius);
  e.endingDialougeButton = box->gameObject->AddComponent<Button>();
  e.endingDialougeButton->onClick.AddListener([&e] { e.OnClickEndingDialougeButton(); });
  // Speaker has to be created before Line: OnClickEndingDialougeButton writes label 0 as the
  // speaker and label 1 as the text. The hint comes third, so it keeps its own wording.
  Text* speaker =
      Label(scene, box->gameObject, "Speaker", RectTransform::Box({0, 0}, {40, 24}, {400, 50}), "",
            kBodySize, TextAnchor::MiddleLeft, Color::Rgb(0xB05A6E));
  speaker->bold = true;
  speaker->richText = false;  // the heroine's name is the player's own text
  Label(scene, box->gameObject, "Line", RectTransform::Stretch(kMargin, 84, kMargin, 56), "", 30,
        TextAnchor::UpperLeft)
      ->lineSpacing = 1.3f;
  Label(scene, box->gameObject, "TapHint", RectTransform::Box({1, 1}, {-30, -16}, {300, 36}),
        "터치해서 계속", 22, TextAnchor::MiddleRight, kRose);
  // IsEndingShown reads the active flag, so a window left on here would make InitEndingWindow
  // ignore the first ending.
  window->gameObject->SetActive(false);
}

GameObject* Page(Scene& scene, GameObject* parent, int index) {
  GameObject* page = Node(scene, parent, fmt::format("resultObj{}", index), Area(0, 0, 1, 1));
  // InitResultTable later turns on just the page that matches its index, so the pages can share
  // the same area.
  page->SetActive(false);
  return page;
}

// Caption on the left, value (one or more lines) on the right, as labels 2k and 2k + 1.
void Pair(Scene& scene, GameObject* page, const char* caption, float y, float height) {
  // For the pair with k = 1 the caption is label 2 and the value label 3. Font size and line
  // spacing are the same on both sides, which keeps the lines of a multi-line pair level.
  Label(scene, page, "Caption", RectTransform::Box({0, 0}, {40, y}, {300, height}), caption,
        kBodySize, TextAnchor::UpperLeft)
      ->lineSpacing = 1.25f;
  Label(scene, page, "Value", RectTransform::Box({1, 0}, {-40, y}, {260, height}), "", kBodySize,
        TextAnchor::UpperRight)
      ->lineSpacing = 1.25f;
}

void BuildStatusPage(Scene& scene, GameObject* body, EndingManager& e) {
  GameObject* page = Page(scene, body, 0);
  e.resultObj[0] = page;
  for (int i = 0; i < EndingManager::kResultStatusRows; ++i) {
    // Rows are 64 high and start 74 apart: the last one starts at 20 + 74 * 7 = 538 and ends at
    // 602, within the card's body of 760 - 2 * 20 = 720.
    GameObject* row = Node(scene, page, fmt::format("Status{}", i),
                           RectTransform::Box({0, 0}, {30, 20 + 74.0f * i}, {560, 64}));
    e.statusObj_resultObj0[i] = row;
    Label(scene, row, "Caption", RectTransform::Box({0, 0.5f}, {10, 0}, {150, 50}),
          kStatusCaptions[i], kBodySize, TextAnchor::MiddleLeft);
    Label(scene, row, "Value", RectTransform::Box({1, 0.5f}, {0, 0}, {100, 50}), "", kBodySize,
          TextAnchor::MiddleRight)
        ->bold = true;
    Slider* slider =
        SliderBar(scene, row, "Slider", RectTransform::Box({0, 0.5f}, {160, 0}, {290, 26}));
    slider->fillColor = i == EndingManager::kResultStatusRows - 1 ? kRose : kSage;
  }
}

// The six pairs make labels 0 to 11, and FillJobPage writes the odd ones: 1 and 3 for jobs, 5 and
// 7 for lessons, 9 for income and 11 for expenses. A pair inserted here shifts the numbers of
// those after it.
void BuildJobPage(Scene& scene, GameObject* body, EndingManager& e) {
  GameObject* page = Page(scene, body, 1);
  e.resultObj[1] = page;
  Pair(scene, page, "아르바이트", 20, 44);
  Pair(scene, page, "  실패\n  성공\n  대성공", 70, 130);
  Pair(scene, page, "수업", 220, 44);
  Pair(scene, page, "  실패\n  성공\n  대성공", 270, 130);
  Pair(scene, page, "총 수입", 430, 44);
  Pair(scene, page, "총 지출", 490, 44);
}

void BuildShopPage(Scene& scene, GameObject* body, EndingManager& e) {
  GameObject* page = Page(scene, body, 2);
  e.resultObj[2] = page;
  // The labels number 0 to 5 in creation order. FillShopPage writes 1 and 2 for the shops, 4 and 5
  // for the feelings, and leaves the captions at 0 and 3.
  Label(scene, page, "ShopCaption", RectTransform::Box({0, 0}, {40, 20}, {500, 44}),
        "근무한 가게 (근무 횟수)", kBodySize, TextAnchor::MiddleLeft)
      ->bold = true;
  // Names and counts are two separate labels whose rows meet only by their line breaks, so both
  // need the same top, font size and spacing.
  Label(scene, page, "ShopNames", RectTransform::Box({0, 0}, {70, 74}, {300, 170}), "", kBodySize,
        TextAnchor::UpperLeft)
      ->lineSpacing = 1.1f;
  Label(scene, page, "ShopCounts", RectTransform::Box({1, 0}, {-40, 74}, {200, 170}), "", kBodySize,
        TextAnchor::UpperRight)
      ->lineSpacing = 1.1f;
  Label(scene, page, "FeelingCaption", RectTransform::Box({0, 0}, {40, 270}, {500, 44}), "호감도",
        kBodySize, TextAnchor::MiddleLeft)
      ->bold = true;
  Label(scene, page, "FeelingNames", RectTransform::Box({0, 0}, {70, 324}, {300, 250}), "",
        kBodySize, TextAnchor::UpperLeft)
      ->lineSpacing = 1.1f;
  Label(scene, page, "FeelingValues", RectTransform::Box({1, 0}, {-40, 324}, {200, 250}), "",
        kBodySize, TextAnchor::UpperRight)
      ->lineSpacing = 1.1f;
}

void BuildEndingPage(Scene& scene, GameObject* body, EndingManager& e) {
  GameObject* page = Page(scene, body, 3);
  e.resultObj[3] = page;
  Flower(scene, page, {320, 140}, 56, kBlush, kRose);
  e.endingNum_resultObj3 =
      Label(scene, page, "EndingNum", RectTransform::Box({0.5f, 0}, {0, 260}, {560, 60}), "", 36,
            TextAnchor::MiddleCenter, Color::Rgb(0xB05A6E));
  e.endingName_resultObj3 =
      Label(scene, page, "EndingName", RectTransform::Box({0.5f, 0}, {0, 340}, {560, 90}), "", 56);
  e.endingName_resultObj3->bold = true;
  Label(scene, page, "Thanks", RectTransform::Box({0.5f, 0}, {0, 470}, {560, 120}), kThanks, 28)
      ->lineSpacing = 1.3f;
}

void BuildResultTable(Scene& scene, GameObject* canvas, EndingManager& e) {
  Image* table = Panel(scene, canvas, "EndingResultTable", RectTransform::Stretch(), kBlush, 0);
  e.endingResultTable = table->gameObject;
  Label(scene, table->gameObject, "Title", RectTransform::Box({0.5f, 0}, {0, 70}, {600, 70}),
        "나의 4년", 44)
      ->bold = true;
  e.playerNameText = Label(scene, table->gameObject, "PlayerName",
                           RectTransform::Box({0.5f, 0}, {0, 150}, {600, 50}), "", 32);
  e.playerNameText->richText = false;  // the player's own text, never markup
  Image* card = Panel(scene, table->gameObject, "Card",
                      RectTransform::Box({0.5f, 0}, {0, 230}, {640, 760}), kCream, kRadius);
  card->raycastTarget = false;
  GameObject* body = Node(scene, card->gameObject, "Body", RectTransform::Stretch(0, 20, 0, 20));
  // The index at which each builder stores its page in resultObj is the page number that
  // InitResultTable switches on.
  BuildStatusPage(scene, body, e);
  BuildJobPage(scene, body, e);
  BuildShopPage(scene, body, e);
  BuildEndingPage(scene, body, e);
  // InitResultTable hides this button on page 0 and the next button on page 3. The title button
  // below stays on every page, so no pointer to it is kept.
  e.pastButton_Result =
      TextButton(scene, table->gameObject, "PastButton",
                 RectTransform::Box({0, 1}, {40, -150}, {200, 90}), "이전", false);
  e.pastButton_Result->onClick.AddListener([&e] { e.OnClickPasttButton(); });
  e.nextButton_Result =
      TextButton(scene, table->gameObject, "NextButton",
                 RectTransform::Box({1, 1}, {-40, -150}, {200, 90}), "다음", false);
  e.nextButton_Result->onClick.AddListener([&e] { e.OnClickNextButton(); });
  TextButton(scene, table->gameObject, "TitleButton",
             RectTransform::Box({0.5f, 1}, {0, -40}, {400, 90}), "타이틀로 돌아가기", true)
      ->onClick.AddListener([&e] { e.OnClickGotToTitle(); });
  table->gameObject->SetActive(false);
}

}  // namespace

void BuildEndingView(Scene& scene, EndingManager& e) {
  GameObject* canvas = scene.Find("Canvas");
  BuildEndingWindow(scene, canvas, e);
  BuildResultTable(scene, canvas, e);
}
