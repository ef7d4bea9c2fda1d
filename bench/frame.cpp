// An engine bench: one frame (update and off-screen render at 720x1280) of a synthetic busy
// screen of about 100 UI objects, panels, buttons and Korean labels, some of which change every
// frame as the money and the heroine's numbers do. It measures the engine's passes alone; the
// screens a player sees are measured by bench_screens.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "tests/support/temp_folder.h"

namespace {

void BuildBusyScreen(Scene& scene, std::vector<Text*>& changing) {
  GameObject* canvas = scene.Create("Canvas");
  canvas->transform = RectTransform::Stretch();
  canvas->AddComponent<Image>()->color = Color::Rgb(0xfff8f0);
  const char* labels[] = {"체력", "멘탈", "손재주", "말재주", "매력", "감수성", "인기", "피로도"};
  for (int row = 0; row < 12; ++row) {
    GameObject* panel = scene.Create("Row" + std::to_string(row), canvas);
    panel->transform = RectTransform::Box({0.5f, 0}, {0, 60.0f + row * 96}, {660, 84});
    auto* image = panel->AddComponent<Image>();
    image->color = Color::Rgb(row % 2 ? 0xf4c2c2 : 0xb5c9a8);
    image->cornerRadius = 18;
    panel->AddComponent<Button>();
    GameObject* name = scene.Create("Name", panel);
    name->transform = RectTransform::Stretch(24, 0, 300, 0);
    auto* t = name->AddComponent<Text>();
    t->text = std::string(labels[row % 8]) + " 수업";
    t->alignment = TextAnchor::MiddleLeft;
    GameObject* value = scene.Create("Value", panel);
    value->transform = RectTransform::Stretch(380, 0, 24, 0);
    auto* v = value->AddComponent<Text>();
    v->alignment = TextAnchor::MiddleRight;
    v->text = "0";
    changing.push_back(v);
    for (int icon = 0; icon < 5; ++icon) {
      GameObject* i = scene.Create("Icon", panel);
      i->transform = RectTransform::Box({0.5f, 0.5f}, {-40.0f + icon * 34, 0}, {28, 28});
      i->AddComponent<Image>()->sprite = "icon_star";
    }
  }
}

void BM_BusyScreenFrame(benchmark::State& state) {
  TestScene t;
  std::vector<Text*> changing;
  BuildBusyScreen(t.scene, changing);
  t.scene.AwakeAll();
  auto renderer = Renderer::CreateOffscreen(t.platform.resources, t.platform.text);
  if (!renderer) {
    state.SkipWithError(renderer.error().message.c_str());
    return;
  }
  int64_t money = 500000;
  for (auto _ : state) {
    money += 1250;
    changing[static_cast<size_t>(money / 1250) % changing.size()]->text =
        std::to_string(money) + "원";
    t.scene.Frame(1.0 / 60.0);
    RenderScene(t.scene, **renderer);
  }
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
