// The drawing pass: what a frame lists and paints. Windows wholly hidden under an opaque
// full-screen one are left out, and the frame looks exactly as if they were not there; anything
// that lets them show (a soft corner, a translucent or dimmed cover, a cover that does not reach
// the edges) keeps them. A frame that would look as the one shown is not painted again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A window with a panel and a label, and a full-screen window with a card over it.
struct Screens {
  // Declared before renderer, so it is destroyed after it; the renderer is created over this
  // scene's resources and text engine.
  TestScene t;
  std::unique_ptr<Renderer> renderer;
  GameObject* canvas = nullptr;
  GameObject* below = nullptr;
  GameObject* cover = nullptr;

  Screens() {
    auto made = Renderer::CreateOffscreen(t.platform.resources, t.platform.text);
    EXPECT_TRUE(made) << made.error().message;
    if (made) renderer = std::move(*made);
    canvas = t.scene.Create("Canvas");
    canvas->transform = RectTransform::Stretch();
    below = Window("Below", Color::Rgb(0x3366aa));
    GameObject* label = t.scene.Create("Label", below);
    label->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 80});
    label->AddComponent<Text>()->text = "아래 창";
    cover = Window("Cover", Color::Rgb(0xfff8f0));
    GameObject* card = t.scene.Create("Card", cover);
    card->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {300, 300});
    card->AddComponent<Image>()->color = Color::Rgb(0xe8a0a8);
  }
  // Windows are siblings under the canvas and paint in creation order, so Cover, made second, lies
  // over Below.
  GameObject* Window(const char* name, Color color) {
    GameObject* w = t.scene.Create(name, canvas);
    w->transform = RectTransform::Stretch();
    w->AddComponent<Image>()->color = color;
    return w;
  }
  Image& CoverImage() { return *cover->GetComponent<Image>(); }
  // Looks at what was listed, not at pixels: a text painted over by a later command would still
  // count, which is how the tests tell leaving out from covering up.
  bool Lists(const DrawList& list, const std::string& text) {
    return std::ranges::any_of(list.commands, [&](const DrawCommand& c) {
      return c.kind == DrawCommand::Kind::kText && c.content == text;
    });
  }
  DrawList List() {
    // Layout comes first so that the list is built from current rectangles, including a transform
    // that a case has just changed.
    LayoutPass(t.scene);
    return BuildDrawList(t.scene, *renderer);
  }
  std::string Png(const char* name) {
    RenderScene(t.scene, *renderer);
    const fs::path file = t.folder.path() / name;
    EXPECT_TRUE(renderer->SavePng(file));
    return *Files::ReadAll(file);
  }
};

TEST(DrawPass, AnOpaqueFullScreenWindowHidesWhatIsUnderItAndChangesNoPixel) {
  Screens s;
  EXPECT_FALSE(s.Lists(s.List(), "아래 창"));
  const std::string covered = s.Png("covered.png");
  // With the lower window switched off, the frame shows what the cover alone looks like. Both
  // pictures come from the same renderer and are compared as whole PNG files, so one differing
  // pixel fails the test.
  s.below->SetActive(false);
  EXPECT_EQ(s.Png("alone.png"), covered);
}

TEST(DrawPass, ACoverThatLetsAnythingShowKeepsWhatIsUnderIt) {
  const struct {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each works on the
    // Screens it is handed.
    void (*change)(Screens&);
  } kCases[] = {
      {"translucent", [](Screens& f) { f.CoverImage().color.a = 0.9f; }},
      {"soft corners", [](Screens& f) { f.CoverImage().cornerRadius = 24; }},
      {"short of an edge",
       [](Screens& f) { f.cover->transform = RectTransform::Stretch(0, 0, 0, 1); }},
      {"a disabled button",
       [](Screens& f) { f.cover->AddComponent<Button>()->interactable = false; }},
      {"its picture switched off", [](Screens& f) { f.CoverImage().enabled = false; }},
  };
  for (const auto& c : kCases) {
    // A fresh scene for each case, so every change is judged alone. The smallest is a gap of one
    // unit at one edge, which already has to bring the label back into the list.
    Screens f;
    c.change(f);
    EXPECT_TRUE(f.Lists(f.List(), "아래 창")) << c.what;
  }
}

TEST(DrawPass, APanelUnderAnOpaqueOneIsLeftOutButATextOverItIsNot) {
  Screens s;
  GameObject* hidden = s.t.scene.Create("Hidden", s.cover);
  // Hidden reaches 50 units from the centre each way and Lid, created after it, reaches 100, so
  // Lid covers it entirely. OnCard also fits inside Lid but comes later, so it has to stay.
  hidden->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {100, 100});
  hidden->AddComponent<Image>()->color = Color::Rgb(0x112233);
  GameObject* lid = s.t.scene.Create("Lid", s.cover);
  lid->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {200, 200});
  lid->AddComponent<Image>()->color = Color::Rgb(0x445566);
  GameObject* text = s.t.scene.Create("OnCard", s.cover);
  text->transform = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {200, 60});
  text->AddComponent<Text>()->text = "카드 위";
  const DrawList list = s.List();
  EXPECT_TRUE(s.Lists(list, "카드 위"));
  // The colour identifies the panel: no other image in this scene uses 0x112233.
  EXPECT_TRUE(std::ranges::none_of(list.commands, [](const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::kFill && c.color == Color::Rgb(0x112233);
  }));
}

TEST(DrawPass, AFrameLikeTheOneShownIsNotPaintedAgain) {
  Screens s;
  Renderer& r = *s.renderer;
  EXPECT_TRUE(RenderSceneIfChanged(s.t.scene, r));
  EXPECT_FALSE(RenderSceneIfChanged(s.t.scene, r));
  // Child 0 of the cover is the card. Recolouring it changes the frame, so the next call paints
  // once and the one after finds nothing new.
  s.cover->GetChild(0)->GetComponent<Image>()->color = Color::Rgb(0x000000);
  EXPECT_TRUE(RenderSceneIfChanged(s.t.scene, r));
  EXPECT_FALSE(RenderSceneIfChanged(s.t.scene, r));
  // The scene is unchanged here; forgetting the shown frame is enough to make the next call paint.
  r.ForgetShownFrame();
  EXPECT_TRUE(RenderSceneIfChanged(s.t.scene, r));
}

}  // namespace
