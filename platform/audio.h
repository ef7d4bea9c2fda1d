// Sound on SDL2_mixer: clips by name from the packaged sounds, and AudioSource components that
// play them. A silent device (headless) opens nothing and only records what would play.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object.h"

class Resources;
struct Mix_Chunk;

// A loaded sound, or none: a missing file is a silent clip with that name.
class AudioClip {
 public:
  std::string name;
  Mix_Chunk* chunk = nullptr;  // owned by the device
};

class AudioDevice {
 public:
  // silent: no device opened, every call is recorded only.
  static std::unique_ptr<AudioDevice> Create(bool silent, const Resources&);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // resources/sounds/NAME.(wav|ogg), loaded once and cached; missing -> silent clip (logged once).
  AudioClip* Clip(std::string_view name);
  bool silent() const { return silent_; }

  // The record of what played, for tests: clip, effective volume (0..1), looping, source.
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    int sourceId;
  };
  const std::vector<Played>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

  // The voices of the sources. Each voice plays at sourceVolume * its own scale.
  int NewSourceId() { return nextSourceId_++; }
  // A source's main voice (Play): replaces the previous main voice of that source.
  void PlayMain(int sourceId, AudioClip* clip, float volume, bool loop);
  // An extra voice that overlaps whatever the source plays.
  void PlayOneShot(int sourceId, AudioClip* clip, float volume, float scale);
  void SetSourceVolume(int sourceId, float volume);
  void StopSource(int sourceId);
  bool IsSourcePlaying(int sourceId) const;

 private:
  AudioDevice(bool silent, const Resources& resources);
  struct Voice {
    int sourceId = 0;
    bool main = false;
    float scale = 1;
    bool loop = false;
  };
  void StartVoice(int sourceId, AudioClip* clip, float volume, float scale, bool loop, bool main);
  int FreeChannel();

  bool silent_;
  const Resources& resources_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
  std::vector<Played> played_;
  std::vector<Voice> channels_;  // what each mixer channel plays, by channel number
  // Silent device: which sources hold a looping main voice (one-shots end at once).
  std::unordered_set<int> silentLooping_;
  int nextSourceId_ = 1;
};

// Plays clips through the scene's audio device. The volume is the player's setting; changing it
// changes what is playing too (applied each frame and on every call).
class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;

  void Play();  // the clip from the start; replaces what the last Play started
  void PlayOneShot(AudioClip* c, float volumeScale = 1);  // overlapping, at volume * volumeScale
  void Stop();  // stops everything on this source, its one-shots too
  bool isPlaying() const;

  void Update() override;
  void OnDisable() override;

 private:
  AudioDevice* Device() const;
  int Id();
  void ApplyVolume();

  int sourceId_ = 0;  // given by the device on the first play
  float appliedVolume_ = 1;
};
