// The bot: reads which window is up and does what a player would do there.
#include "tests/support/bot.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "items/inventory_manager.h"
#include "items/item_rules.h"
#include "items/shop_manager.h"
#include "platform/formats.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/activity_codes.h"
#include "schedule/change_staus_display.h"
#include "schedule/outcome_rules.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/album_manager.h"
#include "shell/ending_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "tests/support/event_steps.h"
#include "tests/support/game_driver.h"

namespace bot {

namespace {

constexpr const char* kTitle = "Canvas/TitleWindow";
constexpr const char* kMain = "Canvas/MainWindow";
constexpr const char* kPlanner = "Canvas/ScheduleInputWindow";
constexpr const char* kPlayOut = "Canvas/ScheduleDoingWindow";
constexpr const char* kDate = "Canvas/DateWindow";
constexpr const char* kGiftReply = "Canvas/DateWindow/GiftResponseWindow/NextDialougeButton";
constexpr const char* kInventory = "Canvas/InventoryWindow";
constexpr const char* kShop = "Canvas/ShopWindow";
// What a courting player keeps back from gifts (the rent and a lesson or two), and how many of
// the favourite and of the liked gift she holds for a date.
constexpr int kGiftReserve = 600000;
constexpr int kFavouritesHeld = 3;
constexpr int kLikedHeld = 2;
constexpr const char* kBotName = "봇순이";
constexpr int kHospitalMoney = 100000;
// While the stat popup's bars move or a fade shows she only waits: a slow device's frame, so the
// wait costs a few frames instead of a second's worth.
constexpr double kWaitingFrame = 1.0 / 3;
constexpr int kRentThirty = 300000;
constexpr int kRentFifty = 500000;
constexpr int kRentMargin = 150000;

// Title and opening: what is up, and what the player taps there (in this order of priority).
struct Rule {
  const char* shown;
  const char* tap;
};
constexpr Rule kTitleRules[] = {
    {"Canvas/TitleWindow/UpdatePopup", "Canvas/TitleWindow/UpdatePopup/Panel/YesButton"},
    {"Canvas/TitleWindow/ExitPopup", "Canvas/TitleWindow/ExitPopup/Panel/NoButton"},
};
constexpr Rule kMainRules[] = {
    {"Canvas/MainWindow/MainTutorial", "Canvas/MainWindow/MainTutorial"},
    {"Canvas/MainWindow/SickOverCostPopup",
     "Canvas/MainWindow/SickOverCostPopup/Panel/CloseButton"},
    {"Canvas/MainWindow/MonthlyRentInformationPopup",
     "Canvas/MainWindow/MonthlyRentInformationPopup/Panel/CloseButton"},
    {"Canvas/MainWindow/MonthlyRentResultPopup",
     "Canvas/MainWindow/MonthlyRentResultPopup/Panel/CloseButton"},
};
// The planner's popups: the bot always takes the plain answer (no video, keep the job).
constexpr Rule kPlannerRules[] = {
    {"Canvas/ScheduleInputWindow/NoticePopup",
     "Canvas/ScheduleInputWindow/NoticePopup/Panel/CloseButton"},
    {"Canvas/ScheduleInputWindow/StartWarningPopup",
     "Canvas/ScheduleInputWindow/StartWarningPopup/Panel/CloseButton"},
    {"Canvas/ScheduleInputWindow/StartNoticePopup",
     "Canvas/ScheduleInputWindow/StartNoticePopup/Panel/YesButton"},
    {"Canvas/ScheduleInputWindow/OverCostPopup",
     "Canvas/ScheduleInputWindow/OverCostPopup/Panel/NoButton"},
    {"Canvas/ScheduleInputWindow/DeleteStorePopup",
     "Canvas/ScheduleInputWindow/DeleteStorePopup/Panel/NoButton"},
    {"Canvas/ScheduleInputWindow/ScheduleInputInformationPopup",
     "Canvas/ScheduleInputWindow/ScheduleInputInformationPopup/Panel/CloseButton"},
};

// The lessons' rows of the activity menu.
constexpr int kFirstLesson = 4;
constexpr int kLessons = 6;

bool Tired(const Numbers& n, int slack) {
  return n.fatigue + slack >= std::min(n.strength, n.mental) * 6 / 10;
}

// The job with the best expected pay for the heroine as she is now.
std::string BestJob(const Numbers& n) {
  const schedule::JobStatus status{n.strength, n.mental,      n.dexterity, n.speak,
                                   n.charm,    n.sensitivity, n.popular,   n.fatigue};
  std::string best = "ptj1_hom";
  double bestPay = 0;
  for (int index = 10; n.menu != nullptr && index <= 15; ++index) {
    if (index >= static_cast<int>(n.menu->size())) break;
    const ScheduleMenuData& row = (*n.menu)[static_cast<size_t>(index)];
    const double r = schedule::SuccessRatio(row, status);
    const double percent = r < 0 ? 70 + 30 * std::clamp(r + 100, 0.0, 99.0) / 99
                                 : 100 + 50 * std::clamp(r, 0.0, 99.0) / 99;
    const double pay = percent * (row.Income / 100) - row.Cost;
    if (pay > bestPay) {
      bestPay = pay;
      best = row.Code;
    }
  }
  return best;
}

// Study: a lesson each morning and a job each afternoon, rest when tired, more jobs when money
// runs low.
std::string Study(const Numbers& n, int slot) {
  if (Tired(n, 10)) return slot % 2 == 0 ? "fre1_hom" : "fre3_par";
  if (slot % 2 == 1 || n.money < 250000) return BestJob(n);
  return std::string(schedule::ActivityCode(4 + (slot / 2 + n.week) % 6));
}

// Work: the best-paying job she can do, a lesson now and then to open better jobs, rest when
// tired.
std::string Work(const Numbers& n, int slot) {
  if (Tired(n, 5)) return slot % 2 == 0 ? "fre1_hom" : "fre3_par";
  if (slot % 5 == 4 && n.money > 300000) {
    return std::string(schedule::ActivityCode(4 + (slot + n.week) % 6));
  }
  return BestJob(n);
}

// The job with the highest pay on the menu, whatever she can do.
std::string BestPaidJob(const Numbers& n) {
  std::string best = "ptj1_hom";
  int bestIncome = -1;
  for (int index = 10; n.menu != nullptr && index <= 15; ++index) {
    if (index >= static_cast<int>(n.menu->size())) break;
    const ScheduleMenuData& row = (*n.menu)[static_cast<size_t>(index)];
    if (row.Income <= bestIncome) continue;
    best = row.Code;
    bestIncome = row.Income;
  }
  return best;
}

// Unqualified: every weekday slot the best-paid job, which she is not qualified for, and never a
// lesson or a dear rent that would qualify her; rest when tired, and at the weekend.
std::string Unqualified(const Numbers& n, int slot) {
  if (slot >= schedule::kWeekendFirst || Tired(n, 5)) {
    return slot % 2 == 0 ? "fre1_hom" : "fre3_par";
  }
  return BestPaidJob(n);
}

// Almighty: in the mornings the lesson that closes most of what is still missing to the almighty
// bar (체력 and 멘탈 900, the other five 500), a job in the afternoons and when money runs low,
// rest when tired; the dearest rent, which raises every value.
std::string Almighty(const Numbers& n, int slot) {
  if (Tired(n, 10)) return slot % 2 == 0 ? "fre1_hom" : "fre3_par";
  if (slot % 2 == 1 || n.money < 250000 || n.menu == nullptr) return BestJob(n);
  const std::array<std::pair<int, int ScheduleMenuData::*>, 7> missing{{
      {900 - n.strength, &ScheduleMenuData::Str},
      {900 - n.mental, &ScheduleMenuData::Men},
      {500 - n.dexterity, &ScheduleMenuData::Dex},
      {500 - n.speak, &ScheduleMenuData::Spe},
      {500 - n.charm, &ScheduleMenuData::Cha},
      {500 - n.sensitivity, &ScheduleMenuData::Sen},
      {500 - n.popular, &ScheduleMenuData::Pop},
  }};
  std::string best = BestJob(n);
  int bestScore = 0;
  for (int index = kFirstLesson; index < kFirstLesson + kLessons; ++index) {
    if (index >= static_cast<int>(n.menu->size())) break;
    const ScheduleMenuData& row = (*n.menu)[static_cast<size_t>(index)];
    int score = 0;
    for (const auto& [gap, gain] : missing) score += std::max(gap, 0) * row.*gain;
    if (score > bestScore) {
      bestScore = score;
      best = row.Code;
    }
  }
  return best;
}

// Rest: an easy life of outings.
std::string Rest(const Numbers&, int slot) {
  constexpr const char* kOutings[] = {"fre3_par", "fre2_sho", "fre1_hom", "fre6_cafe"};
  return kOutings[slot % 4];
}

const Policy kPolicies[] = {{"study", Study},
                            {"work", Work},
                            {"almighty", Almighty},
                            {"rest", Rest},
                            {"unqualified", Unqualified, false}};

// The shop whose shifts lead into character c's events.
int ShopOf(int c) {
  for (size_t shop = 0; shop < schedule::kShopRules.size(); ++shop) {
    for (const schedule::ShopRule::Queue& queue : schedule::kShopRules[shop].queues) {
      if (queue.character == c) return static_cast<int>(shop);
    }
  }
  return -1;
}

// Courting character c (0 to 4, the characters with events): the study plan, at c's shop.
const std::vector<Policy>& CourtPolicies() {
  static const std::vector<Policy> policies = [] {
    std::vector<Policy> all;
    for (int c = 0; c < 5; ++c) {
      all.push_back({fmt::format("court:{}", c), Study, true, {ShopOf(c)}, c});
    }
    return all;
  }();
  return policies;
}

}  // namespace

const Policy* FindPolicy(std::string_view name) {
  for (const Policy& p : kPolicies) {
    if (p.name == name) return &p;
  }
  for (const Policy& p : CourtPolicies()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::vector<std::string> PolicyNames() {
  std::vector<std::string> names;
  for (const Policy& p : kPolicies) names.push_back(p.name);
  for (const Policy& p : CourtPolicies()) names.push_back(p.name);
  return names;
}

Bot::Bot(GameDriver& driver, const Policy& policy) : d_(driver), policy_(policy) {
  result_.policy = policy.name;
}

bool Bot::Tap(std::string_view path) {
  ++result_.actions;
  return d_.session().Tap(path).ok();
}

// The windows and popups the bot looks at are made once with the scene: each path is looked up
// once.
bool Bot::Active(std::string_view path) const {
  auto it = objects_.find(path);
  if (it == objects_.end()) it = objects_.emplace(std::string(path), d_.Find(path)).first;
  return it->second != nullptr && it->second->activeInHierarchy();
}

const Bot::Parts& Bot::parts() const {
  if (parts_.scene == nullptr) {
    parts_ = Parts{&d_.scene(),
                   d_.Get<DataController>(),
                   d_.Get<ScheduleDataController>(),
                   d_.Get<ScheduleManager>(),
                   d_.Get<ScheduleDoingManager>(),
                   d_.Get<FadeManager>(),
                   d_.Get<EndingManager>(),
                   d_.Get<EventManager>(),
                   d_.Get<InventoryManager>(),
                   d_.Get<ShopManager>()};
  }
  return parts_;
}

Numbers Bot::Read() const {
  const DataController& c = *parts().data;
  // The seven values as shown, with the items in use summed once.
  const PlayerStatuseData shown = c.ShownWithItemsInUse(c.BuildSnapshot());
  return Numbers{shown.Str,
                 shown.Men,
                 shown.Dex,
                 shown.Spe,
                 shown.Cha,
                 shown.Sen,
                 shown.Pop,
                 c.GetSick(),
                 c.GetMoney(),
                 {c.GetGoodFeeling(0), c.GetGoodFeeling(1), c.GetGoodFeeling(2),
                  c.GetGoodFeeling(3), c.GetGoodFeeling(4), c.GetGoodFeeling(5)},
                 static_cast<int>(c.playerStatusList->size()),
                 &parts().store->scheMenuData()};
}

bool Bot::Step() {
  if (result_.actions > 0 && endingSeen_ && Active(kTitle) && !Active(kMain) &&
      !Active("Canvas/EndingWindow") && !Active("Canvas/EndingResultTable")) {
    result_.backAtTitle = true;
    return false;
  }
  const FadeManager* fade = parts().fade;
  const bool acted = (fade != nullptr && fade->IsShowing())
                         ? false
                         : EventStep() || EndingStep() || DateStep() || PlayOutStep() ||
                               PlannerStep() || MainPopupsStep() || TitleStep();
  if (parts().playOut->statusDisplay->BarsMoving() || (fade != nullptr && fade->IsShowing())) {
    d_.session().Frame(kWaitingFrame);
  } else {
    d_.RunFrames(1);
  }
  if (!acted) ++result_.actions;  // waiting also counts, so a stuck run ends
  RecordWeekIfEnded();
  return true;
}

bool Bot::EndingStep() {
  if (Active("Canvas/EndingResultTable")) {
    if (const EndingManager* ending = parts().ending) {
      result_.ending = ending->endingNum;
      result_.endingName = std::string(EndingManager::EndingName(ending->endingNum));
    }
    result_.final = Read();
    if (result_.sceneCharacter >= 0) {
      const EventProcessData* seen =
          d_.Get<AlbumManager>()->EventProgress(result_.sceneCharacter, result_.sceneNum);
      result_.sceneInAlbum = seen != nullptr ? seen->EventProcess : 0;
    }
    return Tap("Canvas/EndingResultTable/TitleButton");
  }
  if (Active("Canvas/EndingWindow")) {
    if (!endingSeen_) {
      endingSeen_ = true;
      result_.weeks = Read().week;
    }
    // A character's ending has no lines: the window itself leads on.
    return Active("Canvas/EndingWindow/EndingDialougeButton")
               ? Tap("Canvas/EndingWindow/EndingDialougeButton")
               : Tap("Canvas/EndingWindow");
  }
  return false;
}

// In an event she reads every line and takes the first choice offered; courting, she takes the
// choice a hint would mark in his events and another one in anyone else's.
bool Bot::EventStep() {
  if (!Active(event_steps::kEventWindow)) return false;
  const EventManager& events = *parts().events;
  if (events.eventNum >= event_script::kGoodEnding && !events.isAlbumMode) {
    result_.sceneCharacter = events.characterNum;
    result_.sceneNum = events.eventNum;
  }
  int choice = 0;
  if (policy_.court >= 0 && Active(event_steps::kChoicePanel)) {
    const int warm = events.HintedChoice();
    choice = events.characterNum == policy_.court ? std::max(warm, 0) : (warm == 0 ? 1 : 0);
  }
  const std::optional<std::string> tap = event_steps::NextTap(d_, choice);
  return tap && Tap(*tap);
}

// On a date: his reply read, the gifts he likes given, then the date started.
bool Bot::DateStep() {
  if (!Active(kDate)) return false;
  if (Active(kInventory)) return InventoryStep();
  if (Active(kGiftReply)) return Tap(kGiftReply);
  if (GiftToGive()) return Tap(fmt::format("{}/GiftButton", kDate));
  return Tap(fmt::format("{}/StartButton", kDate));
}

// The date's bag: the gift chosen (as its box's tap does) and given, or the bag closed.
bool Bot::InventoryStep() {
  InventoryManager& bag = *parts().inventory;
  const std::optional<std::string> gift = GiftToGive();
  if (!gift) return Tap(fmt::format("{}/Base/CloseButton", kInventory));
  if (bag.currentSelectItemCode == *gift) {
    return Tap(fmt::format("{}/Base/InfoPanel/GiftButton", kInventory));
  }
  const std::vector<InventoryManager::ItemBox>& boxes = bag.inventoryVerticalGrid.boxes;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].box->activeSelf() && boxes[i].item->gameObject->name == *gift) {
      ++result_.actions;
      bag.OnClickItemBox(false, static_cast<int>(i));
      return true;
    }
  }
  return Tap(fmt::format("{}/Base/CloseButton", kInventory));
}

std::optional<std::string> Bot::GiftToGive() const {
  const EventManager& events = *parts().events;
  if (policy_.court < 0 || !events.GetIsDateMode() || events.characterNum != policy_.court) {
    return std::nullopt;
  }
  const auto& taste = InventoryManager::giftGoodFeelingByChar[static_cast<size_t>(policy_.court)];
  for (std::string_view code : {taste[3], taste[2]}) {
    const PlayerItem* held =
        ItemRules::Find(std::as_const(*parts().inventory->playerItemList), code);
    if (held != nullptr && held->Count > 0) return std::string(code);
  }
  return std::nullopt;
}

// With his date queued, his favourite and liked gifts, as far as the money goes beyond what she
// keeps back.
std::optional<std::string> Bot::GiftToBuy() const {
  if (policy_.court < 0 || parts().events->FirstDatePartner() != policy_.court) return std::nullopt;
  const auto& taste = InventoryManager::giftGoodFeelingByChar[static_cast<size_t>(policy_.court)];
  const ShopManager& shop = *parts().shop;
  const int money = parts().data->GetMoney();
  for (auto [code, wanted] :
       {std::pair{taste[3], kFavouritesHeld}, std::pair{taste[2], kLikedHeld}}) {
    const PlayerItem* held =
        ItemRules::Find(std::as_const(*parts().inventory->playerItemList), code);
    const GameItem* item = ItemRules::Find(*shop.shopItemList, code);
    if (held == nullptr || item == nullptr || held->Count >= wanted || !ItemRules::InStock(*held)) {
      continue;
    }
    if (money >= item->Cost + kGiftReserve) return std::string(code);
  }
  return std::nullopt;
}

// The shop for the gifts (the buy is the one its buy button makes for the item chosen).
bool Bot::ShopStep() {
  if (Active(kShop)) {
    const std::string notice = fmt::format("{}/BuyNoticePopup", kShop);
    if (Active(notice)) return Tap(notice + "/Panel/CloseButton");
    if (const std::optional<std::string> gift = GiftToBuy()) {
      ++result_.actions;
      parts().shop->BuySelectItem(*gift);
      return true;
    }
    return Tap(fmt::format("{}/CloseButton", kShop));
  }
  return GiftToBuy() && Tap("Canvas/MainWindow/ShopButton");
}

bool Bot::PlayOutStep() {
  if (!Active(kPlayOut)) return false;
  // A hand-over, or the stat popup's bars still moving: she waits, as a tap would do nothing.
  if (!parts().playOut->AcceptsAdvance()) return false;
  return Tap("Canvas/ScheduleDoingWindow/NextDialougeButton");
}

bool Bot::PlannerStep() {
  if (!Active(kPlanner)) return false;
  if (Active("Canvas/ScheduleInputWindow/ScheduleTutorial")) {
    return Tap("Canvas/ScheduleInputWindow/ScheduleTutorial");
  }
  for (const Rule& rule : kPlannerRules) {
    if (Active(rule.shown)) return Tap(rule.tap);
  }
  const ScheduleManager& planner = *parts().planner;
  if (planner.starting()) return false;
  if (planner.PartFilled()) return Tap("Canvas/ScheduleInputWindow/StartButton");
  // The fatigue this part's picks will add, so a tired heroine gets her rest in time.
  Numbers n = Read();
  const ScheduleDataController& store = *parts().store;
  int empty = -1;
  for (int i = planner.PartBegin(); i < planner.PartEnd(); ++i) {
    const ScheduleManager::PlanSlot& s = planner.slots[static_cast<size_t>(i)];
    if (s.label.empty()) {
      if (empty < 0) empty = i;
      continue;
    }
    if (const ScheduleMenuData* row = store.MenuRowByCode(s.code)) {
      n.fatigue = std::max(0, n.fatigue + row->Sic);
      n.money -= row->Cost;
    }
  }
  const std::string code = policy_.pick(n, empty);
  const std::string_view family = schedule::Family(code);
  const int tab = family == "edu" ? 0 : family == "ptj" ? 1 : 2;
  const int button = schedule::NumberDigit(code) - '1';
  if (static_cast<int>(planner.shownTab) != tab) {
    return Tap(fmt::format("{}/MenuTypeButton{}", kPlanner, tab));
  }
  return Tap(fmt::format("{}/SelectMenu/SelectButton{}", kPlanner, button));
}

bool Bot::MainPopupsStep() {
  if (!Active(kMain)) return false;
  // The week's settlement stands over whatever else the week end opened.
  if (Active("Canvas/CalculateWindow")) return Tap("Canvas/CalculateWindow/Panel/CloseButton");
  if (Active("Canvas/MainWindow/SickWarningPopup")) {
    const bool hospital = Read().money >= kHospitalMoney * 3;
    return Tap(hospital ? "Canvas/MainWindow/SickWarningPopup/Panel/YesButton"
                        : "Canvas/MainWindow/SickWarningPopup/Panel/NoButton");
  }
  for (const Rule& rule : kMainRules) {
    if (Active(rule.shown)) return Tap(rule.tap);
  }
  if (Active("Canvas/MainWindow/MonthlyRentSelectPopup")) return RentStep();
  if (HireStep() || ShopStep()) return true;
  // Any other message on the main screen: its close button.
  for (GameObject* child : d_.Find(kMain)->children()) {
    if (!child->activeSelf() || !child->name.ends_with("Popup")) continue;
    const std::string path = fmt::format("{}/{}/Panel/CloseButton", kMain, child->name);
    if (Active(path)) return Tap(path);
  }
  return Tap("Canvas/MainWindow/ScheduleButton");
}

// Before the first week is planned, the shops the policy works at.
bool Bot::HireStep() {
  DataController& data = *parts().data;
  ScheduleManager& planner = *parts().planner;
  if (Read().week != 0 || data.GetDayOrEnd() != 0 || planner.isDoingSchedule != 0) {
    return false;
  }
  for (int shop : policy_.hires) {
    if (data.GetStore(shop) == 1) continue;
    data.SetStoreData(shop, 1);
    planner.SetStoreSchedule(shop);
    return true;
  }
  return false;
}

// The rent she can afford: the cheapest when money is short, the dearest (more status) when rich.
bool Bot::RentStep() {
  constexpr const char* kPanel = "Canvas/MainWindow/MonthlyRentSelectPopup/Panel";
  if (!rentChosen_) {
    rentChosen_ = true;
    const int money = Read().money;
    const char* card = money < kRentThirty + kRentMargin            ? "Rent15"
                       : policy_.dearRent && money > kRentFifty * 3 ? "Rent50"
                                                                    : "Rent30";
    return Tap(fmt::format("{}/{}", kPanel, card));
  }
  rentChosen_ = false;
  return Tap(fmt::format("{}/ConfirmButton", kPanel));
}

bool Bot::TitleStep() {
  if (Active("Canvas/OpeningWindow")) return Tap("Canvas/OpeningWindow");
  if (Active("Canvas/NameInputWindow")) {
    Tap("Canvas/NameInputWindow/Card/NameInput");
    d_.Type(kBotName);
    return Tap("Canvas/NameInputWindow/Card/ConfirmButton");
  }
  if (!Active(kTitle)) return false;
  for (const Rule& rule : kTitleRules) {
    if (Active(rule.shown)) return Tap(rule.tap);
  }
  if (Active("Canvas/TitleWindow/StartPopup")) {
    const bool resume = continueNext_;
    continueNext_ = false;
    started_ = true;
    return Tap(resume ? "Canvas/TitleWindow/StartPopup/Panel/ContinueButton"
                      : "Canvas/TitleWindow/StartPopup/Panel/NewGameButton");
  }
  return Tap("Canvas/TitleWindow/StartButton");
}

void Bot::RecordWeekIfEnded() {
  const ScheduleDataController* store = parts().store;
  const int records = static_cast<int>(store->playScheData->size());
  // Off the main screen a run is being set up or continued: its records are only shown.
  if (!Active(kMain)) {
    lastRecords_ = -1;
    return;
  }
  if (records == lastRecords_) return;
  // Only a week just played counts; a run set up or continued merely shows its records.
  const bool weekEnded = lastRecords_ >= 0 && records == lastRecords_ + 1;
  lastRecords_ = records;
  if (!weekEnded) return;
  const DataController& data = *parts().data;
  WeekCheck check;
  check.weeks = records;
  check.snapshots = static_cast<int>(data.playerStatusList->size());
  check.recordedMoney = data.playerStatusList->empty() ? 0 : data.playerStatusList->back().Money;
  check.money = data.GetMoney();
  check.digitsOk = std::all_of(store->playScheData->back().weekData.begin(),
                               store->playScheData->back().weekData.end(),
                               [](const std::string& s) { return schedule::HasOutcomePrefix(s); });
  result_.weekChecks.push_back(check);
}

RunResult Bot::Play(int maxActions) {
  while (result_.actions < maxActions && Step()) {
  }
  if (result_.ending < 0) result_.final = Read();
  if (result_.weeks == 0) result_.weeks = Read().week;
  return result_;
}

std::vector<RunResult> PlayRuns(int runs, uint64_t seed, const Policy& policy,
                                const std::filesystem::path& scratchFolder) {
  std::vector<RunResult> results;
  for (int i = 0; i < runs; ++i) {
    DriverOptions options;
    options.seed = seed + static_cast<uint64_t>(i);
    options.scratchFolder = scratchFolder;
    GameDriver driver(options);
    Bot bot(driver, policy);
    RunResult run = bot.Play();
    run.seed = options.seed;
    results.push_back(std::move(run));
  }
  return results;
}

std::string FormatRun(const RunResult& run) {
  const Numbers& n = run.final;
  return fmt::format(
      "seed={} policy={} weeks={} ending={} ({}) 체력={} 멘탈={} 손재주={} 말재주={} 매력={} "
      "감수성={} 인기={} 피로도={} money={} 호감도={}{}",
      run.seed, run.policy, run.weeks, run.ending, run.endingName.empty() ? "-" : run.endingName,
      n.strength, n.mental, n.dexterity, n.speak, n.charm, n.sensitivity, n.popular, n.fatigue,
      FormatGrouped(n.money), fmt::join(n.affection, "/"),
      run.sceneCharacter < 0 ? ""
                             : fmt::format(" scene={}:{} album={}", run.sceneCharacter,
                                           run.sceneNum, run.sceneInAlbum));
}

std::string FormatSummary(const std::vector<RunResult>& runs) {
  std::array<int, 9> endings{};
  double weeks = 0;
  double money = 0;
  for (const RunResult& run : runs) {
    ++endings[static_cast<size_t>(std::clamp(run.ending + 1, 0, 8))];
    weeks += run.weeks;
    money += run.final.money;
  }
  const double count = runs.empty() ? 1.0 : static_cast<double>(runs.size());
  std::string line =
      fmt::format("summary runs={} mean_weeks={:.1f} mean_money={:.0f} endings:", runs.size(),
                  weeks / count, money / count);
  for (int e = -1; e < 8; ++e) {
    const int n = endings[static_cast<size_t>(e + 1)];
    if (n > 0) line += fmt::format(" {}={}", e < 0 ? "none" : std::to_string(e), n);
  }
  return line;
}

}  // namespace bot
