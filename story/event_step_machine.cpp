// The event window's step machine: one record a tap, by its code (a spoken line, an
// illustration, a narration line, a block of choices), and the event caption.
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/ui_helpers.h"

namespace {

using namespace event_script;

// The effects a spoken line may start, by the keyword in its record.
struct LineEffect {
  std::string_view keyword;
  Routine (EventManager::*start)();
};
constexpr LineEffect kLineEffectRoutines[] = {
    {"L.IN", &EventManager::LeftInCharacter},  {"L.OUT", &EventManager::LeftOutCharacter},
    {"R.IN", &EventManager::RightInCharacter}, {"R.OUT", &EventManager::RightOutCharacter},
    {"A.OUT", &EventManager::AllOutCharacter}, {"SHAKE", &EventManager::ShakeCharacter},
};

struct Caption {
  int num;
  const char* text;
};
constexpr Caption kCaptions[] = {{kFirstSeasonEvent, "봄 이벤트"},
                                 {kFirstSeasonEvent + 1, "여름 이벤트"},
                                 {kFirstSeasonEvent + 2, "가을 이벤트"},
                                 {kLastSeasonEvent, "겨울 이벤트"},
                                 {kGoodEnding, "굿 엔딩"},
                                 {kHappyEnding, "해피 엔딩"}};

}  // namespace

std::string EventManager::EventCaption(int num) {
  for (const Caption& c : kCaptions) {
    if (c.num == num) return c.text;
  }
  return fmt::format("{}번째 이벤트", num + 1);
}

void EventManager::SetEventNumText(int currentEventNum) {
  UiHelpers::SetText(eventNumText, EventCaption(currentEventNum));
}

void EventManager::OnClickNextDialouge() {
  if (busy() || fadeM->IsShowing()) return;
  SetEventDialougeData();
}

void EventManager::SetEventDialougeData() {
  if (closing_) return;
  for (;;) {
    if (currentDialougeList == nullptr ||
        d_Count >= static_cast<int>(currentDialougeList->size())) {
      StartClosing();
      return;
    }
    const EventDialouge& record = (*currentDialougeList)[static_cast<size_t>(d_Count)];
    if (record.Code >= kSpokenLine && record.Code <= kChoice) {
      ShowRecord(record);
      return;
    }
    Log::Warnf("record {} of character {}'s event {} has code {}; skipped", d_Count, characterNum,
               record.Num, record.Code);
    ++d_Count;
  }
}

void EventManager::ShowRecord(const EventDialouge& record) {
  currentDialouge = &record;
  SetEventNumText(record.Num);
  // A fade to black that no fade back follows would keep the screen black and take every tap:
  // any record but the fade back (or another fade to black) clears it.
  const bool blackFade = record.Code == kNarrationLine &&
                         (record.Effect == kFadeBack || record.Effect == kFadeToBlack);
  if (cover_.black() && !blackFade) StartRoutine(FadeFromBlack(false));
  switch (record.Code) {
    case kSpokenLine:
      ShowSpokenLine(record);
      break;
    case kIllustrationLine:
      ShowIllustrationLine(record);
      break;
    case kNarrationLine:
      ShowNarrationLine(record);
      break;
    default:
      ShowChoiceBlock();
      break;
  }
}

// Her name as the player gave it, in place of "설화"; a name never given keeps "설화".
std::string EventManager::PlayerName() const {
  const std::string name = heroine::TrimName(dataC->GetPlayerName());
  return name.empty() ? std::string(heroine::kScriptName) : name;
}

void EventManager::ShowSpokenLine(const EventDialouge& record) {
  ShowBackground(record.BackGround);
  ShowFigure(record);
  const std::string name = heroine::WithPlayerName(record.Speaker, PlayerName());
  const std::string line = heroine::WithPlayerName(record.Dialouge, PlayerName());
  dialogueBox->Say(name, line);
  soundM->PlayEffectSoundByEvent(record.Sound);
  // A replay is not part of the run: the run's log board keeps its own lines.
  if (!isAlbumMode) logBoard->SetLogBoardData(name, line);
  HidePanels();
  StartLineEffect(record.Effect);
  ++d_Count;
}

void EventManager::ShowIllustrationLine(const EventDialouge& record) {
  const bool scripted = characterNum >= 0 && characterNum < kCharactersWithScripts;
  illustImage->sprite = scripted
                            ? UiHelpers::SpriteAt(illust_sprite[static_cast<size_t>(characterNum)],
                                                  IllustrationIndex(record.Illust))
                            : std::string();
  dialogueBox->nextDialougeButton->interactable = true;
  StartRoutine(IllustFadeIn());
  albumM->SetEventIllustUnlock(characterNum, record.Illust);
  ++d_Count;
}

// Narration is shown as written, never spoken by a figure nor written to the log.
void EventManager::ShowNarrationLine(const EventDialouge& record) {
  ShowBackground(record.BackGround);
  leftCharacter->Hide();
  rightCharacter->Hide();
  currentDisplayCharacter = nullptr;
  dialogueBox->Say(record.Speaker, record.Dialouge);
  HidePanels();
  // The fades move the script on themselves when they end.
  if (record.Effect == kFadeBack) {
    StartRoutine(EventFadeIn());
  } else if (record.Effect == kFadeToBlack) {
    StartRoutine(EventFadeOut());
  } else {
    ++d_Count;
  }
}

void EventManager::ShowBackground(std::string_view name) {
  backgroundImage->sprite = bgi_sprite[static_cast<size_t>(BackgroundIndex(name))];
  myRoomImage->SetActive(name == kRoomBackground);
}

// The speaker's figure, dressed as its wearer is now: the heroine on the right, everyone else
// on the left; a speaker without a figure shows none.
void EventManager::ShowFigure(const EventDialouge& record) {
  const Speaker* speaker = FindSpeaker(record.Speaker);
  if (speaker == nullptr) {
    currentDisplayCharacter = nullptr;
    leftCharacter->Hide();
    rightCharacter->Hide();
    return;
  }
  const bool heroine = speaker->figure == kHeroineFigure;
  CharacterPortrait* shown = heroine ? rightCharacter : leftCharacter;
  (heroine ? leftCharacter : rightCharacter)->Hide();
  shown->Show(speaker->figure, FaceNumber(*speaker, record.Face),
              mainM->GetCharacterClothState(speaker->figure).outfit,
              SubFaceNumber(*speaker, record.Blush).value_or(CharacterPortrait::kNoBlush));
  currentDisplayCharacter = shown;
}

void EventManager::StartLineEffect(std::string_view effect) {
  if (effect == kAllOut) {
    UiHelpers::SetActive(leftCharacter, true);
    UiHelpers::SetActive(rightCharacter, true);
  }
  for (const LineEffect& e : kLineEffectRoutines) {
    if (e.keyword == effect) {
      StartRoutine((this->*e.start)());
      return;
    }
  }
  PlaceAtRest();
}

void EventManager::PlaceAtRest() {
  PlaceAt(leftCharacter, kLeftRest);
  PlaceAt(rightCharacter, kRightRest);
}

// A line hides the illustration and the choices, and the dialogue button takes taps again.
void EventManager::HidePanels() {
  UiHelpers::HideImage(illustImage);
  choicePanel->SetActive(false);
  dialogueBox->nextDialougeButton->interactable = true;
}
