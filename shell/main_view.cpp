// The main window: the room, the heroine, her name and the calendar, the menu, the start tips,
// and the sickness and rent popups.
#include <functional>

#include <fmt/format.h>

#include "items/item_codes.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "shell/shell_views.h"
#include "shell/tutorial_magager.h"
#include "story/event_script.h"
#include "ui/character_portrait.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

// Builds the widgets of the main screen and stores those that change later in the public fields of
// MainManger and TutorialMagager; taps come back as calls on these two objects. BuildMainView sets
// the order: sprite lists first, then the screen from back to front with tips and popups last, and
// the window is left hidden. BuildScheduleTutorialView stands apart and hangs the planner's tips
// on a window its caller passes in. The click handlers hold references to the managers, and the
// portrait holds a pointer to m.figureSprites, so both managers must outlive these widgets and
// stay at the same address.
constexpr const char* kWelcomeTip =
    "플로리스트를 꿈꾸는 4년이 시작됐어요!\n화면을 터치하면 다음 안내로 넘어가요.";
// The colour tags are rich text, so the label that shows this must keep richText on.
constexpr const char* kScheduleTip = "여기에서 한 주의 <color=#FF93A6>스케줄</color>을 짜요!";
constexpr const char* kDayTip = "<color=#FFB165>평일</color> 칸부터 차례로 채워 보세요.";
// The text spells out the hospital's price, 100,000 gold, so a change of that price has to be made
// here as well.
constexpr const char* kOverCostText = "병원비(10만 골드)가 부족해서\n오늘은 집에서 쉬기로 했어요.";
constexpr const char* kDebtWarning = "월세를 내면 적자가 돼요. 주의해 주세요!";

// Numbers run upward from the given start, padded to two digits: prefix "a", from 1, count 3 gives
// a_01, a_02, a_03. A count of 0 gives an empty list, and from 100 on the number simply grows to
// three digits.
std::vector<std::string> Numbered(std::string_view prefix, int from, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}_{:02}", prefix, from + i));
  return names;
}

// One picture per face and sub-face number of each speaker of the event scripts; outfits for the
// wearers: the heroine and characters 0 and 1 change clothes, the others wear one.
FigureSprites FigureOf(const event_script::Speaker& speaker) {
  // Faces and blushes are pushed in number order from 0, so a face number is also its index in the
  // list. A count of 0 leaves that list empty.
  FigureSprites f;
  f.body = event_script::BodySprite(speaker);
  for (int n = 0; n < event_script::FaceCount(speaker); ++n) {
    f.faces.push_back(event_script::FaceSprite(speaker, n));
  }
  for (int n = 0; n < event_script::SubFaceCount(speaker); ++n) {
    f.blushes.push_back(event_script::SubFaceSprite(speaker, n));
  }
  // Two limits decide the wardrobe. At or above MainManger::kWearerCount a figure keeps clothes
  // and hairs empty; below it but not below ItemCodes::kWearerCount it gets one sprite of each,
  // ending in _01; below both it gets kOutfitsPerWearer of each. Clothes and hair use the same
  // count, so one outfit number fits both lists.
  if (speaker.figure < MainManger::kWearerCount) {
    const int outfits = speaker.figure < ItemCodes::kWearerCount ? ItemCodes::kOutfitsPerWearer : 1;
    f.clothes = Numbered(fmt::format("clothSprite_{}", speaker.spriteTag), 1, outfits);
    f.hairs = Numbered(fmt::format("hairSprite_{}", speaker.spriteTag), 1, outfits);
  }
  return f;
}

// Figures are appended in the order of event_script::Speakers(), so a second call on the same
// manager would double the list, while roomSprites is simply replaced. BuildOpeningView draws its
// window picture from roomSprites, so this has to run before it.
void FillSpriteLists(MainManger& m) {
  for (const event_script::Speaker& speaker : event_script::Speakers()) {
    m.figureSprites.push_back(FigureOf(speaker));
  }
  m.roomSprites = DefaultRoomSprites();
}

// The room and the heroine share one scrolled content node and so move together sideways. The room
// is added first, which puts her in front of it.
void BuildRoomAndHeroine(Scene& scene, GameObject* window, MainManger& m) {
  constexpr float kRoomTop = 0.13f;
  GameObject* room =
      Node(scene, window, "MyRoom", Area(0, kRoomTop, 1, kRoomTop + kMainRoomHeight));
  room->AddComponent<Image>()->color = kCream;
  ScrollRect* scroll = room->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* content = Node(scene, room, "Content", Area(0, 0, 1, 1));
  scroll->content = content;
  m.myRoomScrollRect = scroll;
  m.mainRoom = BuildRoomView(scene, content, "Room");
  m.mainCharacterImage =
      BuildCharacterPortrait(scene, content, "Heroine", Area(0.3f, 0.3f, 0.7f, 1));
  // The portrait gets the address of the list, not a copy, so sprites added to m.figureSprites
  // later are seen too.
  m.mainCharacterImage->sprites = &m.figureSprites;
}

void BuildTopBar(Scene& scene, GameObject* window, MainManger& m) {
  Image* card = Panel(scene, window, "NameCard", RectTransform::Box({0, 0}, {24, 24}, {300, 130}),
                      kWhite, kRadius);
  // The card is mere backing for text; with raycastTarget off it does not catch taps.
  card->raycastTarget = false;
  m.playerNameText =
      Label(scene, card->gameObject, "PlayerName", RectTransform::Box({0, 0}, {24, 14}, {260, 44}),
            "", kBodySize, TextAnchor::MiddleLeft);
  m.playerNameText->bold = true;
  m.playerNameText->richText = false;  // the player's own text, never markup
  m.calendarText =
      Label(scene, card->gameObject, "Calendar", RectTransform::Box({0, 0}, {24, 60}, {260, 64}),
            "", kSmallSize, TextAnchor::UpperLeft);
  m.optionButton_Main =
      TextButton(scene, window, "OptionButton", RectTransform::Box({1, 0}, {-24, 24}, {96, 96}),
                 "설정", false, kSmallSize);
}

// The lower part of the screen is stacked from the bottom edge: the questionnaire button takes 24
// to 84, the row of five 116 to 216, the schedule button 250 to 360. The start tips are placed
// above that, so a taller schedule button means moving them too.
void BuildMenu(Scene& scene, GameObject* window, MainManger& m) {
  TextButton(scene, window, "ScheduleButton", RectTransform::Box({0.5f, 1}, {0, -250}, {640, 110}),
             "스케줄 짜기", true, 36)
      ->onClick.AddListener([&m] { m.ScheduleWriteCondition(); });
  struct Entry {
    const char* name;
    const char* text;
  };
  constexpr std::array<Entry, 5> kMenu{{{"ResumeButton", "이력서"},
                                        {"StatusButton", "상태"},
                                        {"ShopButton", "상점"},
                                        {"InvenButton", "가방"},
                                        {"PhoneButton", "휴대폰"}}};
  // A step of 130 with a width of 120 leaves gaps of 10: the buttons start at 40, 170, 300, 430
  // and 560, and the last one ends at 680. A sixth would run from 690 to 810.
  for (size_t i = 0; i < kMenu.size(); ++i) {
    TextButton(scene, window, kMenu[i].name,
               RectTransform::Box({0, 1}, {40 + 130.0f * i, -116}, {120, 100}), kMenu[i].text,
               false, 26);
  }
  TextButton(scene, window, "QuestionnaireButton",
             RectTransform::Box({1, 1}, {-24, -24}, {200, 60}), "설문 참여", false, 22)
      ->onClick.AddListener([&m] { m.OnClickQuestionnaireButton(); });
}

// Returns the bubble's object, for showing and hiding, and hands its label out through the
// pointer, for the text; label must not be null. The bubble ignores taps so that they reach the
// dim layer behind it, whose button steps the tips.
GameObject* TipBubble(Scene& scene, GameObject* parent, const char* name, RectTransform rect,
                      Text** label) {
  Image* bubble = Panel(scene, parent, name, rect, kWhite, kRadius);
  bubble->raycastTarget = false;
  *label = Label(scene, bubble->gameObject, "Tip", RectTransform::Stretch(28, 20, 28, 20), "", 26);
  (*label)->lineSpacing = 1.2f;
  return bubble->gameObject;
}

// The dim layer covers the whole window and is itself the button, so a tap anywhere on it calls
// SetMainTutorail. It has two parts, the welcome bubble and the panel with the two menu tips,
// which are shown and hidden separately.
void BuildTutorial(Scene& scene, GameObject* window, TutorialMagager& t) {
  Image* dim = Panel(scene, window, "MainTutorial", RectTransform::Stretch(), kDim, 0);
  t.mainTutoralObject = dim->gameObject;
  t.mainClickImage = dim->gameObject->AddComponent<Button>();
  t.mainClickImage->onClick.AddListener([&t] { t.SetMainTutorail(); });
  Text* welcome = nullptr;
  t.startTutorialPanel =
      TipBubble(scene, dim->gameObject, "StartTutorialPanel",
                RectTransform::Box({0.5f, 0.5f}, {0, -80}, {620, 220}), &welcome);
  welcome->text = kWelcomeTip;
  t.mainTutroialPanel = Node(scene, dim->gameObject, "MainTutorialPanel", RectTransform::Stretch());
  // The tips stack above the schedule button, the second just over it, so that both read
  // once the second shows.
  t.resumeObj = TipBubble(scene, t.mainTutroialPanel, "ResumeTip",
                          RectTransform::Box({0.5f, 1}, {0, -500}, {640, 230}), &t.resumtTutorial);
  t.scheduleObj =
      TipBubble(scene, t.mainTutroialPanel, "ScheduleTip",
                RectTransform::Box({0.5f, 1}, {0, -370}, {640, 110}), &t.scheduleTutorial);
  t.scheduleTutorial->text = kScheduleTip;
  // The resume tip is not hidden on its own, so it appears as soon as its panel does, while the
  // schedule tip waits for its own SetActive. The dim layer is hidden last and covers them all.
  t.scheduleObj->SetActive(false);
  t.mainTutroialPanel->SetActive(false);
  t.startTutorialPanel->SetActive(false);
  dim->gameObject->SetActive(false);
}

// The sick week's choice: rest at home (no) or go to hospital (yes).
void BuildSickPopups(Scene& scene, GameObject* window, MainManger& m) {
  // The first caption belongs to noButton and the second to yesButton; swapping the captions
  // without the handlers would send the player to the wrong choice.
  const QuestionPopup sick =
      BuildQuestionPopup(scene, window, {.name = "SickWarningPopup", .height = 460, .width = 640},
                         "집에서 쉬기", "병원 가기");
  m.sickWarningPopup = sick.popup;
  sick.text->lineSpacing = 1.3f;
  sick.noButton->onClick.AddListener([&m] { m.SelectSickSchedule(false); });
  sick.yesButton->onClick.AddListener([&m] { m.SelectSickSchedule(true); });
  // This popup needs no handler from here, so its object is all that is kept.
  m.sickOverCostPopup =
      BuildClosingMessage(scene, window,
                          {.name = "SickOverCostPopup", .text = kOverCostText, .height = 380})
          .popup;
}

// One rent choice: a card with its marking fill and two labels (amount, effect).
Button* RentCard(Scene& scene, GameObject* panel, const char* name, float x, int rent,
                 MainManger& m) {
  Image* card =
      Panel(scene, panel, name, RectTransform::Box({0, 0}, {x, 190}, {176, 190}), kWhite, 24);
  Button* button = card->gameObject->AddComponent<Button>();
  // The rent is captured by value because the parameter is gone by the time the card is tapped.
  button->onClick.AddListener([&m, rent] { m.SelectMonthlRent(rent); });
  // The mark is created before the labels so that it lies over the white card but under the text.
  // It starts disabled, and it lets taps through to the card's button.
  Image* mark = Panel(scene, card->gameObject, "Mark", RectTransform::Stretch(), kBlush, 24);
  mark->raycastTarget = false;
  mark->enabled = false;
  Label(scene, card->gameObject, "Amount", Area(0, 0.12f, 1, 0.5f), "", kBodySize)->bold = true;
  Label(scene, card->gameObject, "Effect", Area(0, 0.5f, 1, 0.88f), "", kSmallSize);
  return button;
}

// Builds a caption on the left and a figure on the right, and returns the figure. The caption's
// object takes the row's name plus "Caption", as in CurrentMoneyCaption. Pass captionLabel when
// the caption must change later; with null it stays fixed.
Text* MoneyRow(Scene& scene, GameObject* panel, const char* name, const char* caption, float y,
               Text** captionLabel = nullptr) {
  Text* left = Label(scene, panel, fmt::format("{}Caption", name),
                     RectTransform::Box({0, 0}, {60, y}, {260, 50}), caption, kBodySize,
                     TextAnchor::MiddleLeft);
  if (captionLabel != nullptr) *captionLabel = left;
  return Label(scene, panel, name, RectTransform::Box({1, 0}, {-60, y}, {300, 50}), "", kBodySize,
               TextAnchor::MiddleRight);
}

void BuildRentPopups(Scene& scene, GameObject* window, MainManger& m) {
  // The panel is 640 by 860, laid out from the top: cards from 190 to 380, money rows from 420,
  // divider at 545, result at 565, warning from 635 to 679. The two buttons rise from the bottom
  // edge and start at 720.
  m.monthlyRentSelectPopup = Popup(scene, window, "MonthlyRentSelectPopup",
                                   RectTransform::Box({0.5f, 0.5f}, {0, 0}, {640, 860}));
  GameObject* panel = PanelOf(m.monthlyRentSelectPopup);
  m.monthlyRentTimeText = Label(scene, panel, "TimeText",
                                RectTransform::Box({0.5f, 0}, {0, 40}, {560, 60}), "", kTitleSize);
  m.monthlyRentTimeText->bold = true;
  m.SelectMonthlyRentText =
      Label(scene, panel, "SelectText", RectTransform::Box({0.5f, 0}, {0, 110}, {580, 50}), "", 26);
  // From left to right the cards pass 15, 30 and 50 to SelectMonthlRent. Each is 176 wide, so they
  // span 40 to 216, 232 to 408 and 424 to 600, which leaves the same margin of 40 on both sides.
  m.rent30 = RentCard(scene, panel, "Rent15", 40, 15, m);
  m.rent50 = RentCard(scene, panel, "Rent30", 232, 30, m);
  m.rent70 = RentCard(scene, panel, "Rent50", 424, 50, m);
  m.currentMoney = MoneyRow(scene, panel, "CurrentMoney", "소지금", 420);
  m.SelectMoney = MoneyRow(scene, panel, "SelectMoney", "월세", 480);
  Panel(scene, panel, "Divider", RectTransform::Box({0.5f, 0}, {0, 545}, {520, 3}), kBlush, 0)
      ->raycastTarget = false;
  Text* tag = nullptr;
  // This row starts without a caption and its caption label is kept, unlike the two rows above,
  // whose captions are set here for good.
  m.resultMoney = MoneyRow(scene, panel, "ResultMoney", "", 565, &tag);
  m.resultMoneyTag = tag;
  Text* warning =
      Label(scene, panel, "LossWarning", RectTransform::Box({0.5f, 0}, {0, 635}, {580, 44}),
            kDebtWarning, kSmallSize, TextAnchor::MiddleCenter, Color::Rgb(0xf22323));
  // The object is kept rather than its Text, since the wording is fixed and just its visibility is
  // left to change.
  m.rossWarningText = warning->gameObject;
  TextButton(scene, panel, "InformationButton", RectTransform::Box({0, 1}, {40, -40}, {240, 100}),
             "월세 안내", false)
      ->onClick.AddListener([&m] { m.OpenMonthlyRentInformationPopup(); });
  TextButton(scene, panel, "ConfirmButton", RectTransform::Box({1, 1}, {-40, -40}, {300, 100}),
             "지불하기", true)
      ->onClick.AddListener([&m] { m.ConfirmMonthlyRent(); });

  // The result's close button has to call the manager, so it is a plain message popup with a
  // handler added here. The information popup below needs no such call and uses the self-closing
  // kind.
  const MessagePopup result =
      BuildMessagePopup(scene, window, {.name = "MonthlyRentResultPopup", .height = 360});
  m.monthlyRentResultPopup = result.popup;
  m.monthlyRentResultText = result.text;
  result.closeButton->onClick.AddListener([&m] { m.CloseMonthlyRetnPopup(); });
  m.monthlyRentInformationPopup =
      BuildClosingMessage(scene, window, {.name = "MonthlyRentInformationPopup", .height = 620})
          .popup;
}

}  // namespace

// The order of calls is the drawing order, so a new part of the screen belongs before
// BuildTutorial and a new popup after it. BuildOptionView finds this window by the path
// Canvas/MainWindow, so the name must stay and this must run first.
void BuildMainView(Scene& scene, MainManger& m, TutorialMagager& t) {
  FillSpriteLists(m);
  GameObject* window =
      Panel(scene, scene.Find("Canvas"), "MainWindow", RectTransform::Stretch(), kCream, 0)
          ->gameObject;
  m.mainWindow = window;
  BuildRoomAndHeroine(scene, window, m);
  BuildTopBar(scene, window, m);
  BuildMoneyButtons(scene, window);
  BuildMenu(scene, window, m);
  BuildTutorial(scene, window, t);
  BuildSickPopups(scene, window, m);
  BuildRentPopups(scene, window, m);
  window->SetActive(false);
}

// Part of the main screen, drawn before its tips and popups, so their dim covers the pills too.
void BuildMoneyButtons(Scene& scene, GameObject* window) {
  struct Entry {
    const char* name;
    const char* unit;
    float y;
  };
  for (const Entry& e : {Entry{"MoneyButton", "골드", 24}, Entry{"CashButton", "플로르", 80}}) {
    // The option button takes the outer 120 of the right edge, so an offset of 136 leaves a gap of
    // 16. The pills are 50 high at 24 and 80, which puts 6 between them.
    Button* b = TextButton(scene, window, e.name,
                           RectTransform::Box({1, 0}, {-136, e.y}, {250, 50}), "0", false, 26);
    // The amount is aligned right so that it grows leftward, toward the unit fixed at the left
    // end.
    b->gameObject->Find("Text")->GetComponent<Text>()->alignment = TextAnchor::MiddleRight;
    Label(scene, b->gameObject, "Unit", RectTransform::Box({0, 0.5f}, {16, 0}, {72, 40}), e.unit,
          kSmallSize, TextAnchor::MiddleLeft, kRose)
        ->bold = true;
    // Both pills start hidden, so showing the main window alone does not bring them up.
    b->gameObject->SetActive(false);
  }
}

// The planner's tips: a hidden layer over the planner, stepped through by taps on it.
void BuildScheduleTutorialView(Scene& scene, GameObject* window, TutorialMagager& t) {
  // The layer is added to a window that already exists, so call this after the planner's own
  // widgets are built, or those would be drawn over the tips.
  Image* dim = Panel(scene, window, "ScheduleTutorial", RectTransform::Stretch(), kDim, 0);
  t.scheTutoralObject = dim->gameObject;
  t.scheClickImage = dim->gameObject->AddComponent<Button>();
  t.scheClickImage->onClick.AddListener([&t] { t.SetScheduleTutorial(); });
  t.scheTutroialPanel =
      Node(scene, dim->gameObject, "ScheduleTutorialPanel", RectTransform::Stretch());
  t.inputObj = TipBubble(scene, t.scheTutroialPanel, "InputTip",
                         RectTransform::Box({0.5f, 0.5f}, {0, 200}, {640, 160}), &t.inputTutroial);
  t.dayObj = TipBubble(scene, t.scheTutroialPanel, "DayTip",
                       RectTransform::Box({0.5f, 0.5f}, {0, -200}, {640, 110}), &t.dayTutroial);
  t.dayTutroial->text = kDayTip;
  t.scheStartObj =
      TipBubble(scene, t.scheTutroialPanel, "StartTip",
                RectTransform::Box({0.5f, 1}, {0, -200}, {640, 130}), &t.startTutroial);
  // The input tip and its panel stay active, so showing the dim layer brings up that tip at once;
  // the day and start tips each need their own SetActive.
  t.dayObj->SetActive(false);
  t.scheStartObj->SetActive(false);
  dim->gameObject->SetActive(false);
}
