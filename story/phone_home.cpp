// PhoneManager: the home page (the week's weather, season and temperature, the fortune), the
// paid-call notice, the store link and the contact list.
#include <fmt/format.h>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "story/phone_manager.h"
#include "ui/ui_helpers.h"

namespace {

constexpr const char* kCashCallText =
    "<size=33>플로르를 사용하여 추가 통화가 가능합니다.</size>(추가 "
    "1회)\n<color=#FF0000>주의!</color> "
    "이미 통화한 사람과는 다시 통화할 수 없어요";
// A character can be called from this affection on.
constexpr int kCallAffection = 100;

}  // namespace

// The week's weather is drawn the first time the phone opens in a week, and again when the week
// it was drawn for is no longer the run's (a new run, a time leap).
void PhoneManager::OpenPhoneWindow() {
  UiHelpers::SetActive(phoneWindow, true);
  const int weeks = dataC != nullptr ? static_cast<int>(dataC->playerStatusList->size()) : 0;
  if (!isSetWeather || weeks != weekNum) DrawWeather(weeks);
  weekNum = weeks;
  if (fortuneButton != nullptr) fortuneButton->interactable = fortuneCount == 0;
  // The phone rings as it is picked up when an incoming call is due.
  CheckCallReceiveFunc();
}

void PhoneManager::DrawWeather(int weeks) {
  const int picture = phone::WeatherData::GetWeatherData(weeks, random());
  UiHelpers::ShowImage(weatherImage, weatherSprite[static_cast<size_t>(picture)]);
  UiHelpers::SetText(seasonText, MainManger::GetYearSeason(weeks));
  UiHelpers::SetText(temperatureText,
                     fmt::format("{}℃", phone::WeatherData::GetTemperaturaData(weeks, random())));
  isSetWeather = true;
}

// Leaving the phone leaves its pages too: it opens on its home page.
void PhoneManager::ClosePhoneWindow() {
  for (GameObject* page : {contactWindow, snsWindow, fortunePopup, cashCallPopup,
                           refreshAdNoticePopup, snsWarningPopup}) {
    UiHelpers::SetActive(page, false);
  }
  UiHelpers::SetActive(phoneWindow, false);
}

void PhoneManager::OpenFortunePopup() {
  if (fortuneCount != 0) return;
  UiHelpers::SetText(fortuneText, std::string(phone::FortuneData::GetFortuneMessage(random())));
  fortuneCount = 1;
  if (fortuneButton != nullptr) fortuneButton->interactable = false;
  UiHelpers::SetActive(fortunePopup, true);
}

void PhoneManager::CloseFortunePopup() { UiHelpers::SetActive(fortunePopup, false); }

void PhoneManager::OpenCashCallPopup() {
  UiHelpers::SetText(cashCallText, kCashCallText);
  UiHelpers::SetActive(cashCallPopup, true);
}

void PhoneManager::CloseCashCallPopup() { UiHelpers::SetActive(cashCallPopup, false); }

void PhoneManager::OnClickOpenToskel() { Application::OpenURL(scene().platform(), storeUrl); }

// Contacts.

void PhoneManager::OpenContectAddressWindow() {
  Log::Infof("feelingOrder = {}", feelingOrder);
  UiHelpers::SetActive(contactWindow, true);
  for (ContactRow& row : callImage) {
    UiHelpers::SetActive(row.row, false);
    row.contact = -1;
  }
  int shown = 0;
  for (int i = 0; i < phone::kCharacterCount; ++i) {
    const int place = cd[static_cast<size_t>(i)].displayNum;
    if (place <= 0 || place > phone::kContactCount) continue;
    ShowContactRow(callImage[static_cast<size_t>(place - 1)], i, CanCall(i));
    Log::Infof("cd[{}].characterName = {}", i, cd[static_cast<size_t>(i)].characterName);
    ++shown;
  }
  if (shown < phone::kContactCount) {
    ShowContactRow(callImage[static_cast<size_t>(shown)], phone::kParents, true);
  }
}

void PhoneManager::ShowContactRow(ContactRow& row, int contact, bool possible) {
  const phone::CallData& data = cd[static_cast<size_t>(contact)];
  UiHelpers::SetActive(row.row, true);
  UiHelpers::ShowImage(row.profile, callProfilePhoto[static_cast<size_t>(contact)]);
  UiHelpers::SetText(row.name, data.characterName);
  UiHelpers::SetText(row.status, data.characterProfile);
  UiHelpers::ShowImage(row.callPicture, possible ? possibleCallSprite : impossibleCallSprite);
  if (row.call != nullptr) row.call->interactable = possible;
  row.contact = contact;
}

void PhoneManager::CloseContectAddressWindow() { UiHelpers::SetActive(contactWindow, false); }

// A character is called once after each finished event, from 100 affection on, and only when
// there is a call for that event; the parents always.
bool PhoneManager::CanCall(int c) const {
  if (c == phone::kParents) return true;
  if (c < 0 || c >= phone::kCharacterCount || dataC == nullptr) return false;
  return dataC->GetGoodFeeling(c) >= kCallAffection &&
         callCount[static_cast<size_t>(c)] < dataC->GetEvent(c) && DispatchCall(c) != nullptr;
}

const std::vector<CallDialouge>* PhoneManager::DispatchCall(int c) const {
  const std::vector<CallDialougeFile>* files =
      xmlCallDialougeData != nullptr ? &xmlCallDialougeData->GetCallDispatchData() : nullptr;
  if (files == nullptr || dataC == nullptr || c < 0 || c >= static_cast<int>(files->size())) {
    return nullptr;
  }
  const CallDialougeFile& calls = (*files)[static_cast<size_t>(c)];
  const int call = dataC->GetEvent(c) - 1;
  if (call < 0 || call >= static_cast<int>(calls.size()) ||
      calls[static_cast<size_t>(call)].empty()) {
    return nullptr;
  }
  return &calls[static_cast<size_t>(call)];
}
