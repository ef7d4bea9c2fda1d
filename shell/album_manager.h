// AlbumManager: the album, the player's across every run. Its recording half keeps the events
// completed, the choices taken and the illustrations seen in the album files (the event window
// records them, and reads back which choices were taken for a replay). Its window half is the
// album opened from the title: the main endings, a profile page of each of the six characters,
// their memory pages, the replay list, the picture viewer, and replays played through the event
// window in album mode, which leave the run as it was.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "state/xml_album_data.h"

class Button;
class CharacterPortrait;
class EventManager;
class Image;
class ScrollRect;
class Scrollbar;
class SoundManager;
class Text;

class AlbumManager : public Component {
 public:
  static constexpr int kCharacterCount = 6;
  static constexpr int kPageCount = kCharacterCount + 1;  // the main endings, then each character
  static constexpr int kMainEndingPictures = 3;
  static constexpr int kEpisodePictures = 5;
  static constexpr int kEndingPictures = 2;
  static constexpr int kReplayButtons = 21;
  static constexpr int kReplayEvents = 15;  // the regular events 0 to 14 can be replayed

  // Links, set in the scene: the album files; for replays the event interpreter, its window and
  // the music.
  XmlAlbumData* xmlAlbumD = nullptr;
  EventManager* eventM = nullptr;
  GameObject* eventWindow = nullptr;
  SoundManager* soundM = nullptr;

  // The album's lists, the very ones its files hold: per character 0 to 5 and event number its
  // progress; page 0 the main endings, page c + 1 character c's illustrations.
  EventProcessSets* eventProcessList = nullptr;
  std::vector<EventIllustData>* eventIllustList = nullptr;

  // Pictures, set by the view: page p's pictures (page 0 the three main endings; a character's
  // episodes 1 to 5, then the good and the happy ending), the lock shown for what is not seen
  // yet, the marks (0: a replay whose event has an illustration), each character's icon.
  std::array<std::vector<std::string>, kPageCount> illustSpriteList{};
  std::string albumRockSprite;
  std::vector<std::string> noticeSprite;
  std::array<std::string, kCharacterCount> characterIconImage{};
  // The figure-table row of each character's standing figure, shown with its first face and
  // outfit.
  std::array<int, kCharacterCount> characterFigure{};

  // The windows, set by the view. Every picture that can be looked at closer has a button on its
  // image's object.
  GameObject* albumWindow = nullptr;
  Button* closeButton_Album = nullptr;
  std::array<Image*, kMainEndingPictures> main_EndingCg{};
  std::array<Text*, kMainEndingPictures> main_EndingCount{};
  GameObject* characterProfileWindow = nullptr;
  std::array<Image*, kCharacterCount> profile_CharacterButton{};
  CharacterPortrait* profile_CharacterImage = nullptr;
  Text* profile_CharacterProfile = nullptr;
  Text* profile_CharacterInformation = nullptr;
  GameObject* memoryAlbumWindow = nullptr;
  Image* memory_selectCharacterImage = nullptr;
  Text* memoryCharacterName = nullptr;
  std::array<Image*, kEpisodePictures> memory_EpisodeCG{};
  std::array<Image*, kEndingPictures> memory_EndingCG{};
  GameObject* eventReplayWindow = nullptr;
  Image* replay_selectCharacterImage = nullptr;
  Text* replayCharacterName = nullptr;
  std::array<Button*, kReplayButtons> replay_EventButton{};
  std::array<Image*, kReplayButtons> replay_NoticeImage{};
  ScrollRect* replayList = nullptr;  // the buttons' view, moved by viewScrollbar
  Scrollbar* viewScrollbar = nullptr;
  Scrollbar* displayScrollbar = nullptr;
  GameObject* reviewCGWindow = nullptr;
  Image* reviewCGImage = nullptr;

  // The character of the last profile opened; the memory page and the replay list show hers.
  int currentCharacterNum = 0;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // Recording, called by the event window.
  // Choice `_choiceNum` (0 to 2) of event `_evnetNum` of the character was taken.
  void SetEventChoiceNumber(int _characterNum, int _evnetNum, int _choiceNum);
  // Event `_eventNum` of the character was completed.
  void SetEventProcessNumber(int _characterNum, int _eventNum);
  // The character's illustration `_illustNum` ("01" to "05", "good", "happy") was seen.
  void SetEventIllustUnlock(int _characterNum, std::string_view _illustNum);
  // What the album holds of an event; null for a character or event it has no entry for.
  const EventProcessData* EventProgress(int _characterNum, int _eventNum) const;

  // The window's handlers. Each page shows the album as it stands when it opens.
  void InitMainAlbumWindow();
  void CloseAlbumFunc();
  void InitCharacterProfileWindow(int _characterNum);
  void InitMemoryAlbumWindow();
  void InitEventReplayWindow();
  // Shows the picture of `_selectCG` (a picture of the main album or a memory page) closer.
  void ReviewIllust(const Image* _selectCG);
  void CloseReviewIllust();
  // Replays event `_selectEventNum` of the current character in the event window.
  void ReviewEvent(int _selectEventNum);
  void SetViewScrollBarByDisplayBar();
  void SetDisplayScrollBarByViewBar();
#ifndef NDEBUG
  // Developer buttons: every event of the character completed, every choice taken; written.
  void CheatEventActive(int _charNum);
  void CheatEventChoiceActive(int _charNum);
#endif

 private:
  EventProcessData* Entry(int character, int event) const;
  // The same, logged (naming `what`) when there is none.
  EventProcessData* EntryToRecord(int character, int event, const char* what) const;
  // Page `page` of the album; null (logged) when the file has none.
  const EventIllustData* Page(int page) const;
  // An album picture: picture `index` of page `page` when `seen` (and the page has it), else the
  // lock; its button pressable only on a picture.
  void ShowPicture(Image* image, int page, int index, bool seen) const;
  void ShowReplayButton(int button, int event);
  void SaveProgress(const char* what);
};
