// EndingManager: closes a run: the ending window with its illustration and script (or the name of
// a character ending on black), the four result pages, and the way back to the title.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/object.h"

class AlbumManager;
class Button;
class ButtonManager;
class DataController;
class GoogleManager;
class Image;
class MainManger;
class PlayerLiveData;
class RunSetUp;
class ScheduleDataController;
class Text;
class TitleManager;
class XmlAlbumData;
struct PlayerScheduleData;

struct EndingDialouge {
  std::string charName;  // empty for narration
  std::string charDialouge;
};

// The scripts of endings 0 to 5.
std::vector<std::vector<EndingDialouge>> EndingScripts();

// Ending numbers.
enum EndingNumber {
  kEndingWeakness = 0,
  kEndingDebt,
  kEndingNormal,
  kEndingRich,
  kEndingAlmighty,
  kEndingBoss,
  kEndingGood,
  kEndingHappy,
};
inline constexpr int kEndingCount = 8;
inline constexpr int kScriptedEndingCount = 6;

// What page 1 of the result table counts over the run's week records.
struct ResultCounts {
  int jobs = 0;
  std::array<int, 3> jobOutcomes{};  // failure, success, big success
  int lessons = 0;
  std::array<int, 3> lessonOutcomes{};  // failure (not paid: home rest), success, big success
  std::array<int, 4> shopShifts{};      // shops 1 to 4
};

class EndingManager : public Component {
 public:
  // Its section of the run's commit record: the ending shown and not yet left for the title (so
  // that a run quit on its ending window comes back to that window instead of playing on), and
  // the album's main-ending counts, which the album file follows.
  static constexpr const char* kLiveSection = "EndingManager";
  static constexpr int kResultPageCount = 4;
  static constexpr int kResultStatusRows = 8;
  static constexpr float kResultSliderMax = 500;

  DataController* dataC = nullptr;
  ScheduleDataController* scheDataC = nullptr;
  ButtonManager* buttonM = nullptr;
  GoogleManager* googleM = nullptr;
  AlbumManager* albumM = nullptr;  // unused: the count below is a step of the run
  // The album file: an ending's main-ending count is recorded there with the run's commit record,
  // which carries it (the album window reads it from the same lists).
  XmlAlbumData* xmlAlbumData = nullptr;
  PlayerLiveData* liveData = nullptr;
  MainManger* mainM = nullptr;
  GameObject* mainWindow = nullptr;
  TitleManager* titleM = nullptr;
  // The managers that hold a run: the next round starts them afresh.
  RunSetUp* runSetUp = nullptr;

  GameObject* endingWindow = nullptr;
  Image* endingIllust = nullptr;
  Text* endingPopupText = nullptr;
  Button* endingDialougeButton = nullptr;
  std::array<std::string, kScriptedEndingCount> endingIllustSprite{};

  GameObject* endingResultTable = nullptr;
  Text* playerNameText = nullptr;
  Button* nextButton_Result = nullptr;
  Button* pastButton_Result = nullptr;
  std::array<GameObject*, kResultPageCount> resultObj{};
  std::array<GameObject*, kResultStatusRows> statusObj_resultObj0{};
  Text* endingNum_resultObj3 = nullptr;
  Text* endingName_resultObj3 = nullptr;

  int resultTableCount = 0;
  int endingNum = 0;
  std::vector<std::vector<EndingDialouge>> endingDialougeList;
  int endingDialougeCount = 0;

  EndingManager();
  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // Opens the ending window; does nothing while an ending is already shown.
  void InitEndingWindow(int _endingNum);
  // Continue: reopens the ending the run was left on (its album entry is not counted again).
  // Returns whether there was one.
  bool ResumePendingEnding();
  // New game: the old run's ending is no longer pending.
  void ClearPendingEnding();
  void OnClickEndingDialougeButton();
  void OnClickEndingWindow();
  void InitResultTable();
  void OnClickNextButton();
  void OnClickPasttButton();
  void OnClickGotToTitle();
  void SetNextRoundState();
  bool CheckAlmightyStatus() const;

  // Whether an ending window or its result table is open.
  bool IsEndingShown() const;

  static std::string_view EndingName(int ending);
  // Counts the run's played slots (outcome-prefixed codes); codes too short to carry an
  // activity are skipped.
  static ResultCounts CountResults(const std::vector<PlayerScheduleData>& weeks);

 private:
  void FillStatusPage();
  void FillJobPage();
  void FillShopPage();
  void FillEndingPage();
  void OpenEndingWindow(int ending, bool record);
  void RecordMainEnding(int ending);
  void SaveLiveSection(pugi::xml_node section) const;
  void DeriveLiveSection(pugi::xml_node section);
  void Changed();
  bool leaving_ = false;
  int pendingEnding_ = -1;
};
