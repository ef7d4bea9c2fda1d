// Helpers for story tests in the real scene.
#include "tests/story/story_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "schedule/schedule_doing_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/event_steps.h"

namespace story_test {

namespace {

// A cap for the loops that wait on the scene: a run that gets stuck fails its test instead of
// hanging.
constexpr int kMaxFrames = 20000;

EventDialouge Record(int num, int code) {
  EventDialouge r;
  r.Num = num;
  r.Code = code;
  r.BackGround = "bgi_store1";
  return r;
}

}  // namespace

EventManager& Events(GameDriver& d) { return *d.Get<EventManager>(); }

bool PlayOnUntilEvent(GameDriver& d) {
  using namespace schedule_test;
  // The scene is judged afresh before each step, and a fade holds back both answers, since windows
  // may be changing under it. An event window already up returns true at once, so finish that
  // event before calling this again.
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (d.IsActive(kWindow) && !d.Get<FadeManager>()->IsShowing()) return true;
    if (!d.IsActive(kPlayOut) && !d.Get<FadeManager>()->IsShowing()) return false;
    // The play-out is moved on only when it is idle; in all other cases a single frame passes and
    // the checks start over.
    if (!PlayOut(d).busy() && !d.Get<FadeManager>()->IsShowing() && !d.IsActive(kWindow)) {
      Next(d);
    } else {
      d.RunFrames(1);
    }
  }
  ADD_FAILURE() << "the part never ended";
  return false;
}

bool PlayUntilEvent(GameDriver& d, const std::vector<int>& shops, const char* name) {
  using namespace schedule_test;
  NewRun(d);
  Data(d).SetPlayerName(name);
  // Shops are hired before the home rest is picked, because the rest fills only the slots still
  // empty.
  for (int shop : shops) HireShop(d, shop);
  PickHomeRestForTheRest(d);
  Start(d);
  return PlayOnUntilEvent(d);
}

void WaitIdle(GameDriver& d) {
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    // Checked before any frame runs, so a window that is already idle costs no time.
    if (!Events(d).busy() && !d.Get<FadeManager>()->IsShowing()) return;
    d.RunFrames(1);
  }
  ADD_FAILURE() << "the event window never took taps again";
}

void NextLine(GameDriver& d) {
  WaitIdle(d);
  EXPECT_TRUE(d.Tap(event_steps::kNextLine));
}

void RunFixedSteps(GameDriver& d, int steps) {
  // Counts the engine's fixed steps, not frames, as a frame need not make exactly one. With zero
  // or negative `steps` no frame runs.
  const int64_t until = d.scene().routines().fixedStep() + steps;
  while (d.scene().routines().fixedStep() < until) d.RunFrames(1);
}

EventDialouge Spoken(int num, std::string speaker, std::string line, std::string effect,
                     std::string face, std::string blush) {
  EventDialouge r = Record(num, event_script::kSpokenLine);
  r.Speaker = std::move(speaker);
  r.Dialouge = std::move(line);
  r.Effect = std::move(effect);
  r.Face = std::move(face);
  r.Blush = std::move(blush);
  return r;
}

EventDialouge Narration(int num, std::string line, std::string effect) {
  EventDialouge r = Record(num, event_script::kNarrationLine);
  r.Dialouge = std::move(line);
  r.Effect = std::move(effect);
  return r;
}

EventDialouge Illustration(int num, std::string name) {
  EventDialouge r = Record(num, event_script::kIllustrationLine);
  r.Illust = std::move(name);
  return r;
}

EventDialouge ChoiceRecord(int num, std::string tag, std::string label, int target) {
  EventDialouge r = Record(num, event_script::kChoice);
  // A choice reuses the fields of a spoken line: the tag goes in the speaker, the label in the
  // line, and the target in the jump.
  r.Speaker = std::move(tag);
  r.Dialouge = std::move(label);
  r.NextDialouge = target;
  return r;
}

std::vector<EventDialouge> List(std::vector<EventDialouge> records, int start, int next) {
  // The start is written after the end, so in a list of one record `start` wins: `List({r}, 0,
  // -1)` leaves 0. A closing choice keeps its own target. `records` must not be empty, as `back()`
  // and `front()` need an element.
  if (records.back().Code != event_script::kChoice) records.back().NextDialouge = next;
  records.front().NextDialouge = start;
  return records;
}

OwnScripts::OwnScripts(GameDriver& d, EventDialougeFile character0)
    : files(event_script::kCharactersWithScripts) {
  files.front() = std::move(character0);
  // The manager is given the address of this member, so the object must stay alive and in place
  // while the scene plays from it.
  Events(d).eventDialougeList = &files;
}

std::string CommittedEventSection(GameDriver& d) {
  std::ostringstream text;
  d.Get<PlayerLiveData>()
      ->record()
      .document_element()
      .child(EventManager::kLiveSection)
      .print(text);
  return text.str();
}

void OpenEvent(GameDriver& d, int character, int num, bool replay) {
  EventManager& events = Events(d);
  // The mode is set before the event is chosen and its first record shown, so both already run as
  // a replay. Without `replay` the mode is left as it was, not switched off.
  if (replay) events.SetAlbumMode(true);
  events.SetEventIndex(character, num);
  events.eventWindow->SetActive(true);
  events.SetEventDialougeData();
  // One frame passes here, so an effect on the first record may already have moved; tests that
  // count steps from the start must open the window without it.
  d.RunFrames(1);
}

}  // namespace story_test
