// Audio sources on the silent device (what would play, at what loudness) and on the mixer
// with the dummy driver (voices of one source stop together, not another's).
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "tests/support/temp_folder.h"

namespace {

// Audio sources are driven through play, one-shot, stop and deactivation, on two kinds of device.
// The silent fixture reads the device's list of played sounds, where each entry holds clip,
// volume, loop flag and source id, so loudness can be checked as a number. The mixer fixture
// builds a full Platform and checks through isPlaying that real voices start and stop with their
// own source. Clips come from the device by name, and sources are components on scene objects.
class SilentAudioTest : public ::testing::Test {
 protected:
  // Every call creates a new scene object, so two sources made here have different source ids. The
  // scene keeps the source; tests only borrow the pointer.
  AudioSource* MakeSource(const char* name) {
    return t.scene.Create(name)->AddComponent<AudioSource>();
  }
  AudioDevice& audio() { return *t.platform.audio; }

  TestScene t;
};

TEST_F(SilentAudioTest, PlayRecordsTheClipAndALoopReplacesTheLastOne) {
  AudioSource* bgm = MakeSource("bgm");
  bgm->volume = 0.7f;
  bgm->loop = true;
  bgm->clip = audio().Clip("bgm_title");
  bgm->Play();
  EXPECT_TRUE(bgm->isPlaying());
  bgm->clip = audio().Clip("bgm_main");
  bgm->Play();
  EXPECT_TRUE(bgm->isPlaying());
  ASSERT_EQ(audio().played().size(), 2u);
  // This refers into the played list, so its checks come before the next Play adds an entry.
  const auto& last = audio().played().back();
  EXPECT_EQ(last.clip, "bgm_main");
  EXPECT_FLOAT_EQ(last.volume, 0.7f);
  EXPECT_TRUE(last.loop);
  // Both entries carry the same id: the second Play reused the source, and the list is a history,
  // not the set of sounds now playing.
  EXPECT_EQ(last.sourceId, audio().played().front().sourceId);
  bgm->Stop();
  EXPECT_FALSE(bgm->isPlaying());
  bgm->loop = false;
  bgm->Play();
  EXPECT_FALSE(audio().played().back().loop);
}

TEST_F(SilentAudioTest, OneShotsPlayAtSourceVolumeTimesTheScale) {
  AudioSource* effect = MakeSource("effect");
  AudioSource* voice = MakeSource("voice");
  struct Case {
    float volume;
    float scale;
    float heard;
  };
  // The loudness heard is volume times scale, capped at 1: 0.8 x 0.5 gives 0.4, while 1 x 3 gives
  // 1 and not 3.
  const Case cases[] = {{1, 0.5f, 0.5f}, {0.8f, 0.5f, 0.4f}, {0, 0.5f, 0}, {1, 1, 1}, {1, 3, 1}};
  for (const Case& c : cases) {
    // Emptied for each case so that entry 0 is the sound just played.
    audio().ClearPlayed();
    effect->volume = c.volume;
    effect->PlayOneShot(audio().Clip("1_button"), c.scale);
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "1_button");
    EXPECT_FLOAT_EQ(audio().played()[0].volume, c.heard) << c.volume << " x " << c.scale;
    EXPECT_FALSE(audio().played()[0].loop);
  }
  voice->PlayOneShot(audio().Clip("3_coin_01"));
  // The front entry is left from the last case and belongs to effect; the back one was just added
  // by voice. That makes two, and the null clip below must not add a third.
  EXPECT_NE(audio().played().back().sourceId, audio().played().front().sourceId);
  effect->PlayOneShot(nullptr);
  EXPECT_EQ(audio().played().size(), 2u) << "a missing clip reference plays nothing";
}

TEST_F(SilentAudioTest, MissingClipIsSilenceWithItsNameLoggedOnce) {
  Log::ClearRecent();
  AudioClip* clip = audio().Clip("jh_no_such_voice");
  // A missing sound still gives a usable clip object, with its name set and a null chunk, so
  // callers can play it without a check of their own.
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "jh_no_such_voice");
  EXPECT_EQ(clip->chunk, nullptr);
  EXPECT_EQ(audio().Clip("jh_no_such_voice"), clip);
  auto lines = Log::Recent();
  // Two lookups have happened by now and only one line may name the clip: the second lookup
  // returned the same object without logging again.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("jh_no_such_voice") != std::string::npos;
                          }),
            1);
  AudioSource* voice = MakeSource("voice");
  voice->PlayOneShot(clip, 0.5f);
  voice->clip = clip;
  voice->Play();
  voice->Stop();
  // The silent plays are recorded like any other, one from PlayOneShot and one from Play.
  ASSERT_EQ(audio().played().size(), 2u);
  EXPECT_EQ(audio().played()[0].clip, "jh_no_such_voice");
}

TEST_F(SilentAudioTest, DeactivatingTheObjectStopsTheSource) {
  AudioSource* bgm = MakeSource("bgm");
  t.scene.AwakeAll();
  bgm->loop = true;
  bgm->clip = audio().Clip("bgm_title");
  bgm->Play();
  bgm->gameObject->SetActive(false);
  EXPECT_FALSE(bgm->isPlaying());
}

// The real mixer on SDL's dummy audio driver (CTest sets SDL_AUDIODRIVER=dummy).
class MixerAudioTest : public ::testing::Test {
 protected:
  // Options() reads folder, so folder must stay declared above platform: members are built in
  // declaration order, whatever the order written here. The scene comes last because it needs the
  // platform.
  MixerAudioTest() : platform(Options()), scene(platform) {}
  PlatformOptions Options() {
    // The log is set up before the platform exists, so messages from opening the audio device are
    // kept; the skip below quotes the last of them.
    Log::Init(folder.path(), Log::Echo::kNone);
    PlatformOptions o;
    o.dataFolder = folder.path();
    o.seed = 1;
    return o;
  }
  TempFolder folder;
  Platform platform;
  Scene scene;
};

TEST_F(MixerAudioTest, StopEndsEveryVoiceOfOneSourceOnly) {
  AudioDevice& audio = *platform.audio;
  // Without a usable driver there are no voices to observe, so the test is skipped rather than
  // failed.
  if (audio.silent()) {
    auto lines = Log::Recent();
    GTEST_SKIP() << "no audio driver here: " << (lines.empty() ? "" : lines.back());
  }
  AudioClip* music = audio.Clip("bgm_title");
  ASSERT_NE(music->chunk, nullptr) << "the packaged placeholder sounds load";
  auto* bgm = scene.Create("bgm")->AddComponent<AudioSource>();
  auto* effect = scene.Create("effect")->AddComponent<AudioSource>();
  bgm->clip = music;
  bgm->loop = true;
  bgm->Play();
  // Two one-shots overlap on one source, so Stop has to end both and not just the latest.
  effect->PlayOneShot(audio.Clip("4_wind bell"), 0.5f);
  effect->PlayOneShot(audio.Clip("7_wind"), 0.5f);
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  // Changes the volume while voices are sounding and runs a frame, so that stopping is tested
  // after an update with live voices.
  effect->volume = 0.2f;
  scene.Frame(1.0 / 60);
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(bgm->isPlaying());
  // The loop is still sounding when its clip is swapped, and one Stop afterwards must leave no
  // voice of either clip.
  bgm->clip = audio.Clip("bgm_main");
  bgm->Play();
  EXPECT_TRUE(bgm->isPlaying());
  bgm->Stop();
  EXPECT_FALSE(bgm->isPlaying());
}

}  // namespace
