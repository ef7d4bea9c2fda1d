// The phone window: the phone's frame over the dimmed main screen, its home page (the week's
// weather, the fortune, the apps), the contact window, the call window and their popups.
#include <array>

#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "story/phone_manager.h"
#include "story/phone_views.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace phone_view {

// The rectangle is in canvas units, so it suits a direct child of a canvas-filling window. Used
// under an object already placed at the screen's corner, it would add the 68 and 110 offset twice.
RectTransform Screen() { return Px(kScreenX, kScreenY, kScreenW, kScreenH); }

// Shifts by the screen's corner but leaves the size alone: (24, 540, 536, 300) becomes (92, 650,
// 536, 300) on the canvas. Nothing clips the result, so a caller has to keep x + w within 584 and
// y + h within 1040.
RectTransform OnScreen(float x, float y, float w, float h) {
  return Px(kScreenX + x, kScreenY + y, w, h);
}

// The picture itself is not set here; the caller assigns the returned image's sprite. The mask is
// a child stretched over the photo and tinted with `ground`, so a wrong ground colour shows as a
// square around the circle. Neither image is a raycast target, which leaves taps to whatever lies
// behind.
Image* RoundPhoto(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                  Color ground) {
  Image* photo = Panel(scene, parent, name, rect, kWhite, 0);
  photo->raycastTarget = false;
  Image* mask = Panel(scene, photo->gameObject, "Mask", RectTransform::Stretch(), ground, 0);
  mask->sprite = "photoMask_round";
  mask->raycastTarget = false;
  return photo;
}

// `back` must point to a real pointer, since it is written without a check; the caller then adds
// the listener, because each page closes through its own method. The title leaves 140 units free
// on both sides, which centres it and keeps it clear of the back button, whose right edge is at
// 136.
GameObject* Page(Scene& scene, GameObject* window, const char* name, const char* title,
                 Button** back) {
  GameObject* page = Panel(scene, window, name, Screen(), kCream, 18)->gameObject;
  *back = TextButton(scene, page, "BackButton", Px(16, 16, 120, kHeaderHeight), "뒤로", false);
  Label(scene, page, "Title", Px(140, 16, kScreenW - 280, kHeaderHeight), title, 36)->bold = true;
  page->SetActive(false);
  return page;
}

}  // namespace phone_view

namespace {

using phone_view::kScreenH;
using phone_view::kScreenW;
using phone_view::OnScreen;

// The order is the picture index that GetWeatherData draws, 0 to 3, so moving an entry would show
// the wrong weather for a draw.
constexpr std::array<const char*, phone::WeatherData::kPictureCount> kWeatherSprites{
    "phoneWeather_sunny", "phoneWeather_cloudy", "phoneWeather_rain", "phoneWeather_snow"};
// The contacts' pictures: the characters as their figures look, and the parents' home.
constexpr std::array<const char*, phone::kContactCount> kProfileSprites{
    "profilePhoto_JH", "profilePhoto_SJ", "profilePhoto_DY",     "profilePhoto_HM",
    "profilePhoto_JW", "profilePhoto_GE", "profilePhoto_parents"};
// Invisible, yet a panel painted with it can still take taps, which is how the app icons and the
// call's touch areas work.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kCallScreen = Color::Rgb(0xE8EFE2);
constexpr Color kAnswer = Color::Rgb(0x7FA36B);
// Row i starts at 100 + 118 * i, leaving a gap of 10. The seventh row (i = 6) spans 808 to 916 and
// stays above the button at 944; an eighth would end at 1034 and run into it.
constexpr float kRowHeight = 108, kRowStep = 118, kRowsTop = 100;

// An app of the home page: its icon over its name, the whole a button.
Button* AppIcon(Scene& scene, GameObject* home, const char* name, float x, const char* label,
                const char* sprite) {
  // The clear face carries the button, so the icon, the name and the space between them all
  // respond as one. The icon gives up its own raycast for that reason.
  Image* face = Panel(scene, home, name, Px(x, 540, 150, 190), kClear, 0);
  Button* button = face->gameObject->AddComponent<Button>();
  Image* icon = Panel(scene, face->gameObject, "Icon", Px(11, 0, 128, 128), kWhite, 32);
  icon->sprite = sprite;
  icon->raycastTarget = false;
  Label(scene, face->gameObject, "Label", Px(0, 136, 150, 48), label, 26);
  return button;
}

// Creates the widgets with empty texts and hands their pointers to the manager, which needs them
// to show the week's values. Unlike the other pages, home is not hidden here: it is what stands
// behind them when the phone opens. The app icons at 33, 217 and 401 are 184 apart, with equal
// margins of 33 at both ends.
void BuildHome(Scene& scene, GameObject* window, PhoneManager& p) {
  GameObject* home = Node(scene, window, "Home", phone_view::Screen());
  Image* card = Panel(scene, home, "WeatherCard", Px(24, 48, 536, 300), WithAlpha(kWhite, 0.92f));
  card->raycastTarget = false;
  GameObject* c = card->gameObject;
  p.weatherImage = Panel(scene, c, "WeatherImage", Px(24, 30, 240, 240), kWhite, 24);
  p.weatherImage->raycastTarget = false;
  for (size_t i = 0; i < kWeatherSprites.size(); ++i) p.weatherSprite[i] = kWeatherSprites[i];
  Label(scene, c, "Caption", Px(288, 40, 228, 36), "이번 주 날씨", kSmallSize,
        TextAnchor::MiddleLeft);
  p.seasonText =
      Label(scene, c, "SeasonText", Px(288, 84, 228, 50), "", 32, TextAnchor::MiddleLeft);
  p.seasonText->bold = true;
  p.temperatureText = Label(scene, c, "TemperatureText", Px(288, 150, 228, 100), "", 64,
                            TextAnchor::MiddleLeft, kRose);
  p.temperatureText->bold = true;
  p.fortuneButton =
      TextButton(scene, home, "FortuneButton", Px(24, 380, 536, 100), "이번 주 운세 보기", true);
  p.fortuneButton->onClick.AddListener([&p] { p.OpenFortunePopup(); });
  AppIcon(scene, home, "ContactButton", 33, "연락처", "phoneApp_contacts")
      ->onClick.AddListener([&p] { p.OpenContectAddressWindow(); });
  AppIcon(scene, home, "SnsButton", 217, "피드", "phoneApp_feed")->onClick.AddListener([&p] {
    p.OpenSnsWindow();
  });
  AppIcon(scene, home, "StoreButton", 401, "추천 게임", "phoneApp_store")
      ->onClick.AddListener([&p] { p.OnClickOpenToskel(); });
}

// Fills slot i of the manager's `callImage` with the row's objects; texts and pictures stay blank
// and the row hidden until a contact is put in it.
void BuildContactRow(Scene& scene, GameObject* page, size_t i, PhoneManager& p) {
  ContactRow& row = p.callImage[i];
  Image* face = Panel(
      scene, page, fmt::format("Row{}", i),
      Px(16, kRowsTop + kRowStep * static_cast<float>(i), kScreenW - 32, kRowHeight), kWhite, 24);
  face->raycastTarget = false;
  row.row = face->gameObject;
  row.profile = phone_view::RoundPhoto(scene, row.row, "Profile", Px(12, 10, 88, 88), kWhite);
  row.name =
      Label(scene, row.row, "Name", Px(114, 8, 330, 42), "", kBodySize, TextAnchor::MiddleLeft);
  row.name->bold = true;
  row.status = Label(scene, row.row, "Status", Px(114, 50, 336, 54), "", 22, TextAnchor::UpperLeft);
  row.callPicture =
      Panel(scene, row.row, "CallButton", Px(kScreenW - 32 - 96, 14, 80, 80), kWhite, 0);
  row.call = row.callPicture->gameObject->AddComponent<Button>();
  // The listener keeps a reference to this slot, not a copy, so `callImage` must not be resized or
  // moved once the rows are built.
  row.call->onClick.AddListener([&p, &row] { p.OnClickCharacterCallButton(row); });
  row.row->SetActive(false);
}

void BuildContactWindow(Scene& scene, GameObject* window, PhoneManager& p) {
  Button* back = nullptr;
  p.contactWindow = phone_view::Page(scene, window, "ContactWindow", "연락처", &back);
  back->onClick.AddListener([&p] { p.CloseContectAddressWindow(); });
  for (size_t i = 0; i < p.callImage.size(); ++i) BuildContactRow(scene, p.contactWindow, i, p);
  for (size_t i = 0; i < kProfileSprites.size(); ++i) p.callProfilePhoto[i] = kProfileSprites[i];
  p.possibleCallSprite = "phoneCall_on";
  p.impossibleCallSprite = "phoneCall_off";
  // Placed relative to the page, 96 above its lower edge, so it follows kScreenH while the rows
  // are counted from the top.
  TextButton(scene, p.contactWindow, "CashCallButton", Px(16, kScreenH - 96, kScreenW - 32, 80),
             "플로르로 추가 통화", false)
      ->onClick.AddListener([&p] { p.OpenCashCallPopup(); });
}

// A full-screen transparent button under the call's text box: a tap anywhere goes on.
Button* TouchButton(Scene& scene, GameObject* callWindow, const char* name) {
  // Hidden from the start, since a visible one would swallow taps across the whole screen.
  Image* face = Panel(scene, callWindow, name, phone_view::Screen(), kClear, 0);
  face->gameObject->SetActive(false);
  return face->gameObject->AddComponent<Button>();
}

// The box is a child of the full-canvas call window, hence OnScreen; its labels are relative to
// the box. It takes no taps itself, so a touch on its background reaches the touch button beneath.
void BuildCallText(Scene& scene, GameObject* callWindow, PhoneManager& p) {
  Image* box = Panel(scene, callWindow, "TextBox", OnScreen(24, 540, 536, 300), kWhite, 24);
  box->raycastTarget = false;
  p.callTextBox = box->gameObject;
  p.callSpeaker = Label(scene, p.callTextBox, "Speaker", Px(28, 20, 480, 40), "", 28,
                        TextAnchor::MiddleLeft, kRose);
  p.callSpeaker->bold = true;
  p.callSpeaker->richText = false;  // the heroine's name is the player's own text
  p.callDialouge = Label(scene, p.callTextBox, "Dialouge", Px(28, 70, 480, 180), "", kBodySize,
                         TextAnchor::UpperLeft);
  p.callDialouge->lineSpacing = 1.2f;
  // The spoken line can contain that same name, so it is shown literally too.
  p.callDialouge->richText = false;
  Label(scene, p.callTextBox, "Hint", Px(28, 252, 480, 32), "터치해서 계속", 22,
        TextAnchor::MiddleRight, WithAlpha(kPlum, 0.6f));
  p.callTextBox->SetActive(false);
}

// The four keys share one strip: refuse and answer span 64 to 264 and 320 to 520, and both hang-up
// keys lie at 142 to 442, across them. None is switched off here, so the manager has to show just
// the set that fits the call's stage. They are built after the touch buttons so that pressing a
// key does not count as a tap to go on.
void BuildCallButtons(Scene& scene, GameObject* callWindow, PhoneManager& p) {
  constexpr float kTop = 880, kHeight = 110;
  p.closeCall =
      TextButton(scene, callWindow, "CloseCall", OnScreen(64, kTop, 200, kHeight), "거절", true);
  p.closeCall->onClick.AddListener([&p] { p.OnClickCloseCallByReceiveButton(); });
  p.startCall =
      TextButton(scene, callWindow, "StartCall", OnScreen(320, kTop, 200, kHeight), "받기", true);
  // Replaces the colour TextButton gave, to set answering apart from refusing.
  p.startCall->gameObject->GetComponent<Image>()->color = kAnswer;
  p.startCall->onClick.AddListener([&p] { p.OnClickStartCallByReceiveButton(); });
  p.closeCallInCall = TextButton(scene, callWindow, "CloseCallInCall",
                                 OnScreen(142, kTop, 300, kHeight), "통화 종료", true);
  p.closeCallInCall->onClick.AddListener([&p] { p.OnClickCloseCallinCall(); });
  p.closeCallInCallByReceive = TextButton(scene, callWindow, "CloseCallInCallByReceive",
                                          OnScreen(142, kTop, 300, kHeight), "통화 종료", true);
  p.closeCallInCallByReceive->onClick.AddListener([&p] { p.OnClickCloseCallInCallByReceive(); });
}

// The call window covers the whole phone, its close key dimmed: while a call shows nothing else
// can be pressed.
void BuildCallWindow(Scene& scene, GameObject* window, PhoneManager& p) {
  // Stretched over the whole phone window rather than its screen, so that it also covers the close
  // key at the bottom of the frame.
  GameObject* w =
      Panel(scene, window, "CallWindow", RectTransform::Stretch(), WithAlpha(kPlum, 0.5f), 0)
          ->gameObject;
  p.callWindow = w;
  Image* screen = Panel(scene, w, "Screen", phone_view::Screen(), kCallScreen, 18);
  screen->raycastTarget = false;
  // The photo's mask uses the call screen's colour, not the rows' white, so its corners blend in.
  // Photo, name and state are children of the screen panel and use plain Px coordinates.
  p.callPhoto = phone_view::RoundPhoto(scene, screen->gameObject, "Photo", Px(162, 110, 260, 260),
                                       kCallScreen);
  p.callName = Label(scene, screen->gameObject, "Name", Px(0, 396, kScreenW, 64), "", 44);
  p.callName->bold = true;
  p.callState = Label(scene, screen->gameObject, "State", Px(0, 462, kScreenW, 44), "", 28,
                      TextAnchor::MiddleCenter, WithAlpha(kPlum, 0.7f));
  // Outgoing and incoming calls have separate touch buttons because each steps through its
  // dialogue with its own method. Both cover the same area, so the manager should show one at a
  // time.
  p.dispatchTouch = TouchButton(scene, w, "DispatchTouch");
  p.dispatchTouch->onClick.AddListener([&p] { p.OnClickProcessingDispatchCallDialouge(); });
  p.receiveTouch = TouchButton(scene, w, "ReceiveTouch");
  p.receiveTouch->onClick.AddListener([&p] { p.OnClickProcessingReceiveCallDialouge(); });
  BuildCallText(scene, w, p);
  BuildCallButtons(scene, w, p);
  w->SetActive(false);
}

// Both popups come from the shared builder; the manager keeps the popup object to open and close
// it, and the text label to fill in before showing it.
void BuildPopups(Scene& scene, GameObject* window, PhoneManager& p) {
  MessagePopup fortune = BuildMessagePopup(
      scene, window,
      {.name = "FortunePopup", .text = "", .height = 520, .width = 580, .title = "이번 주 운세"});
  fortune.closeButton->onClick.AddListener([&p] { p.CloseFortunePopup(); });
  p.fortunePopup = fortune.popup;
  p.fortuneText = fortune.text;
  MessagePopup cash = BuildMessagePopup(
      scene, window, {.name = "CashCallPopup", .text = "", .height = 420, .width = 580});
  cash.closeButton->onClick.AddListener([&p] { p.CloseCashCallPopup(); });
  p.cashCallPopup = cash.popup;
  p.cashCallText = cash.text;
}

}  // namespace

// Needs "Canvas" to exist in the scene already. The build order is the stacking order: the frame
// and home page first, then the close key, the pages, the call window over them and the popups on
// top. Every listener captures the manager by reference, so it must stay at the same address for
// as long as the buttons can be pressed.
void BuildPhoneView(Scene& scene, PhoneManager& p) {
  // The dim over the main screen takes the taps that miss the phone.
  GameObject* window =
      Panel(scene, scene.Find("Canvas"), "PhoneWindow", RectTransform::Stretch(), kDim, 0)
          ->gameObject;
  p.phoneWindow = window;
  Image* frame = Panel(scene, window, "Frame", Px(40, 22, 640, 1236), kWhite, 0);
  frame->sprite = "phone_frame";
  BuildHome(scene, window, p);
  // Sits on the frame below the screen, which ends at 1150, so the pages filling the screen leave
  // it reachable.
  TextButton(scene, window, "CloseButton", Px(260, 1172, 200, 64), "닫기", false, kSmallSize)
      ->onClick.AddListener([&p] { p.ClosePhoneWindow(); });
  BuildContactWindow(scene, window, p);
  BuildPhoneFeedView(scene, window, p);
  BuildCallWindow(scene, window, p);
  BuildPopups(scene, window, p);
  // Hiding the root last hides the whole tree at once, home page included, while the pointers
  // given to the manager stay valid.
  window->SetActive(false);
}
