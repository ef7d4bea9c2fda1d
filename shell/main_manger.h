// MainManger: the main screen. It draws the heroine's clothes and the room from the items in use,
// gives the calendar labels and the character pictures other windows draw, plays the opening and
// takes the heroine's name, and runs the checks at the end of each part of the week (sickness,
// debt, the settlement, the ending at the last week, the seasonal rent, the yearly achievements).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/object.h"
#include "platform/routine.h"
#include "shell/room_view.h"
#include "state/item_records.h"
#include "state/xml_room_item_data.h"
#include "ui/character_portrait.h"

class AlbumManager;
class Button;
class DataController;
class EndingManager;
class EventManager;
class FadeManager;
class GoogleManager;
class InventoryManager;
class PlayerLiveData;
class ScheduleDoingManager;
class ScheduleManager;
class ScrollRect;
class SoundManager;
class StatusDisplayManager;
class Text;
class TutorialMagager;
class InputField;
class XmlGameItemData;
class XmlRoomItemData;

// The pictures of one wearer and the outfit they are (its number - 1); an empty name is no
// picture.
struct CharacterClothState {
  std::string charStianding;
  std::string charHair;
  std::string charCloth;
  int outfit = 0;
};

class MainManger : public Component {
 public:
  // Wearers: 0 the heroine, 1 to 6 characters 0 to 5; the figure table's rows 0 to 6, then the
  // side characters (0 the first shop's owner, 1 the customer).
  static constexpr int kWearerCount = 7;
  static constexpr int kSideCharacterCount = 2;
  // The heroine's face on the main screen and in the opening.
  static constexpr int kHeroineFace = 0;
  static constexpr int kOpeningLineCount = 16;
  static constexpr int kLastWeek = 64;
  static constexpr int kWeeksPerYear = 16;
  static constexpr int kWeeksPerSeason = 4;
  static constexpr int kSickEndingCount = 4;
  static constexpr int kHospitalMoney = 100000;
  static constexpr int kPreselectedRent = 30;
  static constexpr const char* kLiveSection = "MainManger";

  // Links. The inventory and the phone clear their own data in their steps of the run's set-up;
  // the characters' ending scenes play in the event window (eventM).
  DataController* dataC = nullptr;
  ScheduleManager* scheM = nullptr;
  ScheduleDoingManager* scheDoingM = nullptr;
  EventManager* eventM = nullptr;
  EndingManager* endingM = nullptr;
  StatusDisplayManager* statusDsiplayM = nullptr;
  AlbumManager* albumM = nullptr;
  GoogleManager* googleM = nullptr;
  TutorialMagager* tutorM = nullptr;
  FadeManager* fadeM = nullptr;
  SoundManager* soundM = nullptr;
  InventoryManager* invenM = nullptr;
  XmlRoomItemData* xmlRoomItemData = nullptr;
  // The owned items (clothes and interior in use): the inventory's list, kept by the loader.
  XmlGameItemData* xmlGameItemData = nullptr;
  PlayerLiveData* liveData = nullptr;

  // The room file's record, kept and not drawn from.
  std::vector<RoomData> roomDataList;

  // The heroine on the main screen and the room views (main, behind the planner, the event's).
  CharacterPortrait* mainCharacterImage = nullptr;
  ScrollRect* myRoomScrollRect = nullptr;
  RoomView mainRoom;
  RoomView scheRoom;
  RoomView eventRoom;
  Button* optionButton_Main = nullptr;

  // The scene's one table of figures (the wearers, then the side characters), which every
  // character portrait draws from, and the room's sprites.
  std::vector<FigureSprites> figureSprites;
  RoomSprites roomSprites;

  std::vector<CharacterClothState> charClothState;
  CharacterRoomState charRoomState;

  // Opening and name input.
  GameObject* mainWindow = nullptr;
  GameObject* openingWindow = nullptr;
  CharacterPortrait* openingCharacterImage = nullptr;
  GameObject* openingDialouge = nullptr;
  GameObject* nameInputWindow = nullptr;
  GameObject* nameInputWarningPopup = nullptr;
  InputField* nameInputField = nullptr;
  int dialougeNum = 0;
  // The main screen's labels: the heroine's name (plain text) and the calendar.
  Text* playerNameText = nullptr;
  Text* calendarText = nullptr;

  // End-of-week checks and rent.
  GameObject* sickWarningPopup = nullptr;
  GameObject* sickOverCostPopup = nullptr;
  GameObject* scheduleDoingWindow = nullptr;
  GameObject* monthlyRentSelectPopup = nullptr;
  GameObject* monthlyRentResultPopup = nullptr;
  Text* monthlyRentResultText = nullptr;
  GameObject* monthlyRentInformationPopup = nullptr;
  Button* rent30 = nullptr;
  Button* rent50 = nullptr;
  Button* rent70 = nullptr;
  Text* monthlyRentTimeText = nullptr;
  Text* SelectMonthlyRentText = nullptr;
  Text* currentMoney = nullptr;
  Text* SelectMoney = nullptr;
  Text* resultMoney = nullptr;
  Text* resultMoneyTag = nullptr;
  GameObject* rossWarningText = nullptr;
  int selectMonthlyRent = 50;
  // The questionnaire page (a setting of the scene).
  std::string questionnaireUrl;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;
  void Start() override;
  // Keeps the name and calendar labels up to date while the main screen shows.
  void Update() override;

  // Run set-up: New game and Continue.
  void ClearMainData();
  void InitMainData();
  void ClearCharacterClothStateData();
  void InitCharacterClothStateDataByInvertory();
  void InitMainCharacterCloth();
  void ClearMyRoomState();
  void InitMyRoomStateDataAndState();
  // The room views' width and sideways scrolling, as the room extension has them.
  void ApplyRoomExtension();
  void SetInteriorItem(const PlayerItem& _setItem);
  void UnSetInteriorItem(const PlayerItem& _setItem);

  // What other windows draw; an index outside the tables gives an empty state or no picture.
  const CharacterClothState& GetCharacterClothState(int _charNum) const;
  std::string GetCharacterFace(int _charNum, int _faceNum) const;
  std::string GetCharacterSubFace(int _charNum, int _subFaceNum) const;
  std::string GetSubCharacterStanding(int _charNum) const;
  std::string GetSubCharacterFace(int _charNum, int _faceNum) const;
  std::string GetSubCharacterSubFace(int _charNum, int _faceNum) const;
  // n finished weeks: "1년째\n봄/1주차" and "1년째 봄".
  static std::string GetYearSeasonWeek(int _weekCount);
  static std::string GetYearSeason(int _weekCount);

  // The main screen's schedule button: the planner, or the part being played.
  void ScheduleWriteCondition();
  void ClickOpeiningDialouge();
  // Continue of a run whose heroine was never named: the opening from its first line, then the
  // name input, as New game plays them. Returns whether it did.
  bool ResumeOpening();
  void InputNameFunc(std::string_view _inputName);

  // The checks after a part of the week (true after the weekday part). Returns whether an ending
  // started: the rest of the week-end chain (rent, yearly achievements) then does nothing.
  bool CheckEndingFunc(bool _isWeekdayEnd);
  bool CheckCharacterSickState();
  bool CheckCharacterLossState();
  void SelectSickSchedule(bool _selectValue);
  // After the weekend part, in this order; both do nothing once an ending has started.
  void OpenMonthlyRentPopup();
  // The rent's choice of amount, due now (also when Continue comes back to it).
  void OpenRentSelection();
  void CheckAchievementFunc();
  void SelectMonthlRent(int _selectMonthlyRent);
  void ConfirmMonthlyRent();
  void CloseMonthlyRetnPopup();
  void OpenMonthlyRentInformationPopup();
  void OnClickQuestionnaireButton();
  void CheckCallReceiveFunc() {}

  // The line of the opening shown by call number `line` (0 to 15).
  static std::string_view OpeningLine(int line);

  // The ending of the last week: the first character with enough affection whose ending scene
  // exists (good or happy ending), else boss, almighty, rich or normal.
  struct LastWeekEnding {
    int ending;
    int character;  // -1 for the main endings
    bool operator==(const LastWeekEnding&) const = default;
  };
  static LastWeekEnding ChooseLastWeekEnding(const std::array<int, 6>& feeling,
                                             const std::array<bool, 6>& hasScene, bool almighty,
                                             bool rich);
  // Whether character `character` has an ending scene to play.
  bool HasEndingScene(int character) const;
  // Continue on a character ending (6 or 7): its scene plays again over the ending window.
  void ReplayEndingScene(int ending);

 private:
  void StartPlay();
  const PlayerItemGroups* OwnedItems() const;
  // Rows of the figure table; no pictures outside it.
  const FigureSprites& Figure(int figure) const;
  const FigureSprites& Wearer(int wearer) const;
  const FigureSprites& SideCharacter(int side) const;
  // Its section of the commit record: the popups a week end waits on (the sickness warning, the
  // rent), which Continue opens again, and whether the heroine was named.
  void SaveLiveSection(pugi::xml_node section) const;
  void RestoreLiveSection();
  void ShowSickWarning();
  void Changed();
  void DrawInterior(const PlayerItem& item, bool set);
  bool EndingUnderWay() const;
  int SnapshotCount() const;
  bool rentPaid_ = false;
  bool startingPlay_ = false;
  bool named_ = false;         // the name input of this run was confirmed
  bool roomExtended_ = false;  // what the room views were last made for
  // The calendar's text for the week count it was made for, so a frame does not format it again.
  int calendarWeeks_ = -1;
  std::string calendarLabel_;
};
