// DataController: the heroine's numbers, their rules, their stored keys and the run set-up.
#include "state/data_controller.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "items/item_effects.h"
#include "online/back_end_game_info_test.h"
#include "online/google_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/int_math.h"
#include "state/player_live_data.h"
#include "state/xml_game_item_data.h"
#include "story/phone_manager.h"

namespace {

// New-game numbers.
constexpr int kStartStrength = 80;
constexpr int kStartMental = 80;
constexpr int kStartDexterity = 10;
constexpr int kStartSpeak = 5;
constexpr int kStartCharm = 10;
constexpr int kStartSensitivity = 5;
constexpr int kStartPopular = 0;
constexpr int kStartMoney = 500000;

// The affection rule: a character above this blocks every other character's gain; reaching
// the phone threshold from below gives the character its place in the contact order.
constexpr int kAffectionBlock = 399;
constexpr int kAffectionPhoneOrder = 100;

constexpr const char* kMoneyColour = "#5f2930";
constexpr const char* kDebtColour = "#f22323";

// The writers of the per-shop and per-character arrays go through here: a bad index is logged and
// gives nullptr, so the caller skips its write and the game goes on.
int* Entry(std::span<int> values, int i, const char* what) {
  if (i < 0 || i >= static_cast<int>(values.size())) {
    Log::Warnf("{} index {} is out of range; ignored", what, i);
    return nullptr;
  }
  return &values[static_cast<size_t>(i)];
}

// The reading counterpart of Entry: a bad index silently reads as 0, so a caller cannot tell it
// from a stored 0.
int EntryOrZero(std::span<const int> values, int i) {
  return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}

}  // namespace

void DataController::Awake() {
  // Any other stored number is forced into the flag's range, so 7 becomes 1 and -2 becomes 0.
  isRoomExtend = std::clamp(settings().GetInt("IsRoomExtend", 0), 0, 1);
  if (liveData != nullptr) {
    // Both callbacks capture `this`, so the controller must live as long as liveData may call
    // them.
    liveData->AddSection({kLiveSection,
                          [this](pugi::xml_node section) { SaveLiveSection(section); },
                          [this](pugi::xml_node section) { DeriveLiveSection(section); }});
  }
  // The committed run says whether one is in progress; its settings keys only mirror it.
  std::optional<pugi::xml_node> run =
      liveData != nullptr ? liveData->Restore(kLiveSection) : std::nullopt;
  // In the record a missing attribute counts as 0 and the value is held to 0 or 1. The settings
  // key is read just when Restore gave no section.
  wasPlaying = run ? std::clamp(run->attribute("WASPLAYING").as_int(0), 0, 1)
                   : settings().GetInt("WasPlaying", 0);
  playRound =
      run ? std::max(run->attribute("PLAYROUND").as_int(0), 0) : settings().GetInt("PlayRound", 0);
}

// Called after a run value has been written. Paid values do not come through here: their setters
// push them to the cloud row and store their keys at once.
void DataController::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

void DataController::StoreInt(const char* key, int value) { settings().SetInt(key, value); }

// Status values and fatigue.

void DataController::SetStatus(int& field, int v) {
  // The value is taken as given; the floor at 0 belongs to AddStatus.
  field = v;
  Changed();
}

void DataController::AddStatus(int& field, int64_t n) {
  // The amount is 64-bit so that the Sub methods can negate any int, the lowest one included,
  // which has no positive counterpart in 32 bits. Taking 30 from 10 leaves 0, not -20.
  field = AddAtLeastZero(field, n);
  Changed();
}

ItemEffects::Values DataController::EffectsInUse() const {
  // Without item data a value-initialised Values stands for no item effects.
  if (xmlGameItemD == nullptr) return {};
  return ItemEffects::InUse(xmlGameItemD->GetPlayerItemData(), xmlGameItemD->GetShopItemData());
}

// The getters return the base plus the effects of items in use, while Set, Add and Sub work on the
// base alone. With base 10 and effect 5 the getter gives 15, and adding 1 makes the base 11 and
// the getter 16. Writing a getter's result back through a setter would therefore count the item
// effect twice.
int DataController::Shown(int base, int status) const {
  return AddAtLeastZero(base, EffectsInUse()[static_cast<size_t>(status)]);
}

int DataController::GetStrength() const { return Shown(m_Strength, ItemEffects::kStrength); }
int DataController::GetMental() const { return Shown(m_Mental, ItemEffects::kMental); }
int DataController::GetDexterity() const { return Shown(m_Dexterity, ItemEffects::kDexterity); }
int DataController::GetSpeak() const { return Shown(m_Speak, ItemEffects::kSpeak); }
int DataController::GetCharm() const { return Shown(m_Charm, ItemEffects::kCharm); }
int DataController::GetSensitivity() const {
  return Shown(m_Sensitivity, ItemEffects::kSensitivity);
}
int DataController::GetPopular() const { return Shown(m_Popular, ItemEffects::kPopular); }

// Does for a whole record what Shown does for one value. The record comes by value, so the
// caller's own numbers stay as they were.
PlayerStatuseData DataController::ShownWithItemsInUse(PlayerStatuseData numbers) const {
  // In the items' order of the seven values.
  static constexpr std::array<int PlayerStatuseData::*, ItemEffects::kCount> kFields{
      &PlayerStatuseData::Str, &PlayerStatuseData::Men, &PlayerStatuseData::Dex,
      &PlayerStatuseData::Spe, &PlayerStatuseData::Cha, &PlayerStatuseData::Sen,
      &PlayerStatuseData::Pop};
  const ItemEffects::Values effects = EffectsInUse();
  // Fields and effects are paired by position alone. A changed order in kFields would still
  // compile but add an effect to the wrong number. Fields not listed, such as Money, pass through
  // unchanged.
  for (size_t s = 0; s < kFields.size(); ++s) {
    numbers.*kFields[s] = AddAtLeastZero(numbers.*kFields[s], effects[s]);
  }
  return numbers;
}

void DataController::SetStrength(int v) { SetStatus(m_Strength, v); }
void DataController::AddStrength(int n) { AddStatus(m_Strength, n); }
void DataController::SubStrength(int n) { AddStatus(m_Strength, -int64_t{n}); }
void DataController::SetMental(int v) { SetStatus(m_Mental, v); }
void DataController::AddMental(int n) { AddStatus(m_Mental, n); }
void DataController::SubMental(int n) { AddStatus(m_Mental, -int64_t{n}); }
void DataController::SetDexterity(int v) { SetStatus(m_Dexterity, v); }
void DataController::AddDexterity(int n) { AddStatus(m_Dexterity, n); }
void DataController::SubDexterity(int n) { AddStatus(m_Dexterity, -int64_t{n}); }
void DataController::SetSpeak(int v) { SetStatus(m_Speak, v); }
void DataController::AddSpeak(int n) { AddStatus(m_Speak, n); }
void DataController::SubSpeak(int n) { AddStatus(m_Speak, -int64_t{n}); }
void DataController::SetCharm(int v) { SetStatus(m_Charm, v); }
void DataController::AddCharm(int n) { AddStatus(m_Charm, n); }
void DataController::SubCharm(int n) { AddStatus(m_Charm, -int64_t{n}); }
void DataController::SetSensitivity(int v) { SetStatus(m_Sensitivity, v); }
void DataController::AddSensitivity(int n) { AddStatus(m_Sensitivity, n); }
void DataController::SubSensitivity(int n) { AddStatus(m_Sensitivity, -int64_t{n}); }
void DataController::SetPopular(int v) { SetStatus(m_Popular, v); }
void DataController::AddPopular(int n) { AddStatus(m_Popular, n); }
void DataController::SubPopular(int n) { AddStatus(m_Popular, -int64_t{n}); }
void DataController::SetSick(int v) { SetStatus(m_Sick, v); }
void DataController::AddSick(int n) { AddStatus(m_Sick, n); }
void DataController::SubSick(int n) { AddStatus(m_Sick, -int64_t{n}); }

// Money and its bookkeeping.

void DataController::SetIncome(int v) {
  m_Income = v;
  Changed();
}

void DataController::SetExpenses(int v) {
  m_Expenses = v;
  Changed();
}

void DataController::SetSickCount(int v) {
  m_SickCount = v;
  Changed();
}

void DataController::AddSickCount(int n) {
  // SaturatingAdd stops at the limits of int where a plain + would overflow, which is undefined
  // behaviour for signed numbers.
  m_SickCount = SaturatingAdd(m_SickCount, n);
  Changed();
}

void DataController::SetLossCount(int v) {
  m_LossCount = v;
  Changed();
}

void DataController::AddLossCount(int n) {
  m_LossCount = SaturatingAdd(m_LossCount, n);
  Changed();
}

void DataController::SetMoney(int v) {
  // Money may be negative, which means debt, so no floor is applied here. The label is redrawn
  // after the field is written because SetMoneyDisplay reads the field.
  m_Money = v;
  SetMoneyDisplay();
  Changed();
}

void DataController::AddMoney(int n) {
  // Going through SetMoney keeps the label in step. Income is a separate running total: adding 500
  // to 1000 gives money 1500 and raises income by 500.
  SetMoney(SaturatingAdd(m_Money, n));
  m_Income = SaturatingAdd(m_Income, n);
}

// Every subtraction that leaves money below 0 counts a loss, one of 0 included.
void DataController::SubMoney(int n) {
  // With 200 in hand, taking 300 leaves -100, counts one loss and raises expenses by the full 300.
  // The sum is made in 64 bits, so negating n cannot overflow.
  int money = SaturatingAdd(m_Money, -int64_t{n});
  if (money < 0) m_LossCount = SaturatingAdd(m_LossCount, 1);
  SetMoney(money);
  m_Expenses = SaturatingAdd(m_Expenses, n);
}

// Paid values: the field, then the cloud row (all four values at once), then the stored key.
// They never go below 0, so no negative count reaches the cloud row. Until the row has loaded
// nobody knows the values, so a change is refused: it would show, then vanish at the load.

bool DataController::PaidValuesReady() const {
  // Without a back end there is no row to wait for, so the values count as ready. With one, the
  // flag turns true when CopyPaidValuesFromCloudRow finds the row loaded.
  return backEndGameInfoTest == nullptr || paidValuesFromLoadedRow_;
}

// `push` selects the back end's setter that belongs to `field`, and `key` its settings key; the
// three must name the same value. The readiness test comes before any write, so false means that
// field, row and key are all unchanged.
bool DataController::ChangePaidValue(int& field, int v, void (BackEndGameInfoTest::*push)(int),
                                     const char* key) {
  if (!PaidValuesReady()) {
    Log::Warnf("클라우드 행을 불러오기 전이라 {} 변경을 받지 않습니다", key);
    return false;
  }
  field = v;
  if (backEndGameInfoTest != nullptr) (backEndGameInfoTest->*push)(v);
  StoreInt(key, v);
  return true;
}

bool DataController::SetCash(int v) {
  // The label is redrawn just after an accepted change; a refused one has nothing new to show.
  if (!ChangePaidValue(m_Cash, v, &BackEndGameInfoTest::SetPlayerCash, "Cash")) return false;
  SetCashDisplay();
  return true;
}

bool DataController::AddCash(int n) { return SetCash(AddAtLeastZero(m_Cash, n)); }

// Taking more than there is succeeds with what is left: 30 less 50 stores 0 and returns true. A
// caller that sells something must compare the price with the balance first, as BuyRoomExtend
// does.
bool DataController::SubCash(int n) { return SetCash(AddAtLeastZero(m_Cash, -int64_t{n})); }

bool DataController::SetTimeleap(int v) {
  return ChangePaidValue(m_Timeleap, v, &BackEndGameInfoTest::SetPlayerTimeleap, "Timeleap");
}

bool DataController::AddTimeleap(int n) { return SetTimeleap(AddAtLeastZero(m_Timeleap, n)); }

bool DataController::SubTimeleap(int n) {
  return SetTimeleap(AddAtLeastZero(m_Timeleap, -int64_t{n}));
}

bool DataController::SetHint(int v) {
  return ChangePaidValue(m_Hint, v, &BackEndGameInfoTest::SetPlayerHint, "Hint");
}

bool DataController::AddHint(int n) { return SetHint(AddAtLeastZero(m_Hint, n)); }

bool DataController::SubHint(int n) { return SetHint(AddAtLeastZero(m_Hint, -int64_t{n})); }

bool DataController::SetRoomExtend(int v) {
  return ChangePaidValue(m_RoomExtend, v, &BackEndGameInfoTest::SetPlayerRoomExtend,
                         "IsRoomExtend");
}

// Gives a copy to edit and hand back to ChangePaidValues, so that a purchase touching several
// values is made in one step.
PaidValues DataController::GetPaidValues() const {
  return {m_Cash, m_Timeleap, m_Hint, m_RoomExtend};
}

// Changes the four values together or not at all. Separate setters could take the cash and then
// have the goods refused, so purchases belong here.
bool DataController::ChangePaidValues(const PaidValues& next) {
  if (!PaidValuesReady()) {
    Log::Warn("클라우드 행을 불러오기 전이라 결제를 받지 않습니다");
    return false;
  }
  // Values out of range are corrected, not refused: cash -5 becomes 0 and roomExtend 3 becomes 1.
  // The return value therefore does not tell a caller that the money was short.
  const PaidValues v{std::max(next.cash, 0), std::max(next.timeleap, 0), std::max(next.hint, 0),
                     std::clamp(next.roomExtend, 0, 1)};
  // The row is asked before anything local is written. If it refuses, fields and settings keys
  // still hold the old values and there is nothing to undo.
  if (backEndGameInfoTest != nullptr &&
      !backEndGameInfoTest->SetPlayerRow(v.cash, v.timeleap, v.hint, v.roomExtend)) {
    Log::Warn("클라우드 행이 결제를 받지 않아 아무것도 바꾸지 않았습니다");
    return false;
  }
  m_Cash = v.cash;
  m_Timeleap = v.timeleap;
  m_Hint = v.hint;
  m_RoomExtend = v.roomExtend;
  StoreInt("Cash", v.cash);
  StoreInt("Timeleap", v.timeleap);
  StoreInt("Hint", v.hint);
  StoreInt("IsRoomExtend", v.roomExtend);
  SetCashDisplay();
  return true;
}

bool DataController::BuyRoomExtend(int price) {
  PaidValues next = GetPaidValues();
  next.cash -= price;
  next.roomExtend = 1;
  // Cash below 0 has to be caught before the call, since ChangePaidValues would raise it to 0 and
  // sell the room anyway. With 300 in cash and a price of 500 the copy holds -200, so the result
  // is false and the real values are untouched.
  if (next.cash < 0 || !ChangePaidValues(next)) return false;
  // Reached just after the purchase has gone through, so a refused one unlocks nothing.
  if (googleM != nullptr) googleM->UnlockAchievement_46();
  return true;
}

// Item counts (never below 0) and run progress; their settings keys follow the commit record.

void DataController::SetField(int& field, int v) {
  field = v;
  Changed();
}

void DataController::SetResume(int v) { SetField(m_Resume, v); }
// The item counts stop at 0: one resume less three stores 0.
void DataController::AddResume(int n) { SetResume(AddAtLeastZero(m_Resume, n)); }
void DataController::SubResume(int n) { SetResume(AddAtLeastZero(m_Resume, -int64_t{n})); }
void DataController::SetSkipAds(int v) { SetField(m_Skip_Ads, v); }
void DataController::AddSkipAds(int n) { SetSkipAds(AddAtLeastZero(m_Skip_Ads, n)); }
void DataController::SubSkipAds(int n) { SetSkipAds(AddAtLeastZero(m_Skip_Ads, -int64_t{n})); }
void DataController::SetSkipCash(int v) { SetField(m_Skip_Cash, v); }
void DataController::AddSkipCash(int n) { SetSkipCash(AddAtLeastZero(m_Skip_Cash, n)); }
void DataController::SubSkipCash(int n) { SetSkipCash(AddAtLeastZero(m_Skip_Cash, -int64_t{n})); }
void DataController::SetWasPlaying(int v) { SetField(wasPlaying, v); }
// Run progress uses SaturatingAdd and so has no floor at 0, unlike the item counts above: taking 1
// from week 0 gives -1.
void DataController::AddWasPlaying(int n) { SetWasPlaying(SaturatingAdd(wasPlaying, n)); }
void DataController::SubWasPlaying(int n) { SetWasPlaying(SaturatingAdd(wasPlaying, -int64_t{n})); }
void DataController::SetWeekNum(int v) { SetField(weekNum, v); }
void DataController::AddWeekNum(int n) { SetWeekNum(SaturatingAdd(weekNum, n)); }
void DataController::SubWeekNum(int n) { SetWeekNum(SaturatingAdd(weekNum, -int64_t{n})); }
void DataController::SetDayOrEnd(int v) { SetField(dayOrEnd, v); }
void DataController::AddDayOrEnd(int n) { SetDayOrEnd(SaturatingAdd(dayOrEnd, n)); }
void DataController::SubDayOrEnd(int n) { SetDayOrEnd(SaturatingAdd(dayOrEnd, -int64_t{n})); }
void DataController::SetPlayRound(int v) { SetField(playRound, v); }
void DataController::AddPlayRound(int n) { SetPlayRound(SaturatingAdd(playRound, n)); }
void DataController::SubPlayRound(int n) { SetPlayRound(SaturatingAdd(playRound, -int64_t{n})); }

void DataController::SetPlayerName(std::string_view name) {
  playerName = std::string(name);
  Changed();
}

// Per shop and per character.

void DataController::SetStoreData(int i, int v) {
  // A bad index changes no entry; Entry has logged it.
  if (int* e = Entry(m_Store, i, "shop")) *e = v;
  Changed();
}

void DataController::AddStore(int i, int n) {
  if (int* e = Entry(m_Store, i, "shop")) *e = SaturatingAdd(*e, n);
  Changed();
}

// AddStore takes an int, so the negated amount is first brought back into its range. For the
// lowest int the negation is 2147483648, which Saturate turns into 2147483647.
void DataController::SubStore(int i, int n) { AddStore(i, Saturate(-int64_t{n})); }

void DataController::SetEventData(int i, int v) {
  if (int* e = Entry(m_Event, i, "character")) *e = v;
  Changed();
}

void DataController::AddEvent(int i, int n) {
  if (int* e = Entry(m_Event, i, "character")) *e = SaturatingAdd(*e, n);
  Changed();
}

void DataController::SubEvent(int i, int n) { AddEvent(i, Saturate(-int64_t{n})); }

void DataController::SetGoodFeelingData(int i, int v) {
  if (int* e = Entry(m_GoodFeeling, i, "character")) *e = v;
  Changed();
}

void DataController::SubGoodFeeling(int i, int n) {
  // Losses have no floor, so affection can go negative. Nor are they blocked by another
  // character's high value; that rule holds for gains alone.
  if (int* e = Entry(m_GoodFeeling, i, "character")) *e = SaturatingAdd(*e, -int64_t{n});
  Changed();
}

// Returns true just when this gain carries the character over the phone threshold. False covers a
// bad index, a blocked gain and an ordinary gain alike, so it does not mean that nothing was
// added.
bool DataController::AddGoodFeeling(int i, int n) {
  int* feeling = Entry(m_GoodFeeling, i, "character");
  if (feeling == nullptr) return false;
  for (int other = 0; other < kCharacterCount; ++other) {
    // The character's own value is left out, so the one above the limit can go on gaining. The
    // comparison is strict: another character at 399 does not block, one at 400 does.
    if (other != i && m_GoodFeeling[static_cast<size_t>(other)] > kAffectionBlock) return false;
  }
  // Has to be worked out before the addition, while the old value is still there. From 95 a gain
  // of 10 gives 105 and true; from 100 a gain of 5 gives false. A character that drops below 100
  // and climbs back reaches the threshold again. The 64-bit sum keeps a large n from overflowing.
  bool reached = *feeling < kAffectionPhoneOrder && int64_t{*feeling} + n >= kAffectionPhoneOrder;
  if (reached && phoneM != nullptr) phoneM->SetGoodFeelingReachByOrder(i);
  *feeling = SaturatingAdd(*feeling, n);
  Changed();
  return reached;
}

int DataController::GetStore(int i) const { return EntryOrZero(m_Store, i); }
int DataController::GetEvent(int i) const { return EntryOrZero(m_Event, i); }
int DataController::GetGoodFeeling(int i) const { return EntryOrZero(m_GoodFeeling, i); }

// Labels.

namespace {
// A missing button and a button without a Text both give nullptr, so the callers need a single
// test.
Text* FirstLabel(Button* button) {
  return button != nullptr ? button->gameObject->GetComponentInChildren<Text>(true) : nullptr;
}
}  // namespace

void DataController::SetMoneyDisplay() {
  if (Text* label = FirstLabel(b_money)) {
    // Exactly 0 still has the normal colour; the debt colour starts at -1.
    label->text =
        fmt::format("<color={}>{}</color>", m_Money < 0 ? kDebtColour : kMoneyColour, m_Money);
  }
}

void DataController::SetCashDisplay() {
  Text* label = FirstLabel(b_cash);
  if (label == nullptr) return;
  // Before the row has loaded, m_Cash may hold a placeholder 0 that would look like a real
  // balance, so a loading text is shown. The label must be redrawn whenever readiness changes,
  // which is why the calls to CopyPaidValuesFromCloudRow are followed by this one.
  label->text = PaidValuesReady() ? fmt::format("{}", m_Cash) : kPaidValuesLoading;
}

// Run set-up.

// A run set up before the cloud row had loaded started from the mirror's zeros; once the row is
// there, its values replace them, so no later setter pushes a count made from those zeros.
void DataController::Update() {
  // The work is done once: the copy below sets paidValuesFromLoadedRow_, and later calls leave
  // here. Before a run is set up there is nothing to correct, as the set-up makes its own copy.
  if (!runSetUp_ || paidValuesFromLoadedRow_ || backEndGameInfoTest == nullptr) return;
  if (!backEndGameInfoTest->IsRowLoaded()) return;
  CopyPaidValuesFromCloudRow();
  SetCashDisplay();
}

void DataController::CopyPaidValuesFromCloudRow() {
  // Set even without a back end, and before the early return, because it records that a set-up
  // took place, not that values arrived.
  runSetUp_ = true;
  if (backEndGameInfoTest == nullptr) return;
  // The flag is taken together with the values it describes. If the row is not loaded, the numbers
  // copied below are placeholders, the flag stays false, and the setters refuse changes until
  // Update copies again.
  paidValuesFromLoadedRow_ = backEndGameInfoTest->IsRowLoaded();
  m_Cash = backEndGameInfoTest->GetPlayerCash();
  m_Timeleap = backEndGameInfoTest->GetPlayerTimeleap();
  m_Hint = backEndGameInfoTest->GetPlayerHint();
  m_RoomExtend = backEndGameInfoTest->GetPlayerRoomExtend();
}

PlayerStatuseData DataController::NewGameNumbers() {
  PlayerStatuseData s;
  s.Str = kStartStrength;
  s.Men = kStartMental;
  s.Dex = kStartDexterity;
  s.Spe = kStartSpeak;
  s.Cha = kStartCharm;
  s.Sen = kStartSensitivity;
  s.Pop = kStartPopular;
  s.Money = kStartMoney;
  return s;
}

void DataController::ClearBasicPlayerStatusData() {
  // The snapshot goes in first, so the week and money set after it stand whatever it writes.
  // SetMoney also redraws the money label.
  ApplySnapshot(NewGameNumbers());
  SetWeekNum(0);
  SetMoney(kStartMoney);
  // Must come before SetCashDisplay, which reads both the cash and the readiness flag set here.
  CopyPaidValuesFromCloudRow();
  SetCashDisplay();
}

// A new run has no name until the name input gives one: a run quit before that goes on as the
// heroine's default name, not the last run's.
void DataController::ClearDataControllerData() {
  dayOrEnd = 0;
  playerName = heroine::kScriptName;
  ClearBasicPlayerStatusData();
  // A new run has no weekday-end copy yet: it starts from the new-game numbers.
  tmpPlayerStatus = BuildSnapshot();
  weekdayEnds.clear();
  // A new list object, not a cleared one: other holders of the old shared pointer keep the old
  // run's list intact. For the same reason HandListToFile has to follow, or xmlPlayerStatData
  // would go on with the old list.
  playerStatusList = std::make_shared<PlayerStatusList>();
  HandListToFile();
  // Comes last, when the new run's numbers, name and lists are in place.
  if (liveData != nullptr) liveData->BeginRun();
}

// Continue: the numbers from the commit record (or the files). Called again in a session that
// has committed (back at the title and on, or after a time leap) it keeps the numbers in memory,
// which are newer than any record.
void DataController::InitDataControllerData() {
  if (liveData == nullptr || liveData->Restoring()) {
    // The list is fetched before the restore is tried, because ContinueFromFiles reads it when
    // there is no usable record.
    if (xmlPlayerStatData != nullptr) playerStatusList = xmlPlayerStatData->GetData();
    if (!RestoreLiveSection()) ContinueFromFiles();
    if (liveData != nullptr) liveData->RestoreRandom();
  }
  // Done whether or not the block above ran, so that a session continued from memory also takes
  // the row's current values.
  CopyPaidValuesFromCloudRow();
  SetMoneyDisplay();
  SetCashDisplay();
  if (liveData != nullptr) liveData->BeginRun();
}

// No commit record (an earlier version's, or one set aside): the run goes on at the start of the
// week after its last snapshot, with the name and week from the settings.
void DataController::ContinueFromFiles() {
  // The test also guards back(), which is undefined on an empty list. Without a snapshot the run
  // gets the new-game numbers and week 0.
  if (!playerStatusList->empty()) {
    ApplySnapshot(playerStatusList->back());
    weekNum = std::max(settings().GetInt("WeekNumber", 0), 0);
  } else {
    ClearBasicPlayerStatusData();
  }
  // Taken after both branches, so the copy matches the numbers the run really continues with.
  tmpPlayerStatus = BuildSnapshot();
  weekdayEnds.clear();
  playerName = settings().GetString("PlayerName", "");
  // Covers a missing key and a stored empty name alike.
  if (playerName.empty()) playerName = heroine::kScriptName;
  dayOrEnd = 0;
}

// Needed whenever playerStatusList is pointed at another object; until then xmlPlayerStatData does
// not know the new one.
void DataController::HandListToFile() {
  if (xmlPlayerStatData != nullptr) xmlPlayerStatData->SetCurrent(playerStatusList);
}

void DataController::DeclareLinks(LinkList& links) const {
  // Although these links are declared as required, the methods here still test the pointers they
  // use for null, so new code should do the same.
  links.Required({{"googleM", googleM},
                  {"scheM", scheM},
                  {"scheDataC", scheDataC},
                  {"xmlPlayerStatData", xmlPlayerStatData},
                  {"backEndGameInfoTest", backEndGameInfoTest},
                  {"phoneM", phoneM}});
  links.Required({{"liveData", liveData},
                  {"xmlGameItemD", xmlGameItemD},
                  {"b_money", b_money},
                  {"b_cash", b_cash}});
#ifndef NDEBUG
  // Declared in debug builds alone; with NDEBUG defined the panel is not mentioned at all.
  links.Optional("cheatStatusBoard", cheatStatusBoard, "the developer panel is not in the scene");
#endif
}
