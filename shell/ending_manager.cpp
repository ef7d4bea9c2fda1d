// EndingManager: the ending window, the four result pages and the way back to the title.
#include "shell/ending_manager.h"

#include <fmt/format.h>

#include "online/google_manager.h"
#include "platform/formats.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "shell/button_manager.h"
#include "shell/main_manger.h"
#include "shell/run_set_up.h"
#include "shell/title_manager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "state/player_live_data.h"
#include "state/xml_album_data.h"
#include "state/xml_fields.h"
#include "state/xml_player_schedule_data.h"
#include "ui/ui_helpers.h"

using namespace UiHelpers;

namespace {

constexpr std::array<const char*, kEndingCount> kEndingNames{"허약 엔딩", "적자 엔딩", "노말 엔딩",
                                                             "부자 엔딩", "만능 엔딩", "사장 엔딩",
                                                             "굿 엔딩",   "해피 엔딩"};
// The album's main-ending entry of endings 0 to 5; -1 records none.
constexpr std::array<int, kScriptedEndingCount> kAlbumEntry{0, 1, -1, 2, 3, 4};
using Report = void (GoogleManager::*)();
// The index is the ending number, not the number in the achievement's name: ending 3 calls
// UnlockAchievement_34 and ending 4 calls UnlockAchievement_33. Sorting the rows by suffix would
// report the wrong endings.
constexpr std::array<Report, kScriptedEndingCount> kEndingAchievement{
    &GoogleManager::UnlockAchievement_36, &GoogleManager::UnlockAchievement_37,
    &GoogleManager::UnlockAchievement_38, &GoogleManager::UnlockAchievement_34,
    &GoogleManager::UnlockAchievement_33, &GoogleManager::UnlockAchievement_35};
constexpr const char* kNoneText = "없음";
constexpr int kAlmightyMain = 900;
constexpr int kAlmightyOther = 500;
constexpr int kCharacterCount = DataController::kCharacterCount;
constexpr int kShopCount = DataController::kStoreCount;
// A played slot: outcome digit, three-letter family, number, tag ("1ptj2_caf").
constexpr size_t kShortestPlayedCode = 5;

// Guards the lookups in the six-entry tables and in endingDialougeList. Endings 6 and 7 have names
// but no script, so they fail this test.
bool IsScripted(int ending) { return ending >= 0 && ending < kScriptedEndingCount; }

// The counts of the run's played slots; none without the plan store.
ResultCounts CountPlayed(const ScheduleDataController* plans) {
  return plans != nullptr && plans->playScheData ? EndingManager::CountResults(*plans->playScheData)
                                                 : ResultCounts{};
}

// One row of a two-column list on the shop page. A row not shown stays as an empty line, so the
// rows keep their places.
void AddListRow(std::string& names, std::string& values, bool shown, std::string_view name,
                int value, bool last) {
  // With three rows of which the second is not shown, names becomes "가게1\n\n가게3" and values keeps
  // the same two line breaks, so a count stays level with its name.
  if (shown) {
    names += name;
    values += std::to_string(value);
  }
  if (!last) {
    names += "\n";
    values += "\n";
  }
}

}  // namespace

EndingManager::EndingManager() : endingDialougeList(EndingScripts()) {}

// Registers both directions of the commit record: one callback writes the section, the other
// brings the album into line with it. Both capture this, so the component must stay alive as long
// as liveData can call them.
void EndingManager::Awake() {
  if (liveData == nullptr) return;
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
                        [this](pugi::xml_node section) { DeriveLiveSection(section); }});
}

void EndingManager::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

// PENDING is written even without an album, so an ending can be resumed on its own; -1 means that
// none is pending. The counts follow as MAINENDING0, MAINENDING1 and so on, the names
// DeriveLiveSection reads back.
void EndingManager::SaveLiveSection(pugi::xml_node section) const {
  XmlFields::AddInt(section, "PENDING", pendingEnding_);
  if (xmlAlbumData == nullptr) return;
  const auto counts = xmlAlbumData->MainEndingCounts();
  for (size_t i = 0; i < counts.size(); ++i) {
    XmlFields::AddInt(section, fmt::format("MAINENDING{}", i).c_str(), counts[i]);
  }
}

// The album outlives runs, but an ending is a step of one: the file is written from what the
// record says was counted, never counted again by an ending replayed after a kill.
void EndingManager::DeriveLiveSection(pugi::xml_node section) {
  if (xmlAlbumData == nullptr) return;
  std::array<int, XmlAlbumData::kMainEndingEntries> counts{};
  for (size_t i = 0; i < counts.size(); ++i) {
    // One count that IntIn does not accept for the range 0 to 99999 ends the method before
    // SetMainEndingCounts, so the album does not take a half-read set.
    auto count = XmlFields::IntIn(section, fmt::format("MAINENDING{}", i).c_str(), 0, 99999);
    if (!count) return;
    counts[i] = *count;
  }
  xmlAlbumData->SetMainEndingCounts(counts);
  (void)xmlAlbumData->SaveData2IfChanged();
}

std::string_view EndingManager::EndingName(int ending) {
  return ending >= 0 && ending < kEndingCount ? kEndingNames[ending] : std::string_view();
}

bool EndingManager::IsEndingShown() const {
  return (endingWindow != nullptr && endingWindow->activeSelf()) ||
         (endingResultTable != nullptr && endingResultTable->activeSelf());
}

void EndingManager::InitEndingWindow(int _endingNum) {
  // One ending per run: a second call (a later check of the same week end) changes nothing.
  if (IsEndingShown()) {
    Log::Warnf("ending {} asked for while ending {} is shown; ignored", _endingNum, endingNum);
    return;
  }
  OpenEndingWindow(_endingNum, true);
}

bool EndingManager::ResumePendingEnding() {
  std::optional<pugi::xml_node> section =
      liveData != nullptr && liveData->Restoring() ? liveData->Restore(kLiveSection) : std::nullopt;
  // A missing section and a missing PENDING attribute both give -1, the value that is also saved
  // when nothing is pending, so one range check handles all these cases.
  const int pending = section ? section->attribute("PENDING").as_int(-1) : -1;
  if (pending < 0 || pending >= kEndingCount || IsEndingShown()) return false;
  // Passing false leaves the album count as it is: an ending counted once before the quit stays at
  // 1 instead of becoming 2.
  OpenEndingWindow(pending, false);
  if ((pending == kEndingGood || pending == kEndingHappy) && mainM != nullptr) {
    mainM->ReplayEndingScene(pending);
  }
  return true;
}

void EndingManager::ClearPendingEnding() {
  pendingEnding_ = -1;
  Changed();
}

// Resets the state of a previous ending, then takes one of two forms: endings 0 to 5 show an
// illustration and their first script line, 6 and 7 show their name on black. The record flag
// affects only the album count.
void EndingManager::OpenEndingWindow(int _endingNum, bool record) {
  if (_endingNum >= 0 && _endingNum < kEndingCount) {
    pendingEnding_ = _endingNum;
    Changed();
  }
  // OnClickGotToTitle sets this flag and does not clear it, so without this reset the title button
  // would do nothing at the next ending.
  leaving_ = false;
  SetActive(endingWindow, true);
  SetActive(endingResultTable, false);
  // These must be set before OnClickEndingDialougeButton is called below, since it picks the
  // script by endingNum and the line by endingDialougeCount.
  endingNum = _endingNum;
  endingDialougeCount = 0;
  resultTableCount = 0;
  // The back key leads on through the ending like a tap, never to a window under it.
  Button* onward = IsScripted(_endingNum)    ? endingDialougeButton
                   : endingWindow != nullptr ? endingWindow->GetComponent<Button>()
                                             : nullptr;
  if (buttonM != nullptr) buttonM->SetBackTarget(endingWindow, onward);
  if (IsScripted(_endingNum)) {
    if (endingIllust != nullptr) {
      endingIllust->color = Color{1, 1, 1, 1};
      endingIllust->sprite = endingIllustSprite[_endingNum];
    }
    SetActive(endingDialougeButton, true);
    SetActive(endingPopupText, false);
    OnClickEndingDialougeButton();
    if (record) RecordMainEnding(_endingNum);
  } else if (_endingNum == kEndingGood || _endingNum == kEndingHappy) {
    if (endingIllust != nullptr) {
      endingIllust->color = Color{0, 0, 0, 1};
      endingIllust->sprite.clear();
    }
    SetActive(endingDialougeButton, false);
    SetActive(endingPopupText, true);
    SetText(endingPopupText, std::string(EndingName(_endingNum)));
  }
}

void EndingManager::RecordMainEnding(int ending) {
  // Requires a scripted ending, which the caller has checked. Ending 3 gives entry 2, while ending
  // 2 gives -1 and returns with nothing counted.
  int entry = kAlbumEntry[ending];
  if (entry < 0 || xmlAlbumData == nullptr) return;
  std::vector<EventIllustData>& pages = xmlAlbumData->GetData2();
  if (pages.empty()) {
    Log::Warn("the album has no main-ending page; the ending is not counted");
    return;
  }
  pages[0].EventIllust[entry] += 1;
  Changed();
}

// Each call shows one line and steps on. For a script of three lines, opening the window shows the
// first, two taps show the others and the third tap opens the result table. Character endings
// return at once; their taps go through OnClickEndingWindow.
void EndingManager::OnClickEndingDialougeButton() {
  if (!IsScripted(endingNum)) return;
  const std::vector<EndingDialouge>& script = endingDialougeList[endingNum];
  if (endingDialougeCount >= static_cast<int>(script.size())) {
    InitResultTable();
    return;
  }
  const EndingDialouge& line = script[endingDialougeCount];
  GameObject* button = endingDialougeButton != nullptr ? endingDialougeButton->gameObject : nullptr;
  // The scripts write the heroine as "설화": she speaks under the name the player gave her.
  const std::string name =
      dataC != nullptr ? dataC->GetPlayerName() : std::string(heroine::kScriptName);
  SetText(LabelAt(button, 0), heroine::WithPlayerName(line.charName, name));
  SetText(LabelAt(button, 1), line.charDialouge);
  ++endingDialougeCount;
}

void EndingManager::OnClickEndingWindow() { InitResultTable(); }

// Redraws the table for the page in resultTableCount, so the arrow handlers only change that
// number and call this. The page's values are read afresh on each call.
void EndingManager::InitResultTable() {
  resultTableCount = std::clamp(resultTableCount, 0, kResultPageCount - 1);
  int page = resultTableCount;
  SetActive(endingResultTable, true);
  SetActive(nextButton_Result, page != kResultPageCount - 1);
  SetActive(pastButton_Result, page != 0);
  SetText(playerNameText, dataC != nullptr ? dataC->GetPlayerName() : "");
  for (int i = 0; i < kResultPageCount; ++i) SetActive(resultObj[i], i == page);
  switch (page) {
    case 0:
      FillStatusPage();
      break;
    case 1:
      FillJobPage();
      break;
    case 2:
      FillShopPage();
      break;
    default:
      FillEndingPage();
      break;
  }
}

void EndingManager::OnClickNextButton() {
  if (resultTableCount >= kResultPageCount - 1) return;
  ++resultTableCount;
  InitResultTable();
}

void EndingManager::OnClickPasttButton() {
  if (resultTableCount <= 0) return;
  --resultTableCount;
  InitResultTable();
}

void EndingManager::FillStatusPage() {
  if (dataC == nullptr) return;
  const std::array<int, kResultStatusRows> values{
      dataC->GetStrength(), dataC->GetMental(),      dataC->GetDexterity(), dataC->GetSpeak(),
      dataC->GetCharm(),    dataC->GetSensitivity(), dataC->GetPopular(),   dataC->GetSick()};
  // The row order is fixed by the values array and has to match the captions the view gives the
  // rows. The slider takes a share of kResultSliderMax: a stat of 250 sets it to 0.5. The float
  // constant keeps this from being an integer division.
  for (int i = 0; i < kResultStatusRows; ++i) {
    GameObject* row = statusObj_resultObj0[i];
    if (row == nullptr) continue;
    SetText(LabelAt(row, 1), std::to_string(values[i]));
    if (Slider* slider = row->GetComponentInChildren<Slider>(true)) {
      slider->SetValue(values[i] / kResultSliderMax);
    }
  }
}

// A code such as "1ptj2_caf" splits into outcome 1, family "ptj" and number 2, and adds one to
// jobs and to jobOutcomes[1]. A code "1sto3" adds one to shopShifts[2]; its outcome is not
// counted. Other families are passed over.
ResultCounts EndingManager::CountResults(const std::vector<PlayerScheduleData>& weeks) {
  ResultCounts c;
  for (size_t i = 0; i < weeks.size(); ++i) {
    for (size_t j = 0; j < weeks[i].weekData.size(); ++j) {
      const std::string& code = weeks[i].weekData[j];
      // The length test comes first because code[0] and code[4] are read by index. The digit
      // limits keep outcome within the three-entry arrays.
      if (code.size() < kShortestPlayedCode || code[0] < '0' || code[0] > '2') continue;
      int outcome = code[0] - '0';
      std::string_view family = std::string_view(code).substr(1, 3);
      if (family == "ptj") {
        Log::Debugf("scheDataC.playScheData[{}].weekData[{}] = {}", i, j, code);
        ++c.jobs;
        ++c.jobOutcomes[outcome];
      } else if (family == "edu") {
        ++c.lessons;
        ++c.lessonOutcomes[outcome];
      } else if (family == "sto" && code[4] >= '1' && code[4] <= '4') {
        ++c.shopShifts[code[4] - '1'];
      }
    }
  }
  return c;
}

void EndingManager::FillJobPage() {
  if (dataC == nullptr) return;
  ResultCounts c = CountPlayed(scheDataC);
  GameObject* panel = resultObj[1];
  SetText(LabelAt(panel, 1), std::to_string(c.jobs));
  SetText(LabelAt(panel, 3),
          fmt::format("{}\n{}\n{}", c.jobOutcomes[0], c.jobOutcomes[1], c.jobOutcomes[2]));
  SetText(LabelAt(panel, 5), std::to_string(c.lessons));
  // A lesson that could not be paid counts too, so the three lines add up to the lessons.
  SetText(LabelAt(panel, 7),
          fmt::format("{}\n{}\n{}", c.lessonOutcomes[0], c.lessonOutcomes[1], c.lessonOutcomes[2]));
  SetText(LabelAt(panel, 9),
          fmt::format("<color=#191ff0>+ {}</color>", FormatGrouped(dataC->GetIncome())));
  SetText(LabelAt(panel, 11),
          fmt::format("<color=#f22323>- {}</color>", FormatGrouped(dataC->GetExpenses())));
}

void EndingManager::FillShopPage() {
  if (dataC == nullptr) return;
  ResultCounts c = CountPlayed(scheDataC);
  std::string shopNames, shopCounts;
  for (int i = 0; i < kShopCount; ++i) {
    AddListRow(shopNames, shopCounts, dataC->GetStore(i) == 1, fmt::format("가게{}", i + 1),
               c.shopShifts[i], i == kShopCount - 1);
  }
  std::string names, feelings;
  for (int i = 0; i < kCharacterCount; ++i) {
    AddListRow(names, feelings, dataC->GetGoodFeeling(i) > 0, fmt::format("남주{}", i + 1),
               dataC->GetGoodFeeling(i), i == kCharacterCount - 1);
  }
  // A list with no row at all says so instead of leaving its card empty.
  auto orNone = [](std::string& names, const std::string& values) {
    // Tests the values because a shown row adds at least one digit there, even for a count of 0.
    // Four hidden rows give "\n\n\n", so the names become kNoneText alone.
    if (values.find_first_not_of('\n') == std::string::npos) names = kNoneText;
  };
  orNone(shopNames, shopCounts);
  orNone(names, feelings);
  GameObject* panel = resultObj[2];
  SetText(LabelAt(panel, 1), shopNames);
  SetText(LabelAt(panel, 2), shopCounts);
  SetText(LabelAt(panel, 4), names);
  SetText(LabelAt(panel, 5), feelings);
}

void EndingManager::FillEndingPage() {
  SetText(endingNum_resultObj3, fmt::format("ENDING {}.", endingNum));
  SetText(endingName_resultObj3, std::string(EndingName(endingNum)));
  // The table holds pointers to member functions, hence the ->* call. It runs each time this page
  // is filled, so going back a page and forward again makes the call once more.
  if (googleM != nullptr && IsScripted(endingNum)) (googleM->*kEndingAchievement[endingNum])();
}

void EndingManager::OnClickGotToTitle() {
  // A second tap must not start NextRound again for the same ending; the flag holds until the next
  // OpenEndingWindow.
  if (leaving_) return;
  leaving_ = true;
  SetActive(endingWindow, false);
  SetActive(endingResultTable, false);
  SetActive(mainWindow, false);
  SetNextRoundState();
}

void EndingManager::SetNextRoundState() {
  // The next round is set up before the title is touched, so the continue button is updated after
  // the reset. Both runSetUp and titleM must be linked before this is called.
  runSetUp->NextRound();
  titleM->SetContinueButtonActive();
  titleM->ShowTitleAgain();
}

// Strength and mental have the higher limit, the five others the lower one, and all must be met:
// strength 900 with mental 899 is not enough. GetSick is not part of the test.
bool EndingManager::CheckAlmightyStatus() const {
  if (dataC == nullptr) return false;
  return dataC->GetStrength() >= kAlmightyMain && dataC->GetMental() >= kAlmightyMain &&
         dataC->GetDexterity() >= kAlmightyOther && dataC->GetSpeak() >= kAlmightyOther &&
         dataC->GetCharm() >= kAlmightyOther && dataC->GetSensitivity() >= kAlmightyOther &&
         dataC->GetPopular() >= kAlmightyOther;
}

void EndingManager::DeclareLinks(LinkList& links) const {
  links.Required(
      {{"dataC", dataC}, {"scheDataC", scheDataC}, {"buttonM", buttonM}, {"googleM", googleM}});
  links.Optional("albumM", albumM, "the main-ending count is recorded with the commit record");
  links.Required({{"xmlAlbumData", xmlAlbumData},
                  {"liveData", liveData},
                  {"mainM", mainM},
                  {"mainWindow", mainWindow},
                  {"titleM", titleM},
                  {"runSetUp", runSetUp},
                  {"endingWindow", endingWindow},
                  {"endingIllust", endingIllust},
                  {"endingPopupText", endingPopupText},
                  {"endingDialougeButton", endingDialougeButton},
                  {"endingResultTable", endingResultTable},
                  {"playerNameText", playerNameText},
                  {"nextButton_Result", nextButton_Result},
                  {"pastButton_Result", pastButton_Result}});
  links.Required("resultObj", resultObj);
  links.Required("statusObj_resultObj0", statusObj_resultObj0);
  links.Required({{"endingNum_resultObj3", endingNum_resultObj3},
                  {"endingName_resultObj3", endingName_resultObj3}});
}
