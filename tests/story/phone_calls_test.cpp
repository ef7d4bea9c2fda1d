// Calls as a player makes and takes them: an outgoing call connects for two seconds and plays the
// call of the character's latest event line by line (+20 affection, once per event); a hang-up
// keeps what the call gave; the parents' call always connects and sends money by the draw;
// incoming calls ring by affection band, answered (+10) or declined, each once; the back key hangs
// up or declines; the heroine is spoken to by the player's name; voices play by exact name.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "story/phone_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/phone_fixture.h"

namespace {

using namespace phone_test;

// Drives the real phone scene by taps, the back key and simulated seconds, then checks both what
// the screen shows and what the run keeps. Affection and finished events are set before the phone
// is opened, because opening it is what makes an incoming call ring. Expected lines come from the
// packaged scripts through PackagedCalls, with the heroine's name swapped in by AsShown. The
// counters callCount and callReceiveCount in PhoneManager decide whether a call can come again, so
// several tests follow them across a second call.
const std::string kState = std::string(kCall) + "/Screen/State";
const std::string kName = std::string(kCall) + "/Screen/Name";
const std::string kHangUp = std::string(kCall) + "/CloseCallInCall";
const std::string kDispatchTouch = std::string(kCall) + "/DispatchTouch";
const std::string kReceiveTouch = std::string(kCall) + "/ReceiveTouch";
const std::string kAnswer = std::string(kCall) + "/StartCall";
const std::string kDecline = std::string(kCall) + "/CloseCall";
const std::string kHangUpIncoming = std::string(kCall) + "/CloseCallInCallByReceive";
constexpr const char* kPlayer = "하늘";

DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }

// A contact that is not shown makes RowOf return -1, so the path then ends in Row-1/CallButton,
// which names no row.
std::string CallButton(GameDriver& d, std::string_view name) {
  return Row(RowOf(d, name)) + "/CallButton";
}

// The null test stands first, so a path without a button gives false instead of being
// dereferenced. A button that exists but is hidden or greyed out gives false too.
bool CanPress(GameDriver& d, const std::string& path) {
  auto* button = d.Get<Button>(path);
  return button != nullptr && d.IsActive(path) && button->interactable;
}

// The line as the heroine named `kPlayer` reads it.
std::string AsShown(std::string text) {
  // The search resumes at the start of the text just put in. It ends because kPlayer does not
  // itself contain the replaced name; a kPlayer that did would be found again without end.
  for (size_t at = text.find("설화"); at != std::string::npos; at = text.find("설화", at)) {
    // The length is in bytes, as std::string counts them: two Hangul syllables take six bytes in
    // UTF-8.
    text.replace(at, std::string("설화").size(), kPlayer);
  }
  return text;
}

// Speaker and text both go through AsShown, since the heroine can be the one speaking as well as
// the one spoken to.
void ExpectLine(GameDriver& d, const CallDialouge& line, const std::string& what) {
  EXPECT_EQ(Speaker(d), AsShown(line.Speaker)) << what;
  EXPECT_EQ(Line(d), AsShown(line.Dialouge)) << what;
}

// A character with `events` finished events and 100 affection, and the contacts open.
void CallableCharacter(GameDriver& d, int character, int events) {
  // The run is started as kPlayer so that the shown lines match AsShown. Declining the call that
  // rings leaves affection at 100, which is why later checks expect 100 + 20 = 120.
  StartRun(d, kPlayer);
  Data(d).SetEventData(character, events);
  Data(d).AddGoodFeeling(character, 100);
  OpenPhoneDecliningCalls(d);  // 100 rings incoming call 0
  OpenContacts(d);
}

TEST(PhoneCalls, AnOutgoingCallConnectsPlaysTheLatestEventsCallAndComesOncePerEvent) {
  GameDriver d;
  CallableCharacter(d, 0, 3);
  // Scripts are indexed from 0, so three finished events lead to script 2.
  const auto call = PackagedCalls("CallDispatchDialougeData00")[2];
  ASSERT_TRUE(CanPress(d, CallButton(d, "재현"))) << "three events, the stored count two";
  ASSERT_TRUE(d.Tap(CallButton(d, "재현")));
  EXPECT_EQ(d.Text(kState), "연결중...");
  EXPECT_EQ(d.Text(kName), "재현");
  EXPECT_TRUE(d.IsActive(kHangUp));
  EXPECT_FALSE(CanPress(d, kHangUp)) << "the call always connects";
  // Pressed at the start of the connection, the back key must neither close the window nor shorten
  // the wait.
  d.Back();
  d.RunSeconds(1);
  EXPECT_EQ(d.Text(kState), "연결중...") << "the back key does not stop it connecting";
  // 1 + 1.1 seconds takes the call just past its two seconds of connecting.
  d.RunSeconds(1.1);
  EXPECT_EQ(d.Text(kState), "통화중...");
  // Affection and the call count are already changed here, before a single line has been tapped
  // through. The hang-up test relies on that.
  EXPECT_EQ(Data(d).GetGoodFeeling(0), 120);
  EXPECT_EQ(Phone(d).callCount[0], 3);
  // The first line shows without a tap, so the tap after the last line is the one that closes the
  // call: as many taps as lines.
  for (size_t i = 0; i < call.size(); ++i) {
    ExpectLine(d, call[i], fmt::format("line {}", i));
    ASSERT_TRUE(d.Tap(kDispatchTouch));
  }
  EXPECT_FALSE(d.IsActive(kCall));
  EXPECT_TRUE(d.IsActive(kContacts)) << "the contacts come back after the last line";
  EXPECT_FALSE(CanPress(d, CallButton(d, "재현"))) << "once per finished event";
  d.RunFrames(1);
  // The fallback of -1 can't be mistaken for a stored count, so a key that was not written fails
  // the check.
  EXPECT_EQ(d.platform().settings.GetInt("CallCount0", -1), 3);

  // Events rise to 4 while the call count stands at 3, which makes the button pressable again. The
  // contacts are left and reopened before the button is looked at.
  Data(d).AddEvent(0, 1);
  ASSERT_TRUE(d.Tap(std::string(kContacts) + "/BackButton"));
  OpenContacts(d);
  EXPECT_TRUE(CanPress(d, CallButton(d, "재현"))) << "a fourth event, a fourth call";
}

TEST(PhoneCalls, OnlyAHundredAffectionAndAnUnansweredEventMakeACall) {
  struct Case {
    const char* name;
    int character, affection, events;
    bool callable;
  } cases[] = {
      {"99 affection", 1, 99, 3, false},
      {"two events only", 1, 100, 2, false},
      {"a hundred and three events", 1, 100, 3, true},
      {"진원 has no calls", 4, 150, 5, false},
      {"가은 has no calls", 5, 150, 5, false},
      {"an event past the last call", 2, 150, 16, false},
  };
  for (const Case& c : cases) {
    GameDriver d;
    StartRun(d);
    // Reaching 100 first gives the character a row, and the row stays when the next line sets a
    // lower value. The 99 case therefore tests a button that is shown but can't be pressed, not a
    // missing row.
    Data(d).AddGoodFeeling(c.character, 100);  // a row in the contacts
    Data(d).SetGoodFeelingData(c.character, c.affection);
    Data(d).SetEventData(c.character, c.events);
    OpenPhone(d);
    if (c.character >= 4) {
      EXPECT_FALSE(d.IsActive(kCall)) << c.name << ": without calls nothing rings either";
    } else if (d.IsActive(kCall)) {
      d.Back();  // an incoming call of the affection's band: declined
    }
    OpenContacts(d);
    // This is the game's contact table, indexed by character number, not the window path of the
    // same name in phone_test.
    EXPECT_EQ(CanPress(d, CallButton(d, phone::kContacts[static_cast<size_t>(c.character)].name)),
              c.callable)
        << c.name;
  }
}

TEST(PhoneCalls, AHangUpKeepsWhatTheCallGaveAndTheNextCallStartsAtItsFirstLine) {
  GameDriver d;
  CallableCharacter(d, 1, 3);
  const auto calls = PackagedCalls("CallDispatchDialougeData01");
  ASSERT_TRUE(d.Tap(CallButton(d, "서준")));
  d.RunSeconds(2.1);
  ASSERT_TRUE(d.Tap(kDispatchTouch));
  ExpectLine(d, calls[2][1], "the second line");
  ASSERT_TRUE(d.Tap(kHangUp));
  EXPECT_FALSE(d.IsActive(kCall));
  EXPECT_TRUE(d.IsActive(kContacts));
  EXPECT_EQ(Data(d).GetGoodFeeling(1), 120);
  EXPECT_EQ(Phone(d).callCount[1], 3);

  Data(d).AddEvent(1, 1);
  ASSERT_TRUE(d.Tap(std::string(kContacts) + "/BackButton"));
  OpenContacts(d);
  ASSERT_TRUE(d.Tap(CallButton(d, "서준")));
  d.RunSeconds(2.1);
  ExpectLine(d, calls[3][0], "the next call's first line");
  d.Back();
  EXPECT_FALSE(d.IsActive(kCall)) << "the back key hangs up";
  EXPECT_TRUE(d.IsActive(kContacts));
  // 100 + 20 + 20: both calls paid in full, though neither was heard to its end.
  EXPECT_EQ(Data(d).GetGoodFeeling(1), 140);
}

TEST(PhoneCalls, TheParentsCallAlwaysConnectsAndSendsMoneyByTheDraw) {
  const auto mothers = PackagedCalls("CallMotherDialougeData");
  const int count = static_cast<int>(mothers.size());
  // The draws sit on the edges of the bands: up to 49 sends 100000, 50 to 89 sends 150000, and
  // from 90 on it is 200000.
  struct Case {
    int draw, money;
  } cases[] = {{49, 100000}, {50, 150000}, {89, 150000}, {90, 200000}};
  for (const Case& c : cases) {
    GameDriver d;
    StartRun(d, kPlayer);
    OpenPhone(d);
    OpenContacts(d);
    // The call draws twice: first which script the mother speaks, then the money. The predicate
    // has to make the same draws in the same order, or the seed it finds would give another
    // amount.
    const uint64_t seed = schedule_test::SeedFor([&](Random& r) {
      r.Range(0, count);
      return r.Range(0, 100) == c.draw;
    });
    // A fresh generator with the same seed repeats the first draw and so tells which script to
    // expect.
    const int mother = Random(seed).Range(0, count);
    // Seeded only once the contacts are open, so that draws made on the way there can't shift the
    // two that matter.
    d.platform().random.Seed(seed);
    const int money = Data(d).GetMoney(), income = Data(d).GetIncome();
    ASSERT_TRUE(d.Tap(CallButton(d, "부모님♥")));
    d.RunSeconds(2.1);
    EXPECT_EQ(Data(d).GetMoney(), money + c.money) << "draw " << c.draw;
    EXPECT_EQ(Data(d).GetIncome(), income + c.money) << "draw " << c.draw;
    ExpectLine(d, mothers[static_cast<size_t>(mother)][0], "the mother's first line");
    d.Back();
    // The parents have no event count to use up, so their button stays pressable straight after a
    // call.
    EXPECT_TRUE(CanPress(d, CallButton(d, "부모님♥"))) << "the parents can be called again";
  }
}

// Affection a of 하민, and the incoming call that rings when the phone is picked up.
TEST(PhoneCalls, AnIncomingCallRingsAtItsBandAndIsAnsweredOnce) {
  const auto calls = PackagedCalls("CallReceiveDialougeData03");
  // Values on both sides of the edges: 79 is still too low, 141 is the last of call 0, 142 the
  // first of call 1, and 700 lies past the last call. A run that jumps straight to 638 gets call
  // 9, not the earlier ones it missed.
  struct Case {
    int affection;
    std::optional<int> call;
  } cases[] = {{79, std::nullopt}, {141, 0}, {142, 1}, {638, 9}, {700, std::nullopt}};
  for (const Case& c : cases) {
    GameDriver d;
    StartRun(d, kPlayer);
    Data(d).SetGoodFeelingData(3, c.affection);
    OpenPhone(d);
    ASSERT_EQ(d.IsActive(kCall), c.call.has_value()) << c.affection;
    if (!c.call) continue;
    EXPECT_EQ(d.Text(kState), "수신중...");
    EXPECT_EQ(d.Text(kName), "하민");
    EXPECT_TRUE(d.IsActive(kDecline));
    ASSERT_TRUE(d.Tap(kAnswer));
    EXPECT_EQ(d.Text(kState), "통화중...");
    // The 10 comes with answering, before the first line is tapped away: 141 becomes 151.
    EXPECT_EQ(Data(d).GetGoodFeeling(3), c.affection + 10);
    // The count is set to one past the call that rang, so answering call 9 takes it to 10 and the
    // skipped calls can't ring later.
    EXPECT_EQ(Phone(d).callReceiveCount[3], *c.call + 1);
    const auto& call = calls[static_cast<size_t>(*c.call)];
    for (size_t i = 0; i < call.size(); ++i) {
      ExpectLine(d, call[i], fmt::format("call {} line {}", *c.call, i));
      ASSERT_TRUE(d.Tap(kReceiveTouch));
    }
    EXPECT_FALSE(d.IsActive(kCall));
    // An incoming call rings over the phone's home page and returns there, unlike an outgoing one,
    // which returns to the contacts.
    EXPECT_TRUE(d.IsActive(kHome));
  }
}

TEST(PhoneCalls, ADeclinedCallDoesNotRingAgainAndTheNextRingsFromTheNextBand) {
  GameDriver d;
  StartRun(d);
  Data(d).SetGoodFeelingData(0, 141);
  OpenPhone(d);
  ASSERT_TRUE(d.IsActive(kCall));
  ASSERT_TRUE(d.Tap(kDecline));
  EXPECT_FALSE(d.IsActive(kCall));
  EXPECT_EQ(Phone(d).callReceiveCount[0], 1);
  EXPECT_EQ(Data(d).GetGoodFeeling(0), 141) << "a declined call gives nothing";
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));
  OpenPhone(d);
  EXPECT_FALSE(d.IsActive(kCall)) << "call 0 was declined";

  // The new affection is set while the phone is open, and the phone is then closed and picked up
  // again, since that is the moment a call rings.
  Data(d).SetGoodFeelingData(0, 142);
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));
  OpenPhone(d);
  ASSERT_TRUE(d.IsActive(kCall)) << "call 1 rings from 142";
  d.Back();
  EXPECT_FALSE(d.IsActive(kCall)) << "the back key declines a ringing call";
  EXPECT_EQ(Phone(d).callReceiveCount[0], 2);
  d.RunFrames(1);
  EXPECT_EQ(d.platform().settings.GetInt("CallReceiveCount0", -1), 2);
}

TEST(PhoneCalls, AnAnsweredCallCanBeHungUpAndTheNextCallStartsAtItsFirstLine) {
  GameDriver d;
  StartRun(d, kPlayer);
  const auto calls = PackagedCalls("CallReceiveDialougeData02");
  // 100 lies in the band of call 0. Answering raises it by 10, but the later set to 150 replaces
  // the sum and lands in the band of call 1.
  Data(d).SetGoodFeelingData(2, 100);
  OpenPhone(d);
  ASSERT_TRUE(d.Tap(kAnswer));
  // Moves to the second line before hanging up, so that a line position left over from this call
  // would show in the next one.
  ASSERT_TRUE(d.Tap(kReceiveTouch));
  ASSERT_TRUE(d.Tap(kHangUpIncoming));
  EXPECT_FALSE(d.IsActive(kCall));
  Data(d).SetGoodFeelingData(2, 150);
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));
  OpenPhone(d);
  ASSERT_TRUE(d.Tap(kAnswer));
  ExpectLine(d, calls[1][0], "the next call's first line");
}

TEST(PhoneCalls, AVoicePlaysByItsExactNameAndALineWithoutOnePlaysNothing) {
  GameDriver d;
  CallableCharacter(d, 0, 3);
  AudioDevice& audio = *d.platform().audio;
  // Held by reference: the assignment below replaces the clips the game itself searches.
  auto& voices = d.Get<SoundManager>()->totalVoiceAudoiClip;
  // A clip whose name holds the first line's voice comes first: it must not be taken for it.
  voices = {audio.Clip("voice_jaehyeon_03_10"), audio.Clip("voice_jaehyeon_03_1"),
            audio.Clip("voice_jaehyeon_03_2")};
  // The device's list holds other sounds too, such as those of buttons, so the voices are picked
  // out by their prefix and kept in playing order.
  auto voicesPlayed = [&] {
    std::vector<std::string> names;
    for (const AudioDevice::Played& p : audio.played()) {
      if (p.clip.starts_with("voice_")) names.push_back(p.clip);
    }
    return names;
  };
  ASSERT_TRUE(d.Tap(CallButton(d, "재현")));
  d.RunSeconds(2.1);
  EXPECT_EQ(voicesPlayed(), std::vector<std::string>{"voice_jaehyeon_03_1"});
  ASSERT_TRUE(d.Tap(kDispatchTouch));  // the heroine's line: no voice
  EXPECT_EQ(voicesPlayed().size(), 1u);
  // The third line has a voice again, which shows that a silent line does not stop the ones after
  // it.
  ASSERT_TRUE(d.Tap(kDispatchTouch));
  EXPECT_EQ(voicesPlayed(),
            (std::vector<std::string>{"voice_jaehyeon_03_1", "voice_jaehyeon_03_2"}));
}

}  // namespace
