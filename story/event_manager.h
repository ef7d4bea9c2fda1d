// EventManager: the characters' story events. This is its selection half: the script table, the
// event selected for a character (by the number of events she has had with him, or by a list's
// index), the first record the play-out tests to arm it, and the queue of dates. The event
// window and the interpreter that plays a selected event build on it.
#pragma once

#include <vector>

#include "platform/object.h"
#include "state/xml_event_dialouge_data.h"

// A date queued by an event: its partner and the list of his script that the date plays.
struct EventDateData {
  int characterNum = 0;
  int dateDialougeNum = 0;
};

class EventManager : public Component {
 public:
  // Link, set in the scene: the reader of the packaged event scripts.
  XmlEventDialougeData* xmlEventDialougeData = nullptr;

  // The script table, one file per character 0 to 4 (character 5 has none), taken on the first
  // frame; the reader keeps it.
  std::vector<EventDialougeFile>* eventDialougeList = nullptr;
  int characterNum = 0;
  int eventNum = 0;
  // The selected dialogue list and its first record; null when nothing is selected.
  const std::vector<EventDialouge>* currentDialougeList = nullptr;
  const EventDialouge* dialougeForCheck = nullptr;
  int d_Count = 0;  // the next record of the selected list to show
  // Dates queued by events, oldest first; the first is the one the weekend's last slot plays.
  std::vector<EventDateData> eventDateData;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  // Selects character c's first dialogue list whose first record has number e; nothing when the
  // character has no such list (or no script at all).
  void SetEventIndex(int _charNum, int _eventNum);
  // Selects list i of character c (a choice's target, a continuation, a date); nothing when
  // there is no such list. The character and the event number stay as they were.
  void SetEventIndexByChoice(int _characterNum, int _nextDialouge);

 private:
  const EventDialougeFile* ScriptOf(int character) const;
  void Select(const std::vector<EventDialouge>* list);
};
