// DataController's developer buttons: money, premium currency, a board of the numbers and two
// timer ends. Built only in debug builds, so no release build can grant paid values.
#ifndef NDEBUG

#include <chrono>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/int_math.h"

namespace {
constexpr int kCheatMoney = 500000;
constexpr int kCheatCash = 1000;
constexpr std::chrono::minutes kAdsSkipWait{5};
constexpr std::chrono::minutes kCashSkipWait{20};
constexpr const char* kAdsSkipGoalKey = "AdsSkipGoalTime";
constexpr const char* kCashSkipGoalKey = "CashSkipGoalTime";
// The board's labels that show the numbers, counted over all its labels in tree order.
constexpr size_t kFirstBoardLabel = 9;
}  // namespace

void DataController::ClickMoneyButton() {
  SetMoney(SaturatingAdd(m_Money, kCheatMoney));
  m_Income = SaturatingAdd(m_Income, kCheatMoney);
}

void DataController::ClickCashButton() { SetCash(SaturatingAdd(m_Cash, kCheatCash)); }

void DataController::ResetCash() { SetCash(0); }

void DataController::CheatAllStautsBoard() {
  if (cheatStatusBoard == nullptr) return;
  cheatStatusBoard->SetActive(true);
  const int values[] = {m_Strength,    m_Mental,  m_Dexterity, m_Speak, m_Charm,
                        m_Sensitivity, m_Popular, m_Sick,      m_Resume};
  std::vector<Text*> labels = cheatStatusBoard->GetComponentsInChildren<Text>(true);
  for (size_t i = 0; i < std::size(values) && kFirstBoardLabel + i < labels.size(); ++i) {
    labels[kFirstBoardLabel + i]->text = fmt::format("{}", values[i]);
  }
}

void DataController::SetAdsSkipGoalTime() {
  adsSkipGoalTime = clock().Now() + kAdsSkipWait;
  settings().SetString(kAdsSkipGoalKey, FormatTimestamp(*adsSkipGoalTime));
}

void DataController::SetCashSkipGoalTime() {
  cashSkipGoalTime = clock().Now() + kCashSkipWait;
  settings().SetString(kCashSkipGoalKey, FormatTimestamp(*cashSkipGoalTime));
}

std::optional<LocalTime> DataController::GetAdsSkipGoalTime() const {
  return ParseTimestamp(settings().GetString(kAdsSkipGoalKey, ""));
}

std::optional<LocalTime> DataController::GetCashSkipGoalTime() const {
  return ParseTimestamp(settings().GetString(kCashSkipGoalKey, ""));
}

#endif  // NDEBUG
