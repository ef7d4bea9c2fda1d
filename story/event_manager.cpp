// EventManager: selecting a character's event and its dialogue lists.
#include "story/event_manager.h"

#include "platform/links.h"
#include "platform/log.h"

void EventManager::Start() {
  if (xmlEventDialougeData != nullptr) eventDialougeList = &xmlEventDialougeData->GetData();
}

const EventDialougeFile* EventManager::ScriptOf(int character) const {
  if (eventDialougeList == nullptr || character < 0 ||
      character >= static_cast<int>(eventDialougeList->size())) {
    return nullptr;
  }
  return &(*eventDialougeList)[static_cast<size_t>(character)];
}

void EventManager::Select(const std::vector<EventDialouge>* list) {
  currentDialougeList = list != nullptr && !list->empty() ? list : nullptr;
  dialougeForCheck = currentDialougeList != nullptr ? &currentDialougeList->front() : nullptr;
  d_Count = 0;
}

void EventManager::SetEventIndex(int _charNum, int _eventNum) {
  characterNum = _charNum;
  eventNum = _eventNum;
  const std::vector<EventDialouge>* found = nullptr;
  if (const EventDialougeFile* script = ScriptOf(_charNum)) {
    for (const std::vector<EventDialouge>& list : *script) {
      if (!list.empty() && list.front().Num == _eventNum) {
        found = &list;
        break;
      }
    }
  }
  Select(found);
}

void EventManager::SetEventIndexByChoice(int _characterNum, int _nextDialouge) {
  const EventDialougeFile* script = ScriptOf(_characterNum);
  if (script == nullptr || _nextDialouge < 0 || _nextDialouge >= static_cast<int>(script->size())) {
    Log::Warnf("character {} has no dialogue list {}; nothing is selected", _characterNum,
               _nextDialouge);
    Select(nullptr);
    return;
  }
  Select(&(*script)[static_cast<size_t>(_nextDialouge)]);
}

void EventManager::DeclareLinks(LinkList& links) const {
  links.Required({{"xmlEventDialougeData", xmlEventDialougeData}});
}
