// Ending scenes: at the end of a run, a character's good or happy ending plays in the event
// window, over the ending window the main screen opens with it. The last two lists of the
// character's file are the two scenes; the end of the scene counts it and marks it in the
// character's album page, and hands nothing back (there is no play-out after it).
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/fade_manager.h"
#include "shell/sound_manager.h"
#include "story/event_manager.h"
#include "story/event_script.h"

namespace {

constexpr int kGoodScene = 0;

}  // namespace

bool EventManager::HasEndingScene(int c) const {
  const EventDialougeFile* script = ScriptOf(c);
  if (script == nullptr || script->size() < 2) return false;
  const std::vector<EventDialouge>& good = (*script)[script->size() - 2];
  const std::vector<EventDialouge>& happy = script->back();
  return !good.empty() && good.front().Num == event_script::kGoodEnding && !happy.empty() &&
         happy.front().Num == event_script::kHappyEnding;
}

void EventManager::StartEndingFunc(int _endingCharNum, int _endingNum) {
  if (!HasEndingScene(_endingCharNum)) {
    Log::Warnf("character {} has no ending scenes; none plays", _endingCharNum);
    return;
  }
  fadeM->SwapOnBlack(*this, endingStarting_, [this, _endingCharNum, _endingNum] {
    StartEnding(_endingCharNum, _endingNum);
  });
}

void EventManager::StartEnding(int _endingCharNum, int _endingNum) {
  soundM->StopBackgroundSound();
  eventWindow->SetActive(true);
  const EventDialougeFile& script = *ScriptOf(_endingCharNum);
  const int list = static_cast<int>(script.size()) - (_endingNum == kGoodScene ? 2 : 1);
  characterNum = _endingCharNum;
  SetEventIndexByChoice(_endingCharNum, list);
  eventNum = dialougeForCheck->Num;
  SetEventDialougeData();
  soundM->PlayCharacterThemaSound(_endingCharNum);
}
