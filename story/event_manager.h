// EventManager: the characters' story events in the full-screen event window. It selects a
// character's event (by the number of events she has had with him, or a list by its index), and
// plays it record by record, one tap each: a spoken line with its background and a dressed
// figure, an illustration, a narration line, or a block of two or three choices whose affection
// it applies. The album learns what was seen and chosen; at the end of an event it counts it,
// lets it go on later (an afternoon slot, a queued date), and hands the screen back to the
// play-out. The same interpreter replays events from the album (album mode), where nothing of
// the run changes. Stage effects (slides, shake, fades, the flash) are fixed-step routines under
// the window's cover, which takes the taps while they run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "state/xml_event_dialouge_data.h"
#include "story/event_cover.h"
#include "story/event_script.h"

class AlbumManager;
class Button;
class CharacterPortrait;
class DataController;
class DialogueBox;
class FadeManager;
class GoogleManager;
class Image;
class InventoryManager;
class LogTest;
class MainManger;
class PlayerLiveData;
class ScheduleDoingManager;
class SoundManager;
class Text;

// A date queued by an event: its partner and the list of his script that the date plays.
struct EventDateData {
  int characterNum = 0;
  int dateDialougeNum = 0;
  bool operator==(const EventDateData&) const = default;
};

class EventManager : public Component {
 public:
  static constexpr int kChoiceButtons = 3;
  static constexpr int kBackgroundCount = 25;
  // Where the figures stand (the window's centre is 0, 0; y grows downward): the heroine on the
  // right, a little lower, everyone else on the left.
  static constexpr Vec2 kLeftRest{-145, 50};
  static constexpr Vec2 kRightRest{145, 100};
  static constexpr const char* kLiveSection = "EventManager";

  // Links, set in the scene.
  XmlEventDialougeData* xmlEventDialougeData = nullptr;
  DataController* dataC = nullptr;
  AlbumManager* albumM = nullptr;
  ScheduleDoingManager* scheDoingM = nullptr;
  MainManger* mainM = nullptr;
  FadeManager* fadeM = nullptr;
  SoundManager* soundM = nullptr;
  LogTest* logBoard = nullptr;
  PlayerLiveData* liveData = nullptr;
  InventoryManager* inventoryM = nullptr;  // gifts and outfits on a date
  GoogleManager* googleM = nullptr;

  // The event window, set by its view.
  GameObject* eventWindow = nullptr;
  Image* backgroundImage = nullptr;
  GameObject* myRoomImage = nullptr;  // the heroine's room, over background 0
  CharacterPortrait* leftCharacter = nullptr;
  CharacterPortrait* rightCharacter = nullptr;  // the heroine
  DialogueBox* dialogueBox = nullptr;           // name, line and the dialogue button
  Image* illustImage = nullptr;
  Text* eventNumText = nullptr;  // the event caption
  GameObject* choicePanel = nullptr;
  std::array<Button*, kChoiceButtons> choiceButtons{};
  // The two looks of a choice button's face (its child "Face"): 0 as it is, 1 marked by a hint.
  std::array<Color, 2> choiceLook{};
  Button* hintButton = nullptr;
  Text* hintCountText = nullptr;
  // The hint's popups: use one (its text set when it opens), buy one, and the notice after.
  GameObject* hintUseChoicePopup = nullptr;
  Text* hintUseChoiceText = nullptr;
  GameObject* hintBuyChoicePopup = nullptr;
  GameObject* hintNoticePopup = nullptr;
  Text* hintNoticeText = nullptr;
  Button* logButton = nullptr;
  Button* endReplayButton = nullptr;  // shown in a replay; the back key's target
  Image* fadeImage = nullptr;         // the cover of the stage effects
  // The background pictures in the order of the background table, and each scripted
  // character's illustrations ("01" to "05", "good", "happy").
  std::array<std::string, kBackgroundCount> bgi_sprite{};
  std::array<std::vector<std::string>, event_script::kCharactersWithScripts> illust_sprite{};

  // The date window, set by its view: the place, the partner, and the way to gifts, outfits and
  // the date itself (its only way out).
  GameObject* dateWindow = nullptr;
  Image* dateBackground = nullptr;
  CharacterPortrait* dateCharacter = nullptr;
  Text* dateNameText = nullptr;
  Button* dateStartButton = nullptr;
  Button* dateGiftButton = nullptr;
  Button* dateClothButton = nullptr;
  // The partner's reply to a gift, over the date window; its dialogue box closes it.
  GameObject* giftResponseWindow = nullptr;
  Image* giftResponseBackground = nullptr;
  CharacterPortrait* giftResponseCharacter = nullptr;
  DialogueBox* giftResponseBox = nullptr;

  // The script table, one file per character 0 to 4 (character 5 has none): a table put here
  // (a test's own scripts) stands in for the reader's; Scripts() gives the one in use.
  std::vector<EventDialougeFile>* eventDialougeList = nullptr;
  // The table in use; the reader's is read at this first need.
  std::vector<EventDialougeFile>* Scripts() const;
  int characterNum = 0;
  int eventNum = 0;
  // The selected dialogue list and its first record; null when nothing is selected.
  const std::vector<EventDialouge>* currentDialougeList = nullptr;
  const EventDialouge* currentDialouge = nullptr;
  const EventDialouge* dialougeForCheck = nullptr;
  int d_Count = 0;  // the next record of the selected list to show
  int buttonCount = 0;
  bool isAlbumMode = false;
  bool isDateMode = false;
  // Dates queued by events, oldest first; the first is the one the weekend's last slot plays.
  std::vector<EventDateData> eventDateData;
  // The list the date plays, while the date window is open.
  const std::vector<EventDialouge>* dateDialougeList = nullptr;

  void Awake() override;
  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  // Selects character c's first dialogue list whose first record has number e; nothing when the
  // character has no such list (or no script at all).
  void SetEventIndex(int _charNum, int _eventNum);
  // Selects list i of character c (a choice's target, a continuation, a date); nothing when
  // there is no such list. The character and the event number stay as they were.
  void SetEventIndexByChoice(int _characterNum, int _nextDialouge);

  // Shows the next record of the selected list (the dialogue button, the play-out's hand-over,
  // a choice, the end of a fade); after the last one the event closes on a black screen.
  void SetEventDialougeData();
  // The dialogue button: nothing while an effect, a choice or the closing is under way.
  void OnClickNextDialouge();
  // Choice button b: taken once, every button goes dead at the first tap.
  void ChoiceEventButtonFunc(int _choiceButtonNum);
  void SetEventNumText(int currentEventNum);
  // Album mode for a replay; the run's selection is put aside until the replay ends.
  void SetAlbumMode(bool _isTrue);
  // The replay's way out (and the back key's over the event window): nothing outside a replay.
  void OnClickEndReplay();

  // Run set-up: New game clears the selection and the dates, Continue takes them from the run's
  // commit record.
  void ClearEventData();
  void InitEventData();

  // Whether the window ignores taps now: an effect under its cover, a choice being taken, the
  // end of the event under way.
  bool busy() const;

  // Dates. The partner of the first queued date, -1 when none is queued.
  int FirstDatePartner() const;
  bool GetIsDateMode() const { return isDateMode; }
  // The play-out's date slot, on a black screen: the date window for the first queued date.
  void OpenDateWindow();
  // The start button (and the back key over the date window): taken once, the date's script
  // plays in the event window.
  void StartDateFunc();
  // The gift and outfit buttons: the inventory in date mode.
  void OnClickDateGiftButton();
  void OnClickDateClothButton();
  // The partner's reply to the good just given (its code), with the reply's own change of
  // affection; a code outside the reply table gives none.
  void OpenGiftResponseWindow(std::string_view giftCode);
  void CloseGiftResponseWindow();
  // The date figure's outfit and hair from the partner's clothing state.
  void ChangeDateCharacterCloth();

  // Hints: the choice block's hint button, the use and buy popups' yes buttons.
  static constexpr int kHintPrice = 250;
  void OnClickHintButton();
  void UseHintItem();
  void BuyHintItem();
  // The button a hint marks in the block shown: the first filled one that raises affection; -1
  // when none does or no block shows.
  int HintedChoice() const;

  // Ending scenes: whether character c has both (the last two lists of the file, the good and
  // the happy ending), and character c's good (e = 0) or happy ending played in the event window.
  bool HasEndingScene(int c) const;
  void StartEndingFunc(int _endingCharNum, int _endingNum);
  // The caption of an event number: "1번째 이벤트" ... "15번째 이벤트", the season events, the
  // endings.
  static std::string EventCaption(int num);

  // Stage effects, each a routine of fixed steps.
  Routine LeftInCharacter();
  Routine LeftOutCharacter();
  Routine RightInCharacter();
  Routine RightOutCharacter();
  Routine AllOutCharacter();
  Routine ShakeCharacter();
  Routine EventFadeIn();
  Routine EventFadeOut();
  Routine IllustFadeIn();

 private:
  // Which figures a slide moves and which way (+1 right, -1 left, 0 not at all); a slide in
  // starts 1000 off its side and ends at rest, a slide out stays where it ends.
  struct Slide {
    int left;
    int right;
    bool in;
  };
  // The run's selection, put aside while a replay plays.
  struct Selection {
    int characterNum = 0;
    int eventNum = 0;
    const std::vector<EventDialouge>* list = nullptr;
  };

  const EventDialougeFile* ScriptOf(int character) const;
  const std::vector<EventDialouge>* ListOf(int character, int index) const;
  int IndexOf(int character, const std::vector<EventDialouge>* list) const;
  void Select(const std::vector<EventDialouge>* list);
  void Changed();

  // The step machine's records.
  void ShowRecord(const EventDialouge& record);
  void ShowSpokenLine(const EventDialouge& record);
  void ShowIllustrationLine(const EventDialouge& record);
  void ShowNarrationLine(const EventDialouge& record);
  void ShowChoiceBlock();
  void ShowFigure(const EventDialouge& record);
  void ShowBackground(std::string_view name);
  void StartLineEffect(std::string_view effect);
  void PlaceAtRest();
  void HidePanels();
  std::string PlayerName() const;

  void OfferTakenChoicesOnly();
  Routine ChoiceEventButton(int _choiceButtonNum);

  // The end of a list: the fade triple, then the end-of-event table on the black screen.
  void StartClosing();
  void CloseEventWindow();
  void EndEvent(int num);
  void EndReplay();
  void HideWindow();

  Routine SlideFigures(Slide slide);
  // Clears the black a fade to black left; `advance`: the fade back of a narration line, which
  // moves the script on when it ends.
  Routine FadeFromBlack(bool advance);
  void MoveBy(CharacterPortrait* figure, Vec2 delta);
  void PlaceAt(CharacterPortrait* figure, Vec2 position);
  // Whether the script is still the one an effect started on (a closed window or a new event
  // makes a late effect leave the script alone).
  bool StillPlaying(int play) const { return play == playId_; }

  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();

  void ShowDateFigure(CharacterPortrait* figure) const;
  void OpenInventoryOnDate(int category);
  void StartDate();
  void CloseDateWindow();
  void LeaveDateMode();
  void StartEnding(int _endingCharNum, int _endingNum);
  void ShowHintNotice(std::string_view text);
  void HideHintPopups();

  EventCover cover_;
  CharacterPortrait* currentDisplayCharacter = nullptr;
  // The records the choice buttons were filled from.
  std::array<const EventDialouge*, kChoiceButtons> choices_{};
  std::optional<Selection> runSelection_;
  bool closing_ = false;
  bool choosing_ = false;
  bool dateStarting_ = false;  // the fade of the date's start is under way
  bool dateStarted_ = false;   // Start was taken: it is taken once a date
  bool endingStarting_ = false;
  bool hintUsed_ = false;  // a hint was spent on the choice block shown
  int playId_ = 0;
};
