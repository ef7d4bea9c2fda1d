// Helpers for phone tests in the real scene: a run started through the title, the phone and its
// pages reached through their buttons, and the packaged call scripts the calls must play.
#pragma once

#include <string>
#include <string_view>

#include "state/xml_call_dialouge_data.h"
#include "tests/support/game_driver.h"

class PhoneManager;

namespace phone_test {

inline constexpr const char* kPhoneButton = "Canvas/MainWindow/PhoneButton";
inline constexpr const char* kPhone = "Canvas/PhoneWindow";
inline constexpr const char* kHome = "Canvas/PhoneWindow/Home";
inline constexpr const char* kContacts = "Canvas/PhoneWindow/ContactWindow";
inline constexpr const char* kCall = "Canvas/PhoneWindow/CallWindow";
inline constexpr const char* kFeed = "Canvas/PhoneWindow/SnsWindow";

PhoneManager& Phone(GameDriver& d);
// A new run through the title, its heroine named `name`, on the main screen past its tips.
void StartRun(GameDriver& d, std::string_view name = "하늘");
// Continue from the title (after a restart or a kill), onto the main screen.
void ContinueFromTitle(GameDriver& d);
void OpenPhone(GameDriver& d);
// Opens the phone and declines the call that rings as it is picked up, if one does.
void OpenPhoneDecliningCalls(GameDriver& d);
void OpenContacts(GameDriver& d);
// The contact window's row i, and the row that shows the contact named `name` (-1: none).
std::string Row(int i);
int RowOf(GameDriver& d, std::string_view name);
// The call's speaker and line as shown.
std::string Speaker(GameDriver& d);
std::string Line(GameDriver& d);
// Plans the week's free slots as home rest (past the planner's first tips), plays both parts and
// closes the week's settlement.
void PlayAWeek(GameDriver& d);
// A packaged call script as the game reads it.
CallDialougeFile PackagedCalls(std::string_view resource);

}  // namespace phone_test
