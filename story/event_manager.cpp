// EventManager: selecting a character's event and its dialogue lists, the run's set-up and the
// selection and queued dates in the run's commit record.
#include "story/event_manager.h"

#include "platform/links.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "story/event_script.h"
#include "ui/dialogue_box.h"
#include "ui/ui_helpers.h"

// Turns a character with an event number or a list index into pointers into the script table, and
// keeps that selection and the queued dates in the run's commit record. The lookups check their
// bounds and give null for a miss; what they find goes through Select, which also rewinds the
// record counter and marks the run changed. A replay sets the run's selection aside, so saving
// during one still writes the run's own. Awake registers the writer, while reading back waits
// until InitEventData asks for it.
void EventManager::Awake() {
  cover_ = EventCover(fadeImage);
  // The cover is made before this return, so the window has it even without a run record; only the
  // registration is skipped.
  if (liveData == nullptr) return;
  liveData->AddSection(
      {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); }, {}});
}

void EventManager::Start() {
  dialogueBox->nextDialougeButton->onClick.AddListener([this] { OnClickNextDialouge(); });
  for (int b = 0; b < kChoiceButtons; ++b) {
    // b is captured by value so that each button keeps its own number; a reference would outlive
    // the loop variable.
    choiceButtons[static_cast<size_t>(b)]->onClick.AddListener(
        [this, b] { ChoiceEventButtonFunc(b); });
  }
  endReplayButton->onClick.AddListener([this] { OnClickEndReplay(); });
}

// Null when neither table is there. Selections are raw pointers into this table, so it must not be
// replaced or resized while one is held: the pointers would dangle or no longer be found by
// IndexOf.
std::vector<EventDialougeFile>* EventManager::Scripts() const {
  if (eventDialougeList != nullptr) return eventDialougeList;
  return xmlEventDialougeData != nullptr ? &xmlEventDialougeData->GetData() : nullptr;
}

const EventDialougeFile* EventManager::ScriptOf(int character) const {
  const std::vector<EventDialougeFile>* scripts = Scripts();
  // The signed test comes before the cast, since -1 cast to size_t would become a huge index. With
  // five files, character 5 stops here because 5 >= 5.
  if (scripts == nullptr || character < 0 || character >= static_cast<int>(scripts->size())) {
    return nullptr;
  }
  return &(*scripts)[static_cast<size_t>(character)];
}

// An empty list still counts as found here; it is Select that turns it into no selection.
const std::vector<EventDialouge>* EventManager::ListOf(int character, int index) const {
  const EventDialougeFile* script = ScriptOf(character);
  if (script == nullptr || index < 0 || index >= static_cast<int>(script->size())) return nullptr;
  return &(*script)[static_cast<size_t>(index)];
}

// No list selected asks nothing of the scripts, so a commit before any event leaves them unread.
int EventManager::IndexOf(int character, const std::vector<EventDialouge>* list) const {
  if (list == nullptr) return -1;
  const EventDialougeFile* script = ScriptOf(character);
  if (script == nullptr) return -1;
  for (size_t i = 0; i < script->size(); ++i) {
    // Compares addresses, not contents, so equal lists stay distinct. The character passed must be
    // the list's owner, otherwise the search ends in -1.
    if (&(*script)[i] == list) return static_cast<int>(i);
  }
  return -1;
}

// An empty list is never selected: it has no first record to test or show.
void EventManager::Select(const std::vector<EventDialouge>* list) {
  currentDialougeList = list != nullptr && !list->empty() ? list : nullptr;
  dialougeForCheck = currentDialougeList != nullptr ? &currentDialougeList->front() : nullptr;
  // Selecting always starts at the first record, even when the same list is selected again or the
  // run's list comes back after a replay.
  d_Count = 0;
  Changed();
}

// The character and number are stored even when no list matches, so they can name an event while
// nothing is selected. If the lists open with numbers 1, 1 and 2, asking for 1 takes the first and
// never reaches the second.
void EventManager::SetEventIndex(int _charNum, int _eventNum) {
  characterNum = _charNum;
  eventNum = _eventNum;
  const std::vector<EventDialouge>* found = nullptr;
  if (const EventDialougeFile* script = ScriptOf(_charNum)) {
    for (const std::vector<EventDialouge>& list : *script) {
      // front() on an empty vector is undefined, so the emptiness test has to come first.
      if (!list.empty() && list.front().Num == _eventNum) {
        found = &list;
        break;
      }
    }
  }
  Select(found);
}

void EventManager::SetEventIndexByChoice(int _characterNum, int _nextDialouge) {
  const std::vector<EventDialouge>* list = ListOf(_characterNum, _nextDialouge);
  if (list == nullptr) {
    Log::Warnf("character {} has no dialogue list {}; nothing is selected", _characterNum,
               _nextDialouge);
  }
  // A missing list is passed on as null on purpose: it clears the old selection, which would
  // otherwise go on playing in place of the one asked for.
  Select(list);
}

// A replay borrows the interpreter: the run's selection waits aside and comes back after it.
void EventManager::SetAlbumMode(bool _isTrue) {
  // Only the first switch into album mode saves the selection; a second call during a replay would
  // overwrite the run's list with the replayed one.
  if (_isTrue && !isAlbumMode) {
    runSelection_ = Selection{characterNum, eventNum, currentDialougeList};
  } else if (!_isTrue && isAlbumMode && runSelection_) {
    characterNum = runSelection_->characterNum;
    eventNum = runSelection_->eventNum;
    // Runs while isAlbumMode is still true, so Changed does not mark the run: this only puts back
    // what the run already had.
    Select(runSelection_->list);
    runSelection_.reset();
  }
  isAlbumMode = _isTrue;
  // A replay writes nothing to the run's log board; its way out stands where the log button is.
  UiHelpers::SetActive(logButton, !_isTrue);
  UiHelpers::SetActive(endReplayButton, _isTrue);
}

void EventManager::Changed() {
  if (liveData != nullptr && !isAlbumMode) liveData->MarkDirty();
}

bool EventManager::busy() const { return cover_.shown() || choosing_ || closing_; }

// Run set-up.

void EventManager::ClearEventData() {
  HideWindow();
  // Dropped before album mode ends, or SetAlbumMode would bring the old run's selection back.
  runSelection_.reset();
  SetAlbumMode(false);
  LeaveDateMode();
  characterNum = 0;
  eventNum = 0;
  eventDateData.clear();
  Select(nullptr);
}

void EventManager::InitEventData() {
  HideWindow();
  SetAlbumMode(false);
  LeaveDateMode();
  // Without a restore the present selection and dates stay. When restoring, a missing section
  // clears them, so nothing of an earlier run leaks into this one. liveData must be set by now.
  if (liveData->Restoring() && !RestoreLiveSection()) {
    eventDateData.clear();
    characterNum = 0;
    eventNum = 0;
    Select(nullptr);
  }
}

// The selection (character, event number, list by index) and the queued dates; a replay's
// selection never enters the record.
void EventManager::SaveLiveSection(pugi::xml_node section) const {
  const Selection run =
      runSelection_.value_or(Selection{characterNum, eventNum, currentDialougeList});
  section.append_attribute("characterNum").set_value(run.characterNum);
  section.append_attribute("eventNum").set_value(run.eventNum);
  // The list is written as an index because a pointer means nothing after a restart; -1 stands for
  // no selection. d_Count is not written, so a restored event begins at its first record.
  section.append_attribute("list").set_value(IndexOf(run.characterNum, run.list));
  for (const EventDateData& date : eventDateData) {
    pugi::xml_node node = section.append_child("date");
    node.append_attribute("characterNum").set_value(date.characterNum);
    node.append_attribute("list").set_value(date.dateDialougeNum);
  }
}

bool EventManager::RestoreLiveSection() {
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  // Nothing has been changed yet at this point; the caller does the clearing.
  if (!section) return false;
  characterNum = XmlFields::InRange(section->attribute("characterNum").as_int(0), 0,
                                    DataController::kCharacterCount - 1, "the event's character");
  eventNum = XmlFields::InRange(section->attribute("eventNum").as_int(0), 0,
                                event_script::kHappyEnding, "the event's number");
  // The character has to be read first, since an index has meaning only within that character's
  // script. A missing attribute reads as -1, which selects nothing and gives no warning.
  const int list = section->attribute("list").as_int(-1);
  if (list >= 0 && ListOf(characterNum, list) == nullptr) {
    Log::Warnf("the record selects list {} of character {}, which has none; nothing selected", list,
               characterNum);
  }
  Select(list >= 0 ? ListOf(characterNum, list) : nullptr);
  // Emptied first, or the recorded dates would be added behind those already queued.
  eventDateData.clear();
  for (pugi::xml_node node : section->children("date")) {
    // Missing attributes become -1, which ListOf refuses, so an incomplete date is dropped instead
    // of passing for character 0 or list 0. The others keep their order, which decides the date
    // played first.
    const EventDateData date{node.attribute("characterNum").as_int(-1),
                             node.attribute("list").as_int(-1)};
    if (ListOf(date.characterNum, date.dateDialougeNum) == nullptr) {
      Log::Warnf("the record queues list {} of character {} as a date, which has none; dropped",
                 date.dateDialougeNum, date.characterNum);
      continue;
    }
    eventDateData.push_back(date);
  }
  return true;
}

// eventDialougeList is left out because it may stay null; Scripts then takes the reader's table.
void EventManager::DeclareLinks(LinkList& links) const {
  links.Required({{"xmlEventDialougeData", xmlEventDialougeData},
                  {"dataC", dataC},
                  {"albumM", albumM},
                  {"scheDoingM", scheDoingM},
                  {"mainM", mainM},
                  {"fadeM", fadeM},
                  {"soundM", soundM},
                  {"logBoard", logBoard},
                  {"liveData", liveData},
                  {"eventWindow", eventWindow},
                  {"backgroundImage", backgroundImage},
                  {"myRoomImage", myRoomImage},
                  {"leftCharacter", leftCharacter},
                  {"rightCharacter", rightCharacter},
                  {"dialogueBox", dialogueBox},
                  {"illustImage", illustImage},
                  {"eventNumText", eventNumText},
                  {"choicePanel", choicePanel}});
  links.Required("choiceButtons", choiceButtons);
  links.Required({{"inventoryM", inventoryM},
                  {"googleM", googleM},
                  {"hintUseChoicePopup", hintUseChoicePopup},
                  {"hintUseChoiceText", hintUseChoiceText},
                  {"hintBuyChoicePopup", hintBuyChoicePopup},
                  {"hintNoticePopup", hintNoticePopup},
                  {"hintNoticeText", hintNoticeText}});
  links.Required({{"dateWindow", dateWindow},
                  {"dateBackground", dateBackground},
                  {"dateCharacter", dateCharacter},
                  {"dateNameText", dateNameText},
                  {"dateStartButton", dateStartButton},
                  {"dateGiftButton", dateGiftButton},
                  {"dateClothButton", dateClothButton},
                  {"giftResponseWindow", giftResponseWindow},
                  {"giftResponseBackground", giftResponseBackground},
                  {"giftResponseCharacter", giftResponseCharacter},
                  {"giftResponseBox", giftResponseBox}});
  links.Required({{"hintButton", hintButton},
                  {"hintCountText", hintCountText},
                  {"logButton", logButton},
                  {"endReplayButton", endReplayButton},
                  {"fadeImage", fadeImage}});
}
