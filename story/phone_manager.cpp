// PhoneManager: its tables and scripts, the run's set-up, the contact order and the call counts.
#include "story/phone_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/links.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/player_live_data.h"

// Loads the feed's posts and registers the phone's part of the commit record. A failed read is
// only logged, and the phone still starts.
void PhoneManager::Awake() {
  if (auto read = XmlSnsDialougeData::Read(scene().platform().resources, snsDialougeData); !read) {
    Log::Errorf("feed posts {} unreadable: {}", XmlSnsDialougeData::kResource,
                read.error().message);
  }
  if (liveData == nullptr) return;
  // The first callback writes the phone's state into the record, the second handles the section on
  // the derive side. Both capture this, so the component must outlive their use.
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
                        [this](pugi::xml_node section) { DeriveLiveSection(section); }});
}

void PhoneManager::Start() {
  for (int i = 0; i < phone::kContactCount; ++i) {
    const phone::Contact& contact = phone::kContacts[static_cast<size_t>(i)];
    cd[static_cast<size_t>(i)].Set(0, contact.name, contact.profile);
  }
  // Comes after the Set calls, so that the places read from feelingOrder are the ones cd ends up
  // with.
  SetContactOrder(feelingOrder);
}

// Run set-up.

void PhoneManager::ClearPhoneData() {
  SetContactOrder(std::string(phone::kNoContactOrder));
  // With 2 stored, CanCall needs more than two finished events, so the first outgoing call opens
  // at the third.
  callCount.fill(kFirstCallCount);
  callReceiveCount.fill(0);
  // The new feed is drawn from the shops hired at this moment, so the data controller must already
  // hold the new run.
  ClearSnsWindow();
  Changed();
}

// Continue: the phone from the commit record, or, without one (an earlier version's), from the
// settings and the feed file. Once the session has committed, the phone in memory is newer than
// any record and stays; the feed is drawn again either way.
void PhoneManager::InitPhoneData() {
  if (liveData == nullptr || liveData->Restoring()) {
    // The older sources are read only when the record gives nothing, so they cannot overwrite a
    // restored phone.
    if (!RestoreLiveSection()) {
      InitCallWindowData();
      playerSnsDataList =
          xmlPlayerSnsData != nullptr ? xmlPlayerSnsData->GetData2() : std::vector<PlayerSnsData>{};
    }
  }
  // Must come last, because it draws from playerSnsDataList. It also drops entries that name no
  // post and limits the marks to 0 or 1, so the list needs no check above.
  InitSnsWindowBySaveData();
}

// Resets the weekly limits without redrawing anything. The next OpenPhoneWindow sees isSetWeather
// false and draws the weather, and enables the fortune button again; the feed's posts stay as they
// are.
void PhoneManager::InitCount() {
  fortuneCount = 0;
  isSetWeather = false;
  snsRefreshCount = 0;
  Changed();
}

// Contacts.

void PhoneManager::SetContactOrder(std::string order) {
  // The check guards the loop below, which reads one digit for each character and would index past
  // a shorter string.
  if (!phone::ValidContactOrder(order)) {
    Log::Warnf("contact order \"{}\" is not six places from 0 to 7; starting again", order);
    order = phone::kNoContactOrder;
  }
  feelingOrder = std::move(order);
  for (size_t i = 0; i < static_cast<size_t>(phone::kCharacterCount); ++i) {
    // The position in the string is the character, the digit is the row: "201000" puts character 2
    // first and character 0 second, and 0 means no row yet. The parents have no digit, since
    // OpenContectAddressWindow places them after the others.
    cd[i].displayNum = feelingOrder[i] - '0';
  }
}

void PhoneManager::SetGoodFeelingReachByOrder(int _charIndex) {
  if (_charIndex < 0 || _charIndex >= phone::kCharacterCount) return;
  phone::CallData& contact = cd[static_cast<size_t>(_charIndex)];
  if (contact.displayNum != 0) return;  // a row once given is kept
  // The new row follows the highest one in use. With "201000", character 3 finds 2 as the highest,
  // gets row 3, and the order becomes "201300".
  int last = 0;
  for (int i = 0; i < phone::kCharacterCount; ++i) {
    last = std::max(last, cd[static_cast<size_t>(i)].displayNum);
  }
  contact.displayNum = last + 1;
  Log::Infof("남주 {} 전화 순서 {}번으로 지정", _charIndex + 1, contact.displayNum);
  // Rebuilt from cd so that the saved string and the rows agree. Each place must stay a single
  // digit, or the later characters would shift in the string.
  std::string order;
  for (int i = 0; i < phone::kCharacterCount; ++i) {
    order += fmt::format("{}", cd[static_cast<size_t>(i)].displayNum);
  }
  feelingOrder = order;
  Changed();
}

// Storing the current number of finished events blocks another call until the next event: 3 stored
// against 3 finished fails in CanCall, against 4 it passes.
void PhoneManager::SetCallCount(int _charNum, int _newNum) {
  // The array has entries for the characters only, so any other index is ignored.
  if (_charNum < 0 || _charNum >= phone::kCharacterCount) return;
  callCount[static_cast<size_t>(_charNum)] = _newNum;
  Changed();
}

// Kept apart from callCount, so an incoming call does not use up the outgoing one.
void PhoneManager::SetCallReceiveCount(int _charNum, int _newNum) {
  if (_charNum < 0 || _charNum >= phone::kCharacterCount) return;
  callReceiveCount[static_cast<size_t>(_charNum)] = _newNum;
  Changed();
}

// Only marks the live data as changed; nothing is written here. Code that alters the run's saved
// phone state has to call it, and SetContactOrder leaves that to its callers, since Start also
// uses it when nothing of the run has changed.
void PhoneManager::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

// Lists the pointers that have to be set, each with a name to report it by. A new widget field
// belongs here too, because many methods use these pointers without a null check.
void PhoneManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"soundM", soundM},
                  {"buttonM", buttonM},
                  {"xmlCallDialougeData", xmlCallDialougeData},
                  {"xmlPlayerSnsData", xmlPlayerSnsData},
                  {"liveData", liveData}});
  links.Required({{"videoAdM", videoAdM}});
  links.Required({{"phoneWindow", phoneWindow},
                  {"weatherImage", weatherImage},
                  {"seasonText", seasonText},
                  {"temperatureText", temperatureText},
                  {"fortuneButton", fortuneButton},
                  {"fortunePopup", fortunePopup},
                  {"fortuneText", fortuneText},
                  {"cashCallPopup", cashCallPopup},
                  {"cashCallText", cashCallText},
                  {"contactWindow", contactWindow},
                  {"callWindow", callWindow},
                  {"callPhoto", callPhoto},
                  {"callName", callName},
                  {"callState", callState},
                  {"callTextBox", callTextBox},
                  {"callSpeaker", callSpeaker},
                  {"callDialouge", callDialouge},
                  {"closeCall", closeCall},
                  {"startCall", startCall},
                  {"closeCallInCall", closeCallInCall},
                  {"closeCallInCallByReceive", closeCallInCallByReceive},
                  {"dispatchTouch", dispatchTouch},
                  {"receiveTouch", receiveTouch},
                  {"snsWindow", snsWindow},
                  {"snsScrollView_Content", snsScrollView_Content},
                  {"snsScrollRect", snsScrollRect},
                  {"refreshAdNoticePopup", refreshAdNoticePopup},
                  {"snsWarningPopup", snsWarningPopup}});
  for (const ContactRow& row : callImage) {
    links.Required({{"callImage.row", row.row},
                    {"callImage.profile", row.profile},
                    {"callImage.name", row.name},
                    {"callImage.status", row.status},
                    {"callImage.call", row.call},
                    {"callImage.callPicture", row.callPicture}});
  }
  // Both pools have the same array type, so one loop over their addresses covers the widgets they
  // share.
  for (const auto* pool : {&snsObject_Post, &snsObject_Photo}) {
    for (const SnsPostView& post : *pool) {
      links.Required({{"snsPost.post", post.post},
                      {"snsPost.profile", post.profile},
                      {"snsPost.name", post.name},
                      {"snsPost.text", post.text},
                      {"snsPost.share", post.share},
                      {"snsPost.shareImage", post.shareImage},
                      {"snsPost.mind", post.mind},
                      {"snsPost.mindImage", post.mindImage}});
    }
  }
  // Asked of the photo pool alone, because text posts leave this pointer null on purpose.
  for (const SnsPostView& post : snsObject_Photo) links.Required({{"snsPhoto.photo", post.photo}});
}
