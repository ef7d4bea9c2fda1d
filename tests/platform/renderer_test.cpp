// Off-screen rendering at 720x1280: Korean text, placeholders for missing sprites, sprite files,
// rounded corners, clipping and letterbox, checked on the saved PNG.
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/resources.h"
#include "tests/support/temp_folder.h"
#include "ui/fonts.h"

namespace fs = std::filesystem;

namespace {

constexpr Color kCream = Color::Rgb(0xfff8f0);

// A saved frame loaded back, with pixel access in canvas units (1 unit = 1 pixel here).
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded != nullptr) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  uint32_t At(int x, int y) const {
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
  }
  // Pixels of the rectangle that are not `rgb`.
  int CountOther(SDL_Rect r, uint32_t rgb) const {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += At(x, y) != rgb;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const FontFamily& family : ViewKit::GameFonts()) text.AddFamily(family);
    fs::create_directories(folder.path() / "sprites");
    auto made = Renderer::CreateOffscreen(resources, text);
    ASSERT_TRUE(made) << made.error().message;
    renderer = std::move(*made);
  }
  Picture Save(const char* name) {
    fs::path file = folder.path() / name;
    auto saved = renderer->SavePng(file);
    EXPECT_TRUE(saved) << saved.error().message;
    return Picture(file);
  }
  // A solid sprite file of the given size and colour.
  void PutSprite(const char* name, int w, int h, uint32_t rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff000000 | rgb);
    ASSERT_EQ(IMG_SavePNG(s, (folder.path() / "sprites" / (std::string(name) + ".png")).c_str()),
              0);
    SDL_FreeSurface(s);
  }

  TempFolder folder;
  Resources resources{folder.path()};
  TextEngine text;
  std::unique_ptr<Renderer> renderer;
  const uint32_t cream = 0xfff8f0;
};

TEST_F(RendererTest, KoreanTextIsDrawnInsideItsBox) {
  renderer->BeginFrame(kCream);
  TextStyle title;
  title.size = 48;
  title.alignment = TextAnchor::MiddleCenter;
  RectF titleBox{60, 200, 600, 120};
  renderer->DrawText(titleBox, "설화의 꽃집 일기", title);
  TextStyle body;
  RectF bodyBox{60, 400, 600, 60};
  renderer->DrawText(bodyBox, "플로르가 부족합니다.", body);
  renderer->EndFrame();
  Picture p = Save("korean.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 720);
  EXPECT_EQ(p.height(), 1280);
  EXPECT_GT(p.CountOther({60, 200, 600, 120}, cream), 1500);
  EXPECT_GT(p.CountOther({60, 400, 600, 60}, cream), 800);
  // Centred: the title leaves the box's left edge clear; the body starts at its left edge.
  EXPECT_EQ(p.CountOther({60, 200, 80, 120}, cream), 0);
  EXPECT_GT(p.CountOther({60, 400, 60, 60}, cream), 0);
  EXPECT_EQ(p.CountOther({0, 0, 720, 190}, cream), 0);
  EXPECT_EQ(p.CountOther({0, 470, 720, 810}, cream), 0);
  std::error_code ec;
  fs::copy_file(folder.path() / "korean.png", "/tmp/korean.png",
                fs::copy_options::overwrite_existing, ec);
}

TEST_F(RendererTest, MissingSpriteDrawsANamedPlaceholder) {
  renderer->BeginFrame(kCream);
  renderer->DrawSprite({100, 100, 300, 120}, "btn_schedule", {1, 1, 1, 1});
  renderer->DrawSprite({100, 300, 300, 120}, "", Color::Rgb(0x112233));
  renderer->EndFrame();
  Picture p = Save("placeholder.png");
  ASSERT_TRUE(p.ok());
  EXPECT_GT(p.CountOther({120, 120, 260, 80}, cream), 260 * 80 * 9 / 10);
  // The name is written on it: the panel is not one flat colour.
  uint32_t panel = p.At(110, 160);
  EXPECT_GT(p.CountOther({110, 110, 280, 100}, panel), 50);
  EXPECT_EQ(p.CountOther({0, 0, 720, 95}, cream), 0);
  // An empty name is a plain panel of the tint.
  EXPECT_EQ(p.CountOther({100, 300, 300, 120}, 0x112233), 0);
}

TEST_F(RendererTest, SpriteFileIsDrawnTintedAndKnowsItsSize) {
  PutSprite("icon_red", 40, 20, 0xff0000);
  EXPECT_EQ(renderer->SpriteSize("icon_red"), (Vec2{40, 20}));
  EXPECT_EQ(renderer->SpriteSize("icon_none"), std::nullopt);
  renderer->BeginFrame(kCream);
  renderer->DrawSprite({0, 0, 200, 200}, "icon_red", {1, 1, 1, 1}, 0, true);
  renderer->DrawSprite({300, 0, 100, 100}, "icon_red", {1, 0, 0, 0.5f});
  renderer->EndFrame();
  Picture p = Save("sprite.png");
  ASSERT_TRUE(p.ok());
  // Kept in proportion: 200x100, centred vertically.
  EXPECT_EQ(p.CountOther({0, 50, 200, 100}, 0xff0000), 0);
  EXPECT_EQ(p.CountOther({0, 0, 200, 49}, cream), 0);
  EXPECT_EQ(p.CountOther({0, 151, 200, 49}, cream), 0);
  // Half-transparent red over cream.
  uint32_t mixed = p.At(350, 50);
  EXPECT_NEAR(static_cast<int>(mixed >> 16), 0xff, 2);
  EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xff), 0xf8 / 2, 3);
}

TEST_F(RendererTest, SvgSpriteIsDrawnAtItsOwnSize) {
  std::ofstream(folder.path() / "sprites" / "icon_leaf.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10">)"
      << R"(<rect width="30" height="10" fill="#00ff00"/></svg>)";
  EXPECT_EQ(renderer->SpriteSize("icon_leaf"), (Vec2{30, 10}));
  renderer->BeginFrame(kCream);
  renderer->DrawSprite({0, 0, 300, 100}, "icon_leaf", {1, 1, 1, 1});
  renderer->EndFrame();
  Picture p = Save("svg.png");
  EXPECT_EQ(p.CountOther({10, 10, 280, 80}, 0x00ff00), 0);
}

// Pictures are scaled once to each size they are drawn at and kept: every size, and rounded
// corners at the picture's own size, still look as drawn.
TEST_F(RendererTest, ASpriteAtSeveralSizesAndWithRoundedCornersIsDrawnAsAsked) {
  PutSprite("card_red", 200, 200, 0xff0000);
  for (int frame = 0; frame < 2; ++frame) {  // the second frame from the kept copies
    renderer->BeginFrame(kCream);
    renderer->DrawSprite({0, 0, 200, 200}, "card_red", {1, 1, 1, 1}, 40);
    renderer->DrawSprite({300, 0, 300, 150}, "card_red", {1, 1, 1, 1});
    renderer->DrawSprite({300, 200, 100, 100}, "card_red", {1, 1, 1, 1});
    renderer->EndFrame();
    Picture p = Save("sizes.png");
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.At(2, 2), cream) << frame;
    EXPECT_EQ(p.At(197, 197), cream) << frame;
    EXPECT_EQ(p.CountOther({40, 0, 120, 200}, 0xff0000), 0) << frame;
    EXPECT_EQ(p.CountOther({300, 0, 300, 150}, 0xff0000), 0) << frame;
    EXPECT_EQ(p.CountOther({300, 150, 300, 50}, cream), 0) << frame;
    EXPECT_EQ(p.CountOther({300, 200, 100, 100}, 0xff0000), 0) << frame;
    EXPECT_EQ(p.CountOther({400, 200, 200, 100}, cream), 0) << frame;
  }
}

TEST_F(RendererTest, RoundedCornersClipsAndNesting) {
  renderer->BeginFrame(kCream);
  renderer->FillRect({100, 100, 200, 200}, Color::Rgb(0x000000), 40);
  renderer->PushClip({400, 100, 200, 200});
  renderer->PushClip({500, 0, 300, 150});  // intersects to 500..600 x 100..150
  renderer->FillRect({0, 0, 720, 1280}, Color::Rgb(0x0000ff));
  renderer->PopClip();
  renderer->FillRect({350, 250, 100, 100}, Color::Rgb(0x00ff00));  // only 400..450 x 250..300
  renderer->PopClip();
  renderer->EndFrame();
  Picture p = Save("shapes.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.At(102, 102), cream);
  EXPECT_EQ(p.At(200, 200), 0x000000u);
  EXPECT_EQ(p.At(200, 101), 0x000000u);
  EXPECT_EQ(p.CountOther({500, 100, 100, 50}, 0x0000ff), 0);
  EXPECT_EQ(p.CountOther({400, 100, 100, 50}, cream), 0);
  EXPECT_EQ(p.CountOther({500, 150, 100, 100}, cream), 0);
  EXPECT_EQ(p.CountOther({400, 250, 50, 50}, 0x00ff00), 0);
  EXPECT_EQ(p.CountOther({340, 300, 120, 60}, cream), 0);
}

TEST_F(RendererTest, TranslucentPanelsBlendOverWhatIsBelow) {
  renderer->BeginFrame(kCream);
  renderer->FillRect({0, 0, 720, 1280}, Color::Rgb(0x000000, 0.5f));  // a dimming blocker
  renderer->FillRect({100, 100, 101, 50}, Color::Rgb(0xffffff, 0.5f), 20);
  renderer->EndFrame();
  Picture p = Save("translucent.png");
  auto channel = [&](int x, int y, int shift) {
    return static_cast<int>((p.At(x, y) >> shift) & 0xff);
  };
  EXPECT_NEAR(channel(10, 10, 16), 0xff / 2, 1);
  EXPECT_NEAR(channel(10, 10, 8), 0xf8 / 2, 1);
  EXPECT_NEAR(channel(10, 10, 0), 0xf0 / 2, 1);
  // Every pixel of an odd-width row blends the same, whether four at a time or alone.
  for (int x = 121; x < 180; ++x) ASSERT_EQ(p.At(x, 125), p.At(150, 125)) << x;
  EXPECT_NEAR(channel(150, 125, 16), (0xff / 2 + 0xff) / 2, 1);
  // The soft rim of a rounded corner lies between the panel and what is below.
  int rim = channel(102, 110, 16);  // about 0.6 inside the arc
  EXPECT_GT(rim, channel(10, 10, 16));
  EXPECT_LT(rim, channel(150, 125, 16));
}

TEST_F(RendererTest, EmptyClipHidesEverything) {
  renderer->BeginFrame(kCream);
  renderer->PushClip({0, 0, 100, 100});
  renderer->PushClip({200, 200, 100, 100});
  renderer->FillRect({0, 0, 720, 1280}, Color::Rgb(0x000000));
  renderer->DrawText({0, 0, 720, 100}, "보이지 않음", TextStyle{});
  renderer->PopClip();
  renderer->PopClip();
  renderer->EndFrame();
  Picture p = Save("empty-clip.png");
  EXPECT_EQ(p.CountOther({0, 0, 720, 1280}, cream), 0);
}

TEST(RendererLetterbox, WideTargetCentresTheCanvas) {
  TempFolder folder;
  Resources resources(folder.path());
  TextEngine text;
  auto made = Renderer::CreateOffscreen(resources, text, 1080, 1280);
  ASSERT_TRUE(made);
  Renderer& r = **made;
  EXPECT_EQ(r.WindowToCanvas({180, 0}), (Vec2{0, 0}));
  EXPECT_EQ(r.WindowToCanvas({540, 640}), (Vec2{360, 640}));
  EXPECT_FALSE(r.SavePng(folder.path() / "none.png")) << "no frame yet";
  r.BeginFrame(kCream);
  r.EndFrame();
  ASSERT_TRUE(r.SavePng(folder.path() / "wide.png"));
  Picture p(folder.path() / "wide.png");
  EXPECT_EQ(p.At(10, 640), 0x000000u);
  EXPECT_EQ(p.At(1070, 640), 0x000000u);
  EXPECT_EQ(p.At(540, 640), 0xfff8f0u);
}

}  // namespace
