// Taps, hit testing, sliders, scroll views and input fields.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "tests/support/temp_folder.h"

namespace {

// These tests build a small scene under a full-screen canvas, put pointer, wheel or key input into
// the scene's input object and run a frame to have it handled. They then check the rectangles,
// values and listener calls that result. The screen is 720 by 1280 with y growing downwards, so
// {360, 640} is its centre, and the expected numbers follow from that.
struct UiTest : ::testing::Test {
  TestScene t;
  GameObject* canvas = nullptr;
  void SetUp() override {
    canvas = t.scene.Create("Canvas");
    canvas->transform = RectTransform::Stretch();
  }
  // The Image is what makes the panel a target for taps, even with no handler on it; the overlay
  // test relies on this.
  GameObject* Panel(const char* name, GameObject* parent, RectTransform rect) {
    GameObject* o = t.scene.Create(name, parent);
    o->transform = rect;
    o->AddComponent<Image>();
    return o;
  }
  // The listener keeps the pointer, so the counter must outlive every tap that can reach the
  // button.
  Button* ButtonAt(const char* name, GameObject* parent, RectTransform rect, int* clicks) {
    GameObject* o = Panel(name, parent, rect);
    Button* b = o->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  void TapAt(Vec2 p) {
    t.scene.input().Tap(p);
    t.Frames(1);
  }
};

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndScale) {
  GameObject* box = Panel("Box", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 100}, {200, 80}));
  // The box's centre is 100 below the canvas centre, at (360, 740); taking off half of 200 by 80
  // gives the corner (260, 700).
  EXPECT_EQ(ComputeWorldRect(box), (RectF{260, 700, 200, 80}));
  GameObject* inset = Panel("Inset", box, RectTransform::Stretch(10, 10, 10, 10));
  EXPECT_EQ(ComputeWorldRect(inset), (RectF{270, 710, 180, 60}));
  box->transform.localScale = {2, 2};
  // Scaling works about the pivot, here the centre, which stays at (360, 740): 360 - 200 = 160 and
  // 740 - 80 = 660.
  EXPECT_EQ(ComputeWorldRect(box), (RectF{160, 660, 400, 160}));
}

TEST_F(UiTest, TapGoesToTopmostTargetAndOnlyClicksTheButtonItHits) {
  int under = 0, over = 0;
  ButtonAt("Under", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {300, 300}), &under);
  Button* top =
      ButtonAt("Over", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {100, 100}), &over);
  // Both buttons cover this point; the one created later lies on top.
  TapAt({360, 640});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  TapAt({230, 520});  // only the lower button there
  EXPECT_EQ(under, 1);
  top->interactable = false;  // a disabled button still takes the tap, and nothing clicks
  TapAt({360, 640});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(UiTest, AFullScreenOverlaySwallowsTapsWhileEnabled) {
  int clicks = 0;
  ButtonAt("B", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {300, 300}), &clicks);
  Image* overlay = Panel("Overlay", canvas, RectTransform::Stretch())->GetComponent<Image>();
  // Fully transparent, yet it still takes the tap: only enabled decides that, not alpha.
  overlay->color = Color{0, 0, 0, 0};
  TapAt({360, 640});
  EXPECT_EQ(clicks, 0);
  overlay->enabled = false;
  TapAt({360, 640});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ChildLabelsAndImagesInsideAButtonStillClickIt) {
  int clicks = 0;
  Button* b = ButtonAt("B", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {300, 120}), &clicks);
  Panel("Icon", b->gameObject, RectTransform::Box({0, 0.5f}, {20, 0}, {60, 60}));
  // The button's left edge is at 210, so this lands 20 inside it, on the icon. The icon has no
  // click handler, and the button above it in the tree must get the click.
  TapAt({230, 640});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, SliderHandlersRunOnlyWhenTheValueChanges) {
  GameObject* o = t.scene.Create("S", canvas);
  o->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 60});
  Slider* s = o->AddComponent<Slider>();
  int changes = 0;
  s->onValueChanged.AddListener([&](float) { ++changes; });
  TapAt({160 + 300, 640});
  // The slider spans x 160 to 560, so a tap at 460 gives 300 / 400 = 0.75.
  EXPECT_NEAR(s->value(), 0.75f, 1e-4);
  EXPECT_EQ(changes, 1);
  s->SetValue(0.75f);
  EXPECT_EQ(changes, 1);
  s->SetValueWithoutNotify(0.2f);
  EXPECT_EQ(changes, 1);
}

TEST_F(UiTest, ScrollViewDragMovesContentWithinBoundsAndDoesNotClick) {
  GameObject* view = Panel("View", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 400}));
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = t.scene.Create("Content", view);
  content->transform = RectTransform::Box({0.5f, 0}, {0, 0}, {400, 1000});
  // With the pivot on the top edge, anchoredPosition.y is 0 at the top and goes negative by the
  // distance scrolled.
  content->transform.pivot = {0.5f, 0};
  scroll->content = content;
  int clicks = 0;
  ButtonAt("Row", content, RectTransform::Box({0.5f, 0}, {0, 0}, {400, 100}), &clicks);
  auto& in = t.scene.input();
  // The press lands on the row, which spans y 440 to 540. The row moves up with the pointer, so
  // the release is still over it, and only the drag keeps it from counting as a click.
  in.pointer.push_back({PointerPhase::Down, {360, 460}});
  in.pointer.push_back({PointerPhase::Move, {360, 300}});
  in.pointer.push_back({PointerPhase::Up, {360, 300}});
  t.Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, -160);
  // Vertically 0 is the bottom and 1 the top. The content can move 1000 - 400 = 600, which is also
  // where the next ScrollBy must stop.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, -600);  // the last row is in view
  scroll->ScrollBy({0, -500});
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, -600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// A drag of the view moves its scrollbar as a drag of the bar would: the bar's listeners hear of
// it once, and not at all when the view is already at its end.
TEST_F(UiTest, ADragOfAScrollViewTellsItsScrollbarsListeners) {
  GameObject* view = Panel("View", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 400}));
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = t.scene.Create("Content", view);
  content->transform = RectTransform::Box({0.5f, 0}, {0, 0}, {400, 1200});
  content->transform.pivot = {0.5f, 0};
  scroll->content = content;
  scroll->verticalScrollbar = t.scene.Create("Bar", canvas)->AddComponent<Scrollbar>();
  std::vector<float> told;
  scroll->verticalScrollbar->onValueChanged.AddListener([&](float v) { told.push_back(v); });
  scroll->ScrollBy({0, -200});
  // The content can move 1200 - 400 = 800, so 200 down from the top leaves 1 - 200 / 800 = 0.75.
  EXPECT_EQ(told, std::vector<float>{0.75f});
  // Only 200 is left to the top; the rest of the 300 is dropped and the bar is told 1.
  scroll->ScrollBy({0, 300});
  EXPECT_EQ(told, (std::vector<float>{0.75f, 1.0f})) << "back at the top";
  scroll->ScrollBy({0, 100});
  EXPECT_EQ(told.size(), 2u) << "nothing moved";
}

// A view that scrolls only sideways: a drag and the wheel move it left and right within its
// content, its position is told as 0 (left edge) to 1 (right edge) and set the same way.
TEST_F(UiTest, ASidewaysScrollViewStaysWithinItsContentAndTellsItsPosition) {
  GameObject* view = Panel("View", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 200}));
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->horizontal = true;
  GameObject* content = t.scene.Create("Content", view);
  content->transform = RectTransform::Box({0, 0}, {0, 0}, {1000, 200});
  scroll->content = content;
  std::vector<float> told;
  scroll->onHorizontalChanged.AddListener([&](float v) { told.push_back(v); });
  auto& in = t.scene.input();
  in.pointer.push_back({PointerPhase::Down, {500, 640}});
  in.pointer.push_back({PointerPhase::Move, {200, 640}});
  in.pointer.push_back({PointerPhase::Up, {200, 640}});
  t.Frames(1);
  // The pointer went 300 to the left, half of the 1000 - 400 = 600 the content can move, hence 0.5
  // below.
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -300);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  scroll->ScrollBy({-900, 0});
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -600) << "the right edge in view";
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
  scroll->ScrollBy({0, 300});
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.y, 0) << "never up or down";
  in.wheel = 1;
  // The wheel needs a position over the view to reach it.
  in.wheelPosition = {360, 640};
  t.Frames(1);
  // A positive wheel step moves back towards the left edge. The sum holds while wheelStep is at
  // most 600; beyond that the content would stop at 0.
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -600 + scroll->wheelStep);
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->transform.anchoredPosition.x, -150);
  // Out of range on purpose: the position is clamped to 1.
  scroll->SetHorizontalNormalizedPosition(3);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
  // Must be an ASSERT, since back() on an empty vector is undefined.
  ASSERT_FALSE(told.empty());
  EXPECT_FLOAT_EQ(told.back(), 1);
}

TEST_F(UiTest, InputFieldTakesTypingWhenFocusedAndEndsEditOnEnter) {
  GameObject* o = Panel("Name", canvas, RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 80}));
  InputField* field = o->AddComponent<InputField>();
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  t.scene.input().typedText = "무시";  // nothing focused yet
  t.Frames(1);
  // Typing without focus is dropped, not held back: it does not appear after the tap either.
  EXPECT_EQ(field->text, "");
  TapAt({360, 640});
  EXPECT_TRUE(field->isFocused());
  t.scene.input().typedText = "설화와친구";
  t.Frames(1);
  EXPECT_EQ(field->text, "설화와친");  // cut to four characters, not four bytes
  // Both arrive in one frame, and the backspace has to be applied before Enter ends the edit, or
  // the listener would get four syllables. It removes a whole syllable, which is three bytes in
  // UTF-8.
  t.scene.input().backspaces = 1;
  t.scene.input().enter = true;
  t.Frames(1);
  EXPECT_EQ(ended, "설화와");
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
