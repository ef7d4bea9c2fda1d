// PhoneManager: calls. One at a time, in one window: an outgoing call connects for two seconds
// and plays its lines tap by tap until its end or a hang-up; an incoming call rings, and is
// answered (its lines tap by tap) or declined. The back key hangs up or declines the call shown.
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shell/button_manager.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/heroine_name.h"
#include "state/money_gift.h"
#include "story/phone_manager.h"
#include "ui/ui_helpers.h"

namespace {

// Runs phone calls as a small state machine on callState_. An outgoing call goes from kNone
// through kConnecting to kOutgoing, an incoming one from kNone through kRinging to kIncoming, and
// EndCall brings both back to kNone. Each button handler checks the state first, so a tap that
// comes at the wrong moment does nothing. Counts, affection and money are booked when a call
// connects or is answered, not when its lines run out, so hanging up early loses nothing.
constexpr const char* kConnecting = "연결중...";
constexpr const char* kInCall = "통화중...";
constexpr const char* kRinging = "수신중...";
constexpr double kConnectingSeconds = 2;
constexpr int kDispatchAffection = 20;
constexpr int kReceiveAffection = 10;

}  // namespace

// Outgoing calls.

void PhoneManager::OnClickCharacterCallButton(const ContactRow& _characterImage) {
  const int c = _characterImage.contact;
  if (callState_ != CallState::kNone || !CanCall(c)) return;
  ShowCallWindow(c, kConnecting);
  UiHelpers::SetActive(closeCall, false);
  UiHelpers::SetActive(startCall, false);
  UiHelpers::SetActive(closeCallInCallByReceive, false);
  UiHelpers::SetActive(closeCallInCall, true);
  // The hang-up button is visible but dead until the call connects; InitProcessingCallState
  // enables it again.
  closeCallInCall->interactable = false;
  // Set before the wait starts, so a tap on another contact during the two seconds is refused.
  callState_ = CallState::kConnecting;
  SetCallBackTarget(closeCallInCall);
  StartRoutine(WaitTimerByConnectingCall(c));
}

// The contact is taken by value because the coroutine goes on after the click handler has
// returned. The state is not checked again after the wait, since no handler here acts on
// kConnecting.
Routine PhoneManager::WaitTimerByConnectingCall(int c) {
  co_await WaitSeconds(kConnectingSeconds);
  InitProcessingCallState(c);
}

// Connected: a character's call for his or her latest event (+20 affection, the count taken),
// or one of the mother's calls and the money she sends.
void PhoneManager::InitProcessingCallState(int c) {
  UiHelpers::SetText(callState, kInCall);
  UiHelpers::SetActive(callTextBox, true);
  UiHelpers::SetText(callSpeaker, cd[static_cast<size_t>(c)].characterName);
  UiHelpers::SetText(callDialouge, "");
  closeCallInCall->interactable = true;
  UiHelpers::SetActive(dispatchTouch, true);
  callState_ = CallState::kOutgoing;
  dispatchCallDialougeNum = 0;
  receiveCallDialougeNum = 0;
  if (c == phone::kParents) {
    const CallDialougeFile* calls =
        xmlCallDialougeData != nullptr ? &xmlCallDialougeData->GetData_MotherCall() : nullptr;
    const bool any = calls != nullptr && !calls->empty();
    // The index relies on Range leaving out its upper bound: with 3 calls it is 0 to 2. The money
    // below is added even when there is no call to play.
    currentDispatchCallDialouge =
        any ? &(*calls)[static_cast<size_t>(random().Range(0, static_cast<int>(calls->size())))]
            : nullptr;
    dataC->AddMoney(money_gift::ForDraw(random().Range(0, money_gift::kDraws)));
  } else {
    currentDispatchCallDialouge = DispatchCall(c);
    SetCallCount(c, dataC->GetEvent(c));
    dataC->AddGoodFeeling(c, kDispatchAffection);
  }
  // Shows the first line without a tap. It needs kOutgoing to be set already, and with no lines it
  // ends the call at once.
  OnClickProcessingDispatchCallDialouge();
}

// One line a tap: of three lines the first shows on connecting, two taps show the rest and a third
// tap ends the call and reopens the contact list.
void PhoneManager::OnClickProcessingDispatchCallDialouge() {
  if (callState_ != CallState::kOutgoing) return;
  if (currentDispatchCallDialouge != nullptr &&
      dispatchCallDialougeNum < static_cast<int>(currentDispatchCallDialouge->size())) {
    const CallDialouge& line =
        (*currentDispatchCallDialouge)[static_cast<size_t>(dispatchCallDialougeNum)];
    ShowCallLine(line);
    soundM->CheckVoiceSoundForPlay(line.Voice);
    ++dispatchCallDialougeNum;
    return;
  }
  EndCall();
  OpenContectAddressWindow();
}

// The count and the affection the call gave stay; while it connects there is nothing to hang up.
void PhoneManager::OnClickCloseCallinCall() {
  if (callState_ != CallState::kOutgoing) return;
  EndCall();
  OpenContectAddressWindow();
}

// Incoming calls.

std::optional<int> PhoneManager::DueReceiveCall(int c) const {
  if (dataC == nullptr || c < 0 || c >= phone::kCharacterCount) return std::nullopt;
  const std::optional<int> band = phone::CallReceiveBand(dataC->GetGoodFeeling(c));
  // The count is one more than the band last answered or declined, so a call is due while the
  // count is not above the current band. In band 2 a count of 2 rings, and handling it makes the
  // count 3, which stays silent until band 3. A count of 0 in band 2 also rings call 2, and calls
  // 0 and 1 are passed over.
  if (!band || callReceiveCount[static_cast<size_t>(c)] > *band ||
      ReceiveCall(c, *band) == nullptr) {
    return std::nullopt;
  }
  return band;
}

// Rings for the first character in index order with a call due; the others wait for a later check.
void PhoneManager::CheckCallReceiveFunc() {
  if (callState_ != CallState::kNone) return;
  receiveCallCharNum = -1;
  for (int i = 0; i < phone::kCharacterCount; ++i) {
    Log::Infof("callReceiveCount[{}] = {}", i, callReceiveCount[static_cast<size_t>(i)]);
    const std::optional<int> k = DueReceiveCall(i);
    if (!k) continue;
    receiveCallCharNum = i;
    // The band is kept from the moment of ringing, so answering or declining deals with the call
    // that rang even if the affection changes meanwhile.
    receiveCallEventNum = *k;
    Log::Infof("{}번 수신 전화 발생", *k + 1);
    InitCallReceiveState(i);
    return;
  }
}

void PhoneManager::InitCallReceiveState(int c) {
  ShowCallWindow(c, kRinging);
  UiHelpers::SetActive(closeCall, true);
  UiHelpers::SetActive(startCall, true);
  UiHelpers::SetActive(closeCallInCall, false);
  UiHelpers::SetActive(closeCallInCallByReceive, false);
  callState_ = CallState::kRinging;
  SetCallBackTarget(closeCall);
}

void PhoneManager::OnClickStartCallByReceiveButton() {
  if (callState_ != CallState::kRinging) return;
  const int c = receiveCallCharNum;
  UiHelpers::SetText(callState, kInCall);
  UiHelpers::SetActive(closeCall, false);
  UiHelpers::SetActive(startCall, false);
  UiHelpers::SetActive(closeCallInCall, false);
  UiHelpers::SetActive(closeCallInCallByReceive, true);
  UiHelpers::SetActive(callTextBox, true);
  UiHelpers::SetText(callSpeaker, cd[static_cast<size_t>(c)].characterName);
  // Booked on answering, so a hang-up after this does not make the call ring again: band 1 stores
  // 2.
  SetCallReceiveCount(c, receiveCallEventNum + 1);
  dataC->AddGoodFeeling(c, kReceiveAffection);
  // Uses the stored band, because the affection just added may already have lifted the character
  // into the next one.
  currnetCallReceiveDialouge = ReceiveCall(c, receiveCallEventNum);
  dispatchCallDialougeNum = 0;
  receiveCallDialougeNum = 0;
  UiHelpers::SetActive(receiveTouch, true);
  // Must come before the first line is shown, since the line handler returns in any other state.
  callState_ = CallState::kIncoming;
  SetCallBackTarget(closeCallInCallByReceive);
  OnClickProcessingReceiveCallDialouge();
}

void PhoneManager::OnClickProcessingReceiveCallDialouge() {
  if (callState_ != CallState::kIncoming) return;
  if (currnetCallReceiveDialouge != nullptr &&
      receiveCallDialougeNum < static_cast<int>(currnetCallReceiveDialouge->size())) {
    ShowCallLine((*currnetCallReceiveDialouge)[static_cast<size_t>(receiveCallDialougeNum)]);
    ++receiveCallDialougeNum;
    return;
  }
  EndCall();
}

// A declined call does not ring again: the next one rings from the next band on.
void PhoneManager::OnClickCloseCallByReceiveButton() {
  if (callState_ != CallState::kRinging) return;
  // Copied first because EndCall resets receiveCallCharNum to -1. It leaves receiveCallEventNum
  // alone, so the band can still be read afterwards.
  const int c = receiveCallCharNum;
  EndCall();
  SetCallReceiveCount(c, receiveCallEventNum + 1);
}

void PhoneManager::OnClickCloseCallInCallByReceive() {
  if (callState_ != CallState::kIncoming) return;
  EndCall();
}

// Looks up by character, then by band. An empty call counts as none, which keeps DueReceiveCall
// from ringing with nothing to say. The pointer leads into the loaded call data and holds only as
// long as that data is unchanged.
const std::vector<CallDialouge>* PhoneManager::ReceiveCall(int c, int k) const {
  const std::vector<CallDialougeFile>* files =
      xmlCallDialougeData != nullptr ? &xmlCallDialougeData->GetCallReceiveData() : nullptr;
  if (files == nullptr || c < 0 || c >= static_cast<int>(files->size())) return nullptr;
  const CallDialougeFile& calls = (*files)[static_cast<size_t>(c)];
  if (k < 0 || k >= static_cast<int>(calls.size()) || calls[static_cast<size_t>(k)].empty()) {
    return nullptr;
  }
  return &calls[static_cast<size_t>(k)];
}

// The window.

void PhoneManager::ShowCallWindow(int contact, const char* state) {
  UiHelpers::SetActive(callWindow, true);
  // The text box and both touch areas stay off until the call is connected or answered, so no tap
  // can move lines on before then.
  UiHelpers::SetActive(callTextBox, false);
  UiHelpers::SetActive(dispatchTouch, false);
  UiHelpers::SetActive(receiveTouch, false);
  UiHelpers::ShowImage(callPhoto, callProfilePhoto[static_cast<size_t>(contact)]);
  UiHelpers::SetText(callName, cd[static_cast<size_t>(contact)].characterName);
  UiHelpers::SetText(callState, state);
}

// The heroine speaks and is spoken to by the name the player gave her.
void PhoneManager::ShowCallLine(const CallDialouge& line) {
  const std::string& name = dataC->GetPlayerName();
  UiHelpers::SetText(callSpeaker, heroine::WithPlayerName(line.Speaker, name));
  UiHelpers::SetText(callDialouge, heroine::WithPlayerName(line.Dialouge, name));
}

// The shared end of finished, hung-up and declined calls. It books nothing and opens no other
// window; callers do that themselves.
void PhoneManager::EndCall() {
  UiHelpers::SetActive(callWindow, false);
  UiHelpers::SetActive(dispatchTouch, false);
  UiHelpers::SetActive(receiveTouch, false);
  soundM->StopVoiceSound();
  dispatchCallDialougeNum = 0;
  receiveCallDialougeNum = 0;
  receiveCallCharNum = -1;
  callState_ = CallState::kNone;
}

// Called again whenever the button that ends the call changes, so the back key follows the call
// from ringing to answered.
void PhoneManager::SetCallBackTarget(Button* target) {
  if (buttonM != nullptr) buttonM->SetBackTarget(callWindow, target);
}
