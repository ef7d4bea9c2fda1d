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

class AlbumManager;
class Button;
class DataController;
class EndingManager;
class EventManager;
class FadeManager;
class GoogleManager;
class Image;
class InventoryManager;
class PhoneManager;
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

// The pictures of one wearer; an empty name is no picture.
struct CharacterClothState {
  std::string charStianding;
  std::string charHair;
  std::string charCloth;
};

// The sprite lists of one wearer, by outfit (cloth, hair: outfit number - 1) or face number.
struct WearerSprites {
  std::vector<std::string> standing;
  std::vector<std::string> cloth;
  std::vector<std::string> hair;
  std::vector<std::string> face;
  std::vector<std::string> subFace;
};

// The sprites of one side character (0 the shop chief, 1 the customer).
struct SideCharacterSprites {
  std::vector<std::string> standing;
  std::vector<std::string> face;
  std::vector<std::string> subFace;
};

class MainManger : public Component {
 public:
  // Wearers: 0 the heroine, 1 to 6 characters 0 to 5.
  static constexpr int kWearerCount = 7;
  static constexpr int kSideCharacterCount = 2;
  static constexpr int kOpeningLineCount = 16;
  static constexpr int kLastWeek = 64;
  static constexpr int kWeeksPerYear = 16;
  static constexpr int kWeeksPerSeason = 4;
  static constexpr int kSickEndingCount = 4;
  static constexpr int kHospitalMoney = 100000;
  static constexpr int kPreselectedRent = 30;
  static constexpr const char* kLiveSection = "MainManger";

  // Links. The event window, settlement, album, inventory and phone are not in this build; their
  // calls (names for events, ending scenes, the weekly settlement, clearing the phone and the
  // inventory at New game) wait for them.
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
  PhoneManager* phoneM = nullptr;
  XmlRoomItemData* xmlRoomItemData = nullptr;
  // The owned items (clothes and interior in use), read until the inventory window exists.
  XmlGameItemData* xmlGameItemData = nullptr;
  PlayerLiveData* liveData = nullptr;

  // The room file's record, kept and not drawn from.
  std::vector<RoomData> roomDataList;

  // The heroine on the main screen and the room views (main, behind the planner, the event's).
  Image* mainCharacterImage = nullptr;
  Image* characterHair = nullptr;
  Image* characterCloth = nullptr;
  ScrollRect* myRoomScrollRect = nullptr;
  RoomView mainRoom;
  RoomView scheRoom;
  RoomView eventRoom;
  Button* optionButton_Main = nullptr;

  // Sprite lists set in the scene; the tables below are built from them on the first frame.
  std::array<WearerSprites, kWearerCount> wearerSprites;
  std::array<SideCharacterSprites, kSideCharacterCount> sideCharacterSprites;
  RoomSprites roomSprites;
  std::vector<std::vector<std::string>> totalStandingSprite, totalClothSprite, totalHairSprite,
      totalFaceSprite, totalSubFaceSprite;
  std::vector<std::vector<std::string>> subCharStandingSprite, subCharFaceSprite,
      subCharSubFaceSprite;

  std::vector<CharacterClothState> charClothState;
  CharacterRoomState charRoomState;

  // Opening and name input.
  GameObject* mainWindow = nullptr;
  GameObject* openingWindow = nullptr;
  GameObject* openingCharacterImage = nullptr;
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

 private:
  void StartPlay();
  void PassPlayerName(std::string_view name);
  const PlayerItemGroups* OwnedItems() const;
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
  bool named_ = false;  // the name input of this run was confirmed
};
