// Music, effects, voices and volumes.
#include "shell/sound_manager.h"

#include <array>

#include "platform/audio.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/data_controller.h"

namespace {

// Plays music, effects and voices through three audio sources and keeps their volumes in the
// settings. Start finds the sources among the child objects and completes the voice list, so it
// has to run before sounds are played or InitSoundVolume is called. Callers pick clips by table
// index, while event scripts use names that are first turned into an index. Each slider setter
// stores its value under the key InitSoundVolume reads back.
struct EffectName {
  std::string_view name;
  int index;
};
// The names event scripts use for effects; indexes 8, 11 and 12 have none.
constexpr std::array<EffectName, 11> kEffectNames{{{"1_button", Effect::kButton},
                                                   {"2_close_01", Effect::kClose},
                                                   {"3_coin_01", Effect::kCoin},
                                                   {"4_wind bell", Effect::kWindBell},
                                                   {"5_open door", Effect::kOpenDoor},
                                                   {"6_close door", Effect::kCloseDoor},
                                                   {"7_wind", Effect::kWind},
                                                   {"8_birds", Effect::kBirds},
                                                   {"10_restaurant", Effect::kRestaurant},
                                                   {"11_department", Effect::kDepartment},
                                                   {"14_rain", Effect::kRain}}};

constexpr float kDefaultVolume = 0.5f;
// These keys name the stored values; renaming one makes InitSoundVolume miss the player's volume
// and fall back to 0.5.
constexpr const char* kBackgroundVolumeKey = "BackgroundVolume";
constexpr const char* kEffectVolumeKey = "EffectVolume";
constexpr const char* kVoiceVolumeKey = "VoiceVolume";

// The clip of a table entry, or null (logged) when the index is outside the table.
AudioClip* ClipAt(const std::vector<SoundData>& table, int index, const char* what) {
  // The index is tested before the cast size can matter, so a negative one is logged too and never
  // reaches the table.
  if (index < 0 || index >= static_cast<int>(table.size())) {
    Log::Warn(std::string(what) + " index out of range: " + std::to_string(index));
    return nullptr;
  }
  return table[index].audio;
}

void ShowPercent(Text* label, float volume) {
  // The cast cuts instead of rounding: 0.5 shows 50 and 0.999 shows 99.
  if (label != nullptr) label->text = std::to_string(static_cast<int>(volume * 100));
}

}  // namespace

// Matches the whole name, case included, and returns -1 for an unknown one.
int SoundManager::EffectIndexByName(std::string_view name) {
  for (const EffectName& e : kEffectNames)
    if (e.name == name) return e.index;
  return -1;
}

void SoundManager::Start() {
  // A missing child or one without an AudioSource gives null; the play and stop methods then do
  // nothing for that channel.
  auto sourceOf = [this](const char* child) -> AudioSource* {
    GameObject* o = gameObject->Find(child);
    return o != nullptr ? o->GetComponent<AudioSource>() : nullptr;
  };
  bgm_audio = sourceOf("bgm");
  voice_audio = sourceOf("voice");
  effect_audio = sourceOf("effect");
  Log::Info("dispatchCallVoice_JH.Count = " + std::to_string(dispatchCallVoice_JH.size()));
  // Appended at the end, so clips already in the list keep the indexes PlayVoiceSound uses.
  totalVoiceAudoiClip.insert(totalVoiceAudoiClip.end(), dispatchCallVoice_JH.begin(),
                             dispatchCallVoice_JH.end());
  Log::Info("totalVoiceAudoiClip.Count = " + std::to_string(totalVoiceAudoiClip.size()));
}

void SoundManager::PlayBackgroundSound(int _souneIndex) {
  AudioClip* clip = ClipAt(background_soundD, _souneIndex, "music");
  // Returning before the source is touched leaves the current music playing when the index is bad
  // or its entry has no clip.
  if (bgm_audio == nullptr || clip == nullptr) return;
  bgm_audio->loop = true;
  bgm_audio->clip = clip;
  bgm_audio->Play();
}

void SoundManager::StopBackgroundSound() {
  if (bgm_audio == nullptr) return;
  bgm_audio->loop = false;
  bgm_audio->Stop();
}

void SoundManager::PlayCharacterThemaSound(int _charNum) {
  if (_charNum < 0 || _charNum >= DataController::kCharacterCount) return;
  // The characters' themes must lie one after another in background_soundD, in character order,
  // starting at kFirstTheme.
  PlayBackgroundSound(Music::kFirstTheme + _charNum);
}

void SoundManager::PlayEffectSound(int _souneIndex) {
  AudioClip* clip = ClipAt(effect_soundD, _souneIndex, "effect");
  // One-shot playback lets effects overlap. effect_Volume is passed for this clip alone, apart
  // from the source's own volume that the slider sets.
  if (effect_audio != nullptr && clip != nullptr) effect_audio->PlayOneShot(clip, effect_Volume);
}

void SoundManager::PlayEffectSoundByEvent(std::string_view _soundName) {
  int index = EffectIndexByName(_soundName);
  // An unknown name is skipped without a log entry, unlike an index outside the table.
  if (index >= 0) PlayEffectSound(index);
}

void SoundManager::StopEffectSound() {
  if (effect_audio != nullptr) effect_audio->Stop();
}

void SoundManager::PlayVoiceSound(int _souneIndex) {
  // Checked here because the voice list holds clips directly, not the SoundData entries ClipAt
  // takes.
  if (_souneIndex < 0 || _souneIndex >= static_cast<int>(totalVoiceAudoiClip.size())) {
    Log::Warn("voice index out of range: " + std::to_string(_souneIndex));
    return;
  }
  if (voice_audio != nullptr)
    voice_audio->PlayOneShot(totalVoiceAudoiClip[_souneIndex], voice_Volume);
}

// The voice clip of exactly that name: a name that is part of another ("voice_jaehyeon_01_1" of
// "voice_jaehyeon_01_10") plays only its own clip. An empty name is a line without a voice.
void SoundManager::CheckVoiceSoundForPlay(std::string_view _soundName) {
  if (_soundName.empty()) return;
  for (size_t i = 0; i < totalVoiceAudoiClip.size(); ++i) {
    AudioClip* clip = totalVoiceAudoiClip[i];
    // Null entries are passed over, and if two clips share a name the first one plays.
    if (clip != nullptr && clip->name == _soundName) {
      PlayVoiceSound(static_cast<int>(i));
      return;
    }
  }
}

void SoundManager::StopVoiceSound() {
  if (voice_audio != nullptr) voice_audio->Stop();
}

void SoundManager::InitSoundVolume() {
  struct Row {
    AudioSource* source;
    const char* key;
    Text* label;
  };
  // The rows copy the source pointers now. Before Start these are still null, so only the labels
  // would be set.
  for (const Row& row : {Row{bgm_audio, kBackgroundVolumeKey, backgroundValue},
                         Row{effect_audio, kEffectVolumeKey, effectValue},
                         Row{voice_audio, kVoiceVolumeKey, voiceValue}}) {
    float volume = settings().GetFloat(row.key, kDefaultVolume);
    // Written as a negation so that NaN, which fails every comparison, is refused as well. The
    // default is applied for this session but not written back to the settings.
    if (!(volume >= 0 && volume <= 1)) {
      Log::Warnf("stored volume {} of {} is outside 0 to 1; the default is taken", volume, row.key);
      volume = kDefaultVolume;
    }
    if (row.source != nullptr) row.source->volume = volume;
    ShowPercent(row.label, volume);
  }
}

namespace {
void ApplySlider(Settings& settings, const char* key, Slider* slider, Text* label,
                 AudioSource* source) {
  // Without a slider there is no value to take, so the setting, the label and the source all stay
  // as they were.
  if (slider == nullptr) return;
  float value = slider->value();
  settings.SetFloat(key, value);
  ShowPercent(label, value);
  // The new volume is heard at once; a missing source does not stop the value from being stored.
  if (source != nullptr) source->volume = value;
}
}  // namespace

void SoundManager::SetBackgroundVolume() {
  ApplySlider(settings(), kBackgroundVolumeKey, background_slider, backgroundValue, bgm_audio);
}

void SoundManager::SetEffectVolume() {
  ApplySlider(settings(), kEffectVolumeKey, effect_slider, effectValue, effect_audio);
}

void SoundManager::SetVoiceVolume() {
  ApplySlider(settings(), kVoiceVolumeKey, voice_slider, voiceValue, voice_audio);
}

void SoundManager::DeclareLinks(LinkList& links) const {
  // The audio sources are not listed because Start looks them up itself.
  links.Required({{"background_slider", background_slider},
                  {"effect_slider", effect_slider},
                  {"voice_slider", voice_slider},
                  {"backgroundValue", backgroundValue},
                  {"effectValue", effectValue},
                  {"voiceValue", voiceValue}});
}
