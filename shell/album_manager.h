// AlbumManager: the album, the player's across every run. This is its recording half: the event
// window records the events completed, the choices taken and the illustrations seen in the album
// files, and reads back which choices were taken for a replay. The album window builds on it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/object.h"
#include "state/xml_album_data.h"

class AlbumManager : public Component {
 public:
  // Link, set in the scene: the album files.
  XmlAlbumData* xmlAlbumD = nullptr;

  // The album's lists, the very ones its files hold: per character 0 to 5 and event number its
  // progress; page 0 the main endings, page c + 1 character c's illustrations.
  EventProcessSets* eventProcessList = nullptr;
  std::vector<EventIllustData>* eventIllustList = nullptr;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // Choice `_choiceNum` (0 to 2) of event `_evnetNum` of the character was taken.
  void SetEventChoiceNumber(int _characterNum, int _evnetNum, int _choiceNum);
  // Event `_eventNum` of the character was completed.
  void SetEventProcessNumber(int _characterNum, int _eventNum);
  // The character's illustration `_illustNum` ("01" to "05", "good", "happy") was seen.
  void SetEventIllustUnlock(int _characterNum, std::string_view _illustNum);
  // What the album holds of an event; null for a character or event it has no entry for.
  const EventProcessData* EventProgress(int _characterNum, int _eventNum) const;

 private:
  EventProcessData* Entry(int character, int event) const;
  // The same, logged (naming `what`) when there is none.
  EventProcessData* EntryToRecord(int character, int event, const char* what) const;
};
