// Screen fades, the back key and sound, in the real scene.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/sound_manager.h"
#include "tests/support/game_driver.h"

namespace {

// A window change made the way every screen change is: the fade triple.
class Switcher : public Component {
 public:
  FadeManager* fadeM = nullptr;
  // Handed to SwapOnBlack, which refuses a new change while it is set. It goes back to false when
  // the swap has run, not when the screen has cleared.
  bool busy = false;
  // Minus one in the time and the alpha means that no swap has happened yet, as neither can be
  // negative in a real one.
  double swapTime = -1;
  float alphaAtSwap = -1;
  int swaps = 0;

  // Returns whether the change was accepted. The callback holds this object, so the switcher has
  // to live until the swap; it notes the time and the blackness at that very moment, which a test
  // looking between frames could miss.
  bool Change() {
    return fadeM->SwapOnBlack(*this, busy, [this] {
      ++swaps;
      swapTime = scene().time();
      alphaAtSwap = fadeM->fadeImage->color.a;
    });
  }
};

struct FadeTest : ::testing::Test {
  GameDriver d;
  FadeManager* fade = nullptr;
  Switcher* switcher = nullptr;
  void SetUp() override {
    fade = d.Get<FadeManager>();
    switcher = d.scene().Create("Switcher", d.Find("Managers"))->AddComponent<Switcher>();
    switcher->fadeM = fade;
    d.RunFrames(1);
  }
};

TEST_F(FadeTest, TripleSwapsOnABlackScreenAfterOneSecondAndClearsAfterTwo) {
  double start = d.scene().time();
  switcher->Change();
  float last = 0;
  // The three-second limit ends the loop if the swap never comes, and the check after it then
  // fails instead of the test hanging.
  while (switcher->swaps == 0 && d.scene().time() - start < 3) {
    d.RunFrames(1);
    float a = fade->fadeImage->color.a;
    // The frame of the swap is left out of the comparison, because the screen may grow lighter
    // from then on.
    if (switcher->swaps == 0) {
      EXPECT_GE(a, last) << "the screen brightened before the swap";
      last = a;
    }
  }
  ASSERT_EQ(switcher->swaps, 1);
  EXPECT_FLOAT_EQ(switcher->alphaAtSwap, 1.0f);
  // Two frames at sixty a second are allowed for the swap to fall on a frame boundary; the wait
  // below adds the same margin to the second half.
  EXPECT_NEAR(switcher->swapTime - start, 1.0, 2.0 / 60);
  EXPECT_TRUE(fade->IsShowing());
  d.RunSeconds(1.0 + 2.0 / 60);
  EXPECT_FALSE(fade->IsShowing());
  EXPECT_FLOAT_EQ(fade->fadeImage->color.a, 0.0f);
}

TEST_F(FadeTest, AChangeAskedForAgainWhileUnderWayIsRefusedAndSwapsOnce) {
  EXPECT_TRUE(switcher->Change());
  d.RunSeconds(0.5);
  EXPECT_TRUE(switcher->busy);
  EXPECT_FALSE(switcher->Change());
  // Half a second and 0.6 make 1.1 seconds, just past the swap at one second but well before the
  // screen clears at two, so busy is seen to fall while the fade still shows.
  d.RunSeconds(0.6);
  EXPECT_EQ(switcher->swaps, 1);
  EXPECT_FALSE(switcher->busy) << "done once the swap has run";
  d.RunSeconds(1.1);
  EXPECT_EQ(switcher->swaps, 1);
  EXPECT_TRUE(switcher->Change()) << "a later change starts again";
}

// Since the screen is black already, the first half of the triple is skipped: the swap runs inside
// the call to Change, with no time passing, and 1.1 seconds are then enough to clear the screen.
TEST_F(FadeTest, AFadeInAloneHoldsTheScreenBlackAndATripleThereSwapsAtOnce) {
  fade->StartRoutine(fade->CoFadeIn());
  d.RunSeconds(3);
  EXPECT_TRUE(fade->IsShowing());
  EXPECT_FLOAT_EQ(fade->fadeImage->color.a, 1.0f);
  double start = d.scene().time();
  switcher->Change();
  EXPECT_EQ(switcher->swaps, 1);  // no flash: the swap happens on the held black screen
  EXPECT_FLOAT_EQ(switcher->alphaAtSwap, 1.0f);
  EXPECT_EQ(d.scene().time(), start);
  d.RunSeconds(1.1);
  EXPECT_FALSE(fade->IsShowing());
}

TEST_F(FadeTest, TapsAndTheBackKeyAreSwallowedWhileTheFadeShows) {
  int clicks = 0;
  GameObject* o = d.scene().Create("Probe", d.Find("Canvas"));
  o->transform = RectTransform::Stretch();
  o->SetAsLastSibling();
  // The probe was just put on top of the canvas, so the fade image has to be moved above it again;
  // otherwise it would not cover the probe and the tap would land.
  d.Find("Canvas/FadeImage")->SetAsLastSibling();
  o->AddComponent<Image>();
  Button* b = o->AddComponent<Button>();
  b->onClick.AddListener([&] { ++clicks; });
  d.Get<ButtonManager>()->SetBackTarget(o, b);
  switcher->Change();
  d.RunFrames(10);
  EXPECT_EQ(d.session().Tap("Canvas/Probe").cover, "Canvas/FadeImage");
  d.TapThrough("Canvas/Probe");
  d.Back();
  EXPECT_EQ(clicks, 0);
  d.RunSeconds(2.2);
  d.Tap("Canvas/Probe");
  d.Back();
  // One click from the tap and one from the back key, both after the fade; had either been stored
  // up during the fade and delivered late, the count would be higher.
  EXPECT_EQ(clicks, 2);
}

TEST(BackKey, RunsEveryHandlerOfTheNamedButtonEvenHiddenOrDisabled) {
  GameDriver d;
  // Past the logo and the update notice, which take the key while they show.
  d.RunSeconds(3);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton"));
  auto* buttons = d.Get<ButtonManager>();
  buttons->SetCurrentBackButton(nullptr);
  d.Back();  // nothing named: nothing happens, nothing crashes
  std::vector<int> order;
  GameObject* o = d.scene().Create("Hidden", d.Find("Canvas"));
  Button* b = o->AddComponent<Button>();
  b->onClick.AddListener([&] { order.push_back(1); });
  b->onClick.AddListener([&] { order.push_back(2); });
  // The button is both disabled and hidden, and neither state may stop the back key: it runs the
  // handlers of the named button in the order they were added.
  b->interactable = false;
  o->SetActive(false);
  buttons->SetCurrentBackButton(b);
  d.Back();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ButtonPulse, PeaksAtTwoAfterOneSecondAndEndsAtExactlyOne) {
  GameDriver d;
  d.RunFrames(1);
  GameObject* o = d.scene().Create("Pulse", d.Find("Canvas"));
  d.Get<ButtonManager>()->ButtonEffectFunc(o);
  d.RunSeconds(1.0 - 1.0 / 60);
  // Growing from 1 to 2 in a second is about 0.017 a frame on average, so 0.04 leaves room for
  // some two frames. The end value below is compared exactly, as a small leftover would stay on
  // the object.
  EXPECT_NEAR(o->transform.localScale.x, 2.0f, 0.04f);
  d.RunSeconds(1.1);
  EXPECT_EQ(o->transform.localScale, (Vec2{1, 1}));
}

struct SoundTest : ::testing::Test {
  GameDriver d;
  SoundManager* sound = nullptr;
  AudioDevice* audio = nullptr;
  void SetUp() override {
    d.RunFrames(1);
    sound = d.Get<SoundManager>();
    audio = d.platform().audio.get();
    // Sounds from the scene's first frame are dropped, so that each test sees just what it asked
    // for itself.
    audio->ClearPlayed();
  }
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& p : audio->played()) names.push_back(p.clip);
    return names;
  }
};

// Names must match in full, capitals and spaces included: "14_rain" plays but "14_Rain" does not,
// and an unknown or empty name is silent.
TEST_F(SoundTest, EffectNamesFromScriptsMapExactly) {
  struct Case {
    const char* name;
    std::vector<std::string> played;
  } cases[] = {
      {"14_rain", {"14_rain"}},
      {"4_wind bell", {"4_wind bell"}},
      {"10_restaurant", {"10_restaurant"}},
      {"", {}},
      {"14_Rain", {}},
      {"9_x", {}},
  };
  for (const Case& c : cases) {
    audio->ClearPlayed();
    sound->PlayEffectSoundByEvent(c.name);
    EXPECT_EQ(Played(), c.played) << "name \"" << c.name << "\"";
  }
}

TEST_F(SoundTest, CharacterThemesCoverSixCharactersOnly) {
  // The numbers on either side of the range 0 to 5 are tried first, while the list is still empty,
  // so that a wrong theme could not hide among the right ones.
  for (int c : {-1, 6}) sound->PlayCharacterThemaSound(c);
  EXPECT_TRUE(Played().empty());
  sound->PlayCharacterThemaSound(5);
  sound->PlayCharacterThemaSound(0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"bgm_theme_5", "bgm_theme_0"}));
  EXPECT_TRUE(audio->played().back().loop);
}

TEST_F(SoundTest, StoredVolumesShowAsWholePercentAndScaleOneShots) {
  Text effectLabel, musicLabel;
  sound->effectValue = &effectLabel;
  sound->backgroundValue = &musicLabel;
  d.platform().settings.SetFloat("EffectVolume", 0.333f);
  sound->InitSoundVolume();
  // 0.333 is 33.3 percent, and the label drops the fraction.
  EXPECT_EQ(effectLabel.text, "33");
  EXPECT_EQ(musicLabel.text, "50");  // absent: half volume
  d.platform().settings.SetFloat("EffectVolume", 0.8f);
  sound->InitSoundVolume();
  EXPECT_EQ(effectLabel.text, "80");
  d.platform().settings.SetFloat("EffectVolume", 1.0f);
  sound->InitSoundVolume();
  sound->PlayEffectSound(2);
  ASSERT_FALSE(audio->played().empty());
  // With the stored volume at its full 1.0 this effect is still played at 0.5, so the stored
  // figure is not the one that reaches the device.
  EXPECT_FLOAT_EQ(audio->played().back().volume, 0.5f);
  // The labels are locals of this test while the scene belongs to the fixture and lives longer, so
  // the manager must let go of them before they are destroyed.
  sound->effectValue = nullptr;
  sound->backgroundValue = nullptr;
}

// A voice is named exactly: a name that is part of another clip's plays only its own clip.
TEST_F(SoundTest, VoicesMatchTheirClipByExactNameAndTheEmptyNamePlaysNothing) {
  // The longer "jh_call_10" stands before "jh_call_1" on purpose: a search for a clip that merely
  // contains the name would stop at the wrong one. "call_0" and "bye" are in turn pieces of the
  // third clip, and must find nothing.
  sound->totalVoiceAudoiClip = {audio->Clip("jh_call_10"), audio->Clip("jh_call_1"),
                                audio->Clip("jh_call_02_bye")};
  sound->CheckVoiceSoundForPlay("");
  sound->CheckVoiceSoundForPlay("call_0");
  sound->CheckVoiceSoundForPlay("bye");
  sound->CheckVoiceSoundForPlay("JH_CALL_1");
  EXPECT_TRUE(Played().empty());
  sound->CheckVoiceSoundForPlay("jh_call_1");
  sound->CheckVoiceSoundForPlay("jh_call_02_bye");
  EXPECT_EQ(Played(), (std::vector<std::string>{"jh_call_1", "jh_call_02_bye"}));
}

TEST_F(SoundTest, OutOfRangeIndexesPlayNothing) {
  sound->PlayEffectSound(14);
  sound->PlayEffectSound(-1);
  sound->PlayBackgroundSound(9);
  sound->PlayVoiceSound(0);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
