// Sound on SDL2_mixer. Every voice is a mixer channel that remembers which source started it,
// so a source can replace its music, change the loudness of what it plays and stop it all.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace {
// Plays named clips on mixer channels and keeps, per channel, the source that started the voice.
// An AudioSource obtains an id from the device and passes it with each call; the device finds that
// source's voices by scanning the channel list. A finished voice leaves its entry behind, so a
// scan that asks what is sounding must also ask the mixer. The silent device follows the same
// paths but keeps only the record of plays and the set of looping sources.
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kStartChannels = 16;

// Clamps first, then scales to the mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Failure to open sound never fails the call: the device falls back to silent. The constructor is
// private, which rules out make_unique.
std::unique_ptr<AudioDevice> AudioDevice::Create(bool silent, const Resources& resources) {
  if (!silent) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warnf("no audio, playing silently: {}", SDL_GetError());
      silent = true;
    } else if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
      Log::Warnf("no audio device, playing silently: {}", Mix_GetError());
      // Undone here because the destructor of a silent device returns before its own
      // SDL_QuitSubSystem.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      silent = true;
    }
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(silent, resources));
}

AudioDevice::AudioDevice(bool silent, const Resources& resources)
    : silent_(silent), resources_(resources) {
  // Sized by what the mixer granted, so that list index and channel number stay the same thing.
  if (!silent_) channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)));
}

AudioDevice::~AudioDevice() {
  if (silent_) return;
  // The order matters: all channels stop before their chunks are freed, and the chunks are freed
  // while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (clip->chunk != nullptr) Mix_FreeChunk(clip->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClip* AudioDevice::Clip(std::string_view name) {
  std::string key(name);
  // Clips that failed to load are cached too, so a name is looked up and warned about once. The
  // map holds each clip by pointer, so the address returned stays valid as the map grows.
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  auto clip = std::make_unique<AudioClip>();
  clip->name = key;
  auto path = resources_.SoundPath(name);
  if (!path) {
    Log::Warnf("no sound file for clip \"{}\": it plays silence", name);
  } else if (!silent_) {
    clip->chunk = Mix_LoadWAV(path->c_str());
    if (clip->chunk == nullptr)
      Log::Warnf("sound {} cannot be loaded, it plays silence: {}", path->string(), Mix_GetError());
  }
  return clips_.emplace(std::move(key), std::move(clip)).first->second.get();
}

// A channel that plays nothing, growing the mixer when every channel is busy.
int AudioDevice::FreeChannel() {
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (Mix_Playing(static_cast<int>(ch)) == 0) return static_cast<int>(ch);
  // Doubles the channels: with 16 busy it asks for 32 and returns channel 16, the first new one.
  // If the mixer grants no more, the result is -1 and the voice is dropped.
  int grown = Mix_AllocateChannels(static_cast<int>(channels_.size() * 2));
  int first = static_cast<int>(channels_.size());
  channels_.resize(static_cast<size_t>(grown));
  return first < grown ? first : -1;
}

void AudioDevice::StartVoice(int sourceId, AudioClip* clip, float volume, float scale, bool loop,
                             bool main) {
  // Recorded before any early return, so the record also holds clips without a chunk and voices
  // that found no channel.
  played_.push_back({clip->name, std::clamp(volume * scale, 0.0f, 1.0f), loop, sourceId});
  if (silent_) {
    // Only a looping main voice is remembered, since without a mixer nothing else would tell when
    // a sound has ended.
    if (main && loop) silentLooping_.insert(sourceId);
    return;
  }
  if (clip->chunk == nullptr) return;
  int ch = FreeChannel();
  if (ch < 0) return;
  Mix_Volume(ch, MixerVolume(volume * scale));
  // The mixer counts repeats: -1 loops without end and 0 plays once.
  if (Mix_PlayChannel(ch, clip->chunk, loop ? -1 : 0) < 0) {
    Log::Warnf("clip \"{}\" cannot play: {}", clip->name, Mix_GetError());
    return;
  }
  // Overwrites the entry of the voice that last used this channel, and only once the new one has
  // started.
  channels_[static_cast<size_t>(ch)] = {sourceId, main, scale, loop};
}

void AudioDevice::PlayMain(int sourceId, AudioClip* clip, float volume, bool loop) {
  // With no clip the call does nothing, so the source's earlier main voice plays on.
  if (clip == nullptr) return;
  if (silent_) {
    silentLooping_.erase(sourceId);
  } else {
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
      const Voice& v = channels_[ch];
      // Only the main voice is halted; one-shots of the same source ring out.
      if (v.sourceId == sourceId && v.main && Mix_Playing(static_cast<int>(ch)) != 0)
        Mix_HaltChannel(static_cast<int>(ch));
    }
  }
  StartVoice(sourceId, clip, volume, 1, loop, true);
}

void AudioDevice::PlayOneShot(int sourceId, AudioClip* clip, float volume, float scale) {
  if (clip != nullptr) StartVoice(sourceId, clip, volume, scale, false, false);
}

void AudioDevice::SetSourceVolume(int sourceId, float volume) {
  if (silent_) return;
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    const Voice& v = channels_[ch];
    // The voice's own scale is applied again, so relative loudness survives a change: volume 0.5
    // with scale 0.5 gives 0.25, or 32 for the mixer.
    if (v.sourceId == sourceId && Mix_Playing(static_cast<int>(ch)) != 0)
      Mix_Volume(static_cast<int>(ch), MixerVolume(volume * v.scale));
  }
}

void AudioDevice::StopSource(int sourceId) {
  silentLooping_.erase(sourceId);
  if (silent_) return;
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    Voice& v = channels_[ch];
    if (v.sourceId != sourceId) continue;
    if (Mix_Playing(static_cast<int>(ch)) != 0) Mix_HaltChannel(static_cast<int>(ch));
    // Clearing the entry returns it to source 0, which no source has, since ids start at 1.
    v = {};
  }
}

bool AudioDevice::IsSourcePlaying(int sourceId) const {
  // A one-shot or an unlooped clip therefore never counts as playing on a silent device.
  if (silent_) return silentLooping_.contains(sourceId);
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (channels_[ch].sourceId == sourceId && Mix_Playing(static_cast<int>(ch)) != 0) return true;
  return false;
}

AudioDevice* AudioSource::Device() const {
  if (gameObject == nullptr) return nullptr;
  return scene().platform().audio.get();
}

// The id is drawn on first need and then kept. While there is no device it stays 0, and a later
// call tries again.
int AudioSource::Id() {
  if (sourceId_ == 0)
    if (AudioDevice* d = Device()) sourceId_ = d->NewSourceId();
  return sourceId_;
}

void AudioSource::ApplyVolume() {
  // Runs every frame, so an unchanged volume ends here, before any channel is scanned.
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  if (AudioDevice* d = Device(); d != nullptr && sourceId_ != 0)
    d->SetSourceVolume(sourceId_, volume);
}

void AudioSource::Play() {
  // Brings one-shots still sounding to the new volume as well; the new voice gets it as an
  // argument.
  ApplyVolume();
  if (AudioDevice* d = Device()) d->PlayMain(Id(), clip, volume, loop);
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
  ApplyVolume();
  if (AudioDevice* d = Device()) d->PlayOneShot(Id(), c, volume, volumeScale);
}

void AudioSource::Stop() {
  // Reads sourceId_ directly instead of calling Id, since a source that never played has nothing
  // to stop and needs no id.
  if (AudioDevice* d = Device(); d != nullptr && sourceId_ != 0) d->StopSource(sourceId_);
}

bool AudioSource::isPlaying() const {
  AudioDevice* d = Device();
  return d != nullptr && sourceId_ != 0 && d->IsSourcePlaying(sourceId_);
}

void AudioSource::Update() { ApplyVolume(); }

// A source that is switched off falls silent, as a player expects of a closed window.
void AudioSource::OnDisable() { Stop(); }
