// Music, one-shot effects and voices from tables filled in the scene, and the three stored
// player volumes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

class AudioClip;
class AudioSource;
class Slider;
class Text;

// The music by its index in background_soundD.
namespace Music {
inline constexpr int kTitle = 0;
inline constexpr int kMain = 1;
inline constexpr int kPlayOut = 2;
inline constexpr int kFirstTheme = 3;  // the themes of characters 0 to 5 are 3 to 8
inline constexpr int kCount = 9;
}  // namespace Music

// The effects by their index in effect_soundD (the clip names, resources/sounds/, by number).
namespace Effect {
inline constexpr int kButton = 0;
inline constexpr int kClose = 1;
inline constexpr int kCoin = 2;
inline constexpr int kWindBell = 3;
inline constexpr int kOpenDoor = 4;
inline constexpr int kCloseDoor = 5;
inline constexpr int kWind = 6;
inline constexpr int kBirds = 7;
inline constexpr int kEffect9 = 8;
inline constexpr int kRestaurant = 9;
inline constexpr int kDepartment = 10;
inline constexpr int kEffect12 = 11;
inline constexpr int kEffect13 = 12;
inline constexpr int kRain = 13;
inline constexpr int kCount = 14;
}  // namespace Effect

struct SoundData {
  AudioClip* audio = nullptr;
  std::string name;
};

class SoundManager : public Component {
 public:
  // Music by index (Music::).
  std::vector<SoundData> background_soundD;
  // Effects by index (Effect::; see kEffectNames in the .cpp for the names scripts use).
  std::vector<SoundData> effect_soundD;
  std::vector<SoundData> voice_soundD;
  std::vector<AudioClip*> totalVoiceAudoiClip;
  std::vector<AudioClip*> eventVoice_JH;
  std::vector<AudioClip*> dispatchCallVoice_JH;
  std::vector<AudioClip*> receiveCallVoice_JH;

  AudioSource* bgm_audio = nullptr;
  AudioSource* voice_audio = nullptr;
  AudioSource* effect_audio = nullptr;

  float background_Volume = 0.5f;
  float effect_Volume = 0.5f;  // scale of one-shot effects
  float voice_Volume = 0.5f;   // scale of voices

  Slider* background_slider = nullptr;
  Slider* effect_slider = nullptr;
  Slider* voice_slider = nullptr;
  Text* backgroundValue = nullptr;
  Text* effectValue = nullptr;
  Text* voiceValue = nullptr;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  void PlayBackgroundSound(int _souneIndex);
  void StopBackgroundSound();
  void PlayCharacterThemaSound(int _charNum);
  void PlayEffectSound(int _souneIndex);
  void PlayEffectSoundByEvent(std::string_view _soundName);
  void StopEffectSound();
  void PlayVoiceSound(int _souneIndex);
  void CheckVoiceSoundForPlay(std::string_view _soundName);
  void StopVoiceSound();

  void InitSoundVolume();
  void SetBackgroundVolume();
  void SetEffectVolume();
  void SetVoiceVolume();

  // The effect index of a script's sound name; -1 when the name is not in the table.
  static int EffectIndexByName(std::string_view name);
};
