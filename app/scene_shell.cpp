// The objects of the shell subsystem in the scene, and their links.
#include <array>

#include "app/scene_parts.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/sound_manager.h"

namespace {

// Clip names by index: the files in resources/sounds/.
constexpr std::array<const char*, 9> kMusicClips{"bgm_title",   "bgm_main",    "bgm_schedule",
                                                 "bgm_theme_0", "bgm_theme_1", "bgm_theme_2",
                                                 "bgm_theme_3", "bgm_theme_4", "bgm_theme_5"};
constexpr std::array<const char*, 14> kEffectClips{
    "1_button",      "2_close_01", "3_coin_01", "4_wind bell", "5_open door",
    "6_close door",  "7_wind",     "8_birds",   "9_effect",    "10_restaurant",
    "11_department", "12_effect",  "13_effect", "14_rain"};

template <class T>
T* AddManager(Scene& scene, const char* name) {
  return scene.Create(name, scene.Find("Managers"))->AddComponent<T>();
}

void BuildSoundManager(Scene& scene) {
  SoundManager* sound = AddManager<SoundManager>(scene, "SoundManager");
  for (const char* source : {"bgm", "voice", "effect"})
    scene.Create(source, sound->gameObject)->AddComponent<AudioSource>();
  AudioDevice& audio = *scene.platform().audio;
  for (const char* clip : kMusicClips) sound->background_soundD.push_back({audio.Clip(clip), clip});
  for (const char* clip : kEffectClips) sound->effect_soundD.push_back({audio.Clip(clip), clip});
}

}  // namespace

void BuildShellScene(Scene& scene) {
  AddManager<FadeManager>(scene, "FadeManager");
  AddManager<ButtonManager>(scene, "ButtonManager");
  BuildSoundManager(scene);
}

void LinkShellScene(Scene& scene) {
  auto* fadeM = scene.FindComponent<FadeManager>();
  fadeM->fadeImage = scene.Find("Canvas/FadeImage")->GetComponent<Image>();
  scene.FindComponent<ButtonManager>()->fadeM = fadeM;
}
