// The album's recording operations. Each sets a flag that only ever goes from 0 to 1 and writes
// its file when the flag changed; an index outside the album is logged and records nothing.
#include "shell/album_manager.h"

#include <algorithm>
#include <array>

#include "platform/links.h"
#include "platform/log.h"

namespace {

// Where an illustration's flag sits on its character's page.
struct IllustSlot {
  std::string_view name;
  bool ending;  // EndingIllust, else EventIllust
  // Counts within the array that `ending` selects, so it starts again at 0 for the endings.
  size_t index;
};
constexpr std::array<IllustSlot, 7> kIllustSlots{{{"01", false, 0},
                                                  {"02", false, 1},
                                                  {"03", false, 2},
                                                  {"04", false, 3},
                                                  {"05", false, 4},
                                                  {"good", true, 0},
                                                  {"happy", true, 1}}};

// Sets the flag; whether it was not set before.
bool Raise(int& flag) {
  // Returning false for a flag already set lets the callers skip writing the file again.
  if (flag == 1) return false;
  flag = 1;
  return true;
}

}  // namespace

// The album files are loaded by their reader's Awake, which runs first (it is created first).
void AlbumManager::Awake() {
  // Without the reader both lists stay null, and the recording methods then log and return.
  if (xmlAlbumD == nullptr) return;
  // These point into the reader's own lists, so a flag raised through them is already in the data
  // that gets saved.
  eventProcessList = &xmlAlbumD->GetData();
  eventIllustList = &xmlAlbumD->GetData2();
}

// The character is checked before its inner list is measured, because each character has its own
// number of events. The result points into the shared list, and writing through it changes the
// album.
EventProcessData* AlbumManager::Entry(int character, int event) const {
  if (eventProcessList == nullptr || character < 0 ||
      character >= static_cast<int>(eventProcessList->size()) || event < 0 ||
      event >= static_cast<int>((*eventProcessList)[static_cast<size_t>(character)].size())) {
    return nullptr;
  }
  return &(*eventProcessList)[static_cast<size_t>(character)][static_cast<size_t>(event)];
}

EventProcessData* AlbumManager::EntryToRecord(int character, int event, const char* what) const {
  EventProcessData* entry = Entry(character, event);
  if (entry == nullptr) {
    Log::Warnf("the album has no event {} of character {}; {} not recorded", event, character,
               what);
  }
  return entry;
}

// Uses the quiet lookup: asking about an event the album lacks is an ordinary question here, not a
// failed recording, so nothing is logged.
const EventProcessData* AlbumManager::EventProgress(int _characterNum, int _eventNum) const {
  return Entry(_characterNum, _eventNum);
}

void AlbumManager::SetEventChoiceNumber(int _characterNum, int _evnetNum, int _choiceNum) {
  EventProcessData* entry = EntryToRecord(_characterNum, _evnetNum, "the choice");
  if (entry == nullptr) return;
  // The entry must be found first, as the valid range comes from its own list of choices.
  if (_choiceNum < 0 || _choiceNum >= static_cast<int>(entry->EventChoice.size())) {
    Log::Warnf("choice {} of an event is outside the album's three; not recorded", _choiceNum);
    return;
  }
  if (Raise(entry->EventChoice[static_cast<size_t>(_choiceNum)])) SaveProgress("choices");
}

void AlbumManager::SaveProgress(const char* what) {
  // Passes the whole list, not one entry. It relies on the callers having found an entry, which
  // requires the lists that Awake takes from xmlAlbumD. After a failed save the flag stays set in
  // memory and goes along with the next save.
  if (auto saved = xmlAlbumD->SaveData(*eventProcessList); !saved) {
    Log::Errorf("the album's {} were not saved: {}", what, saved.error().message);
  }
}

void AlbumManager::SetEventProcessNumber(int _characterNum, int _eventNum) {
  EventProcessData* entry = EntryToRecord(_characterNum, _eventNum, "the completed event");
  // The null test comes first and guards the access; the file is written only when the flag was
  // newly raised.
  if (entry != nullptr && Raise(entry->EventProcess)) SaveProgress("events");
}

void AlbumManager::SetEventIllustUnlock(int _characterNum, std::string_view _illustNum) {
  // Page 0 holds the main endings, so character 5 is on page 6. A character of -1 would wrap round
  // to page 0, which is why the sign is tested separately below.
  const size_t page = static_cast<size_t>(_characterNum) + 1;
  if (eventIllustList == nullptr || _characterNum < 0 || page >= eventIllustList->size()) {
    Log::Warnf("the album has no page for character {}; illustration not recorded", _characterNum);
    return;
  }
  // The name must match exactly: "03" leads to EventIllust[2] and "happy" to EndingIllust[1],
  // while "3" is logged and dropped.
  const auto slot = std::ranges::find(kIllustSlots, _illustNum, &IllustSlot::name);
  if (slot == kIllustSlots.end()) {
    Log::Warnf("illustration \"{}\" has no place in the album; not recorded", _illustNum);
    return;
  }
  EventIllustData& entry = (*eventIllustList)[page];
  // A reference, so that Raise changes the album's list itself and the save below includes it.
  int& flag = slot->ending ? entry.EndingIllust[slot->index] : entry.EventIllust[slot->index];
  if (!Raise(flag)) return;
  if (auto saved = xmlAlbumD->SaveData2(*eventIllustList); !saved) {
    Log::Errorf("the album's illustrations were not saved: {}", saved.error().message);
  }
}

void AlbumManager::DeclareLinks(LinkList& links) const {
  links.Required({{"xmlAlbumD", xmlAlbumD},
                  {"eventM", eventM},
                  {"eventWindow", eventWindow},
                  {"soundM", soundM},
                  {"albumWindow", albumWindow},
                  {"characterProfileWindow", characterProfileWindow},
                  {"profile_CharacterImage", profile_CharacterImage},
                  {"memoryAlbumWindow", memoryAlbumWindow},
                  {"eventReplayWindow", eventReplayWindow},
                  {"replayList", replayList},
                  {"viewScrollbar", viewScrollbar},
                  {"displayScrollbar", displayScrollbar},
                  {"reviewCGWindow", reviewCGWindow},
                  {"reviewCGImage", reviewCGImage}});
  // Arrays are declared whole under one name, separately from the single pointers above.
  links.Required("main_EndingCg", main_EndingCg);
  links.Required("profile_CharacterButton", profile_CharacterButton);
  links.Required("memory_EpisodeCG", memory_EpisodeCG);
  links.Required("memory_EndingCG", memory_EndingCG);
  links.Required("replay_EventButton", replay_EventButton);
  links.Required("replay_NoticeImage", replay_NoticeImage);
}
