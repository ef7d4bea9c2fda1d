// The album's windows over the title: the main album (the main endings and the six characters),
// a character's profile, memory page and replay list, each a full page over the one before, and
// the picture viewer over them all.
#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/album_manager.h"
#include "shell/shell_views.h"
#include "story/event_script.h"
#include "ui/character_portrait.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

constexpr float kWidth = kCanvasWidth - 2 * kMargin;
// Entry i captions picture i of page 0 and the count of main-ending entry 2 + i, so 만능 엔딩 (i = 1)
// belongs to ending_illust_4 and EventIllust[3]. Reorder all of them together.
constexpr std::array<const char*, AlbumManager::kMainEndingPictures> kMainEndingNames{
    "부자 엔딩", "만능 엔딩", "사장 엔딩"};
// The position is the character number that the icons, profile texts and replay marks are also
// indexed by. A list shorter than kCharacterCount would still compile and leave null names at its
// end.
constexpr std::array<const char*, AlbumManager::kCharacterCount> kCharacterNames{
    "재현", "서준", "도윤", "하민", "진원", "가은"};
constexpr std::array<const char*, AlbumManager::kEndingPictures> kEndingPictureNames{"굿 엔딩",
                                                                                     "해피 엔딩"};
// The profile's left column, beside the character's six lines.
constexpr const char* kProfileKeys = "이름\n나이\n생일\n키\n소속\n직업";

// The pictures are of the screen's shape, 9:16.
constexpr float kPictureAspect = 16.0f / 9.0f;
constexpr float kReplayRowHeight = 84;
constexpr float kReplayRowGap = 12;
constexpr float kListTop = 214;
// 214 + 1026 ends the list at 1240, level with the foot of the profile's information card (860 +
// 380).
constexpr float kListHeight = 1026;

// The album's pictures: the main endings are the ending window's own; a character's page holds
// the pictures of his illustration lines (가은 has none).
void SetAlbumPictures(AlbumManager& m) {
  m.illustSpriteList[0] = {"ending_illust_3", "ending_illust_4", "ending_illust_5"};
  // Page 0 holds the main endings, so character c has page c + 1. The order of kIllustrations
  // matters: the memory page reads the episodes from index 0 and the endings from kEpisodePictures
  // on.
  for (int c = 0; c < event_script::kCharactersWithScripts; ++c) {
    std::vector<std::string>& pictures = m.illustSpriteList[static_cast<size_t>(c) + 1];
    for (std::string_view name : event_script::kIllustrations) {
      // This appends, so a second run over the same manager would list every picture twice.
      pictures.push_back(event_script::IllustrationSprite(c, name));
    }
  }
  // The characters' figures follow the heroine's in character order: character 0 gets
  // kHeroineFigure + 1, character 5 gets kHeroineFigure + 6.
  for (int c = 0; c < AlbumManager::kCharacterCount; ++c) {
    m.characterFigure[static_cast<size_t>(c)] = event_script::kHeroineFigure + 1 + c;
  }
  m.albumRockSprite = "album_lock";
  m.noticeSprite = {"album_mark"};
  // The main album and the profile tabs take their icons from here once, while they are built, so
  // this has to be filled before either of them.
  m.characterIconImage = {"profilePhoto_JH", "profilePhoto_SJ", "profilePhoto_DY",
                          "profilePhoto_HM", "profilePhoto_JW", "profilePhoto_GE"};
}

// A full page with its title and its way back (top right).
struct Page {
  GameObject* window;
  Button* back;
};

// The page comes back hidden and its back button does nothing yet: the caller adds the listener,
// because the main album closes more than its own window.
Page BuildPage(Scene& scene, GameObject* parent, std::string_view name, std::string_view title,
               std::string_view backLabel) {
  GameObject* window = Panel(scene, parent, name, RectTransform::Stretch(), kCream, 0)->gameObject;
  Label(scene, window, "Title", Px(kMargin, 24, 440, 64), title, kTitleSize, TextAnchor::MiddleLeft)
      ->bold = true;
  Button* back = TextButton(scene, window, "CloseButton",
                            Px(kCanvasWidth - kMargin - 120, 24, 120, 64), backLabel, false);
  Panel(scene, window, "Rule", Px(kMargin, 100, kWidth, 4), kBlush, 2)->raycastTarget = false;
  // The album's Init functions show the page when it is opened, and fill in what depends on
  // progress or on the chosen character.
  window->SetActive(false);
  return {window, back};
}

Text* SectionLabel(Scene& scene, GameObject* parent, std::string_view name, float y,
                   std::string_view text) {
  Text* label = Label(scene, parent, name, Px(kMargin, y, kWidth, 44), text, kBodySize,
                      TextAnchor::MiddleLeft, kRose);
  label->bold = true;
  return label;
}

// A picture card: the picture (with its own button, pressed to look closer) over its caption.
// `extra`: room left under the caption.
Image* PictureCard(Scene& scene, GameObject* parent, std::string_view name, Vec2 at, float width,
                   std::string_view caption, AlbumManager& m, float extra = 0) {
  // A width of 184 gives a height of about 327, and 150 gives about 267.
  const float pictureHeight = width * kPictureAspect;
  // The 16 is an 8 margin on each side. The 54 holds the 8 above the picture and the caption,
  // which starts 12 below pictureHeight and is 38 tall, with 4 to spare. Memory() repeats both
  // numbers for its layout.
  Image* card = Panel(scene, parent, name, Px(at.x, at.y, width + 16, pictureHeight + 54 + extra),
                      kWhite, 20);
  card->raycastTarget = false;
  Image* picture =
      Panel(scene, card->gameObject, "Picture", Px(8, 8, width, pictureHeight), kWhite, 12);
  picture->preserveAspect = true;
  // The button sits on the picture's own object because ShowPicture looks for it there to disable
  // a locked picture. The sprite is read at the tap, so the viewer shows whatever ShowPicture set
  // last.
  picture->gameObject->AddComponent<Button>()->onClick.AddListener(
      [&m, picture] { m.ReviewIllust(picture); });
  Label(scene, card->gameObject, "Caption", Px(0, pictureHeight + 12, width + 16, 38), caption,
        kSmallSize);
  // Callers get the picture, not the card; the card is the picture's parent, which is how
  // MainAlbum hangs the count on it.
  return picture;
}

// A character's icon beside his or her name, heading the memory page and the replay list.
Image* CharacterHeading(Scene& scene, GameObject* page, Text** name) {
  // A radius of 40 on an 80 square makes the icon round. Icon and name stay empty here, since they
  // depend on the current character and are set each time the page opens.
  Image* icon = Panel(scene, page, "CharacterImage", Px(kMargin, 118, 80, 80), kWhite, 40);
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  *name = Label(scene, page, "CharacterName", Px(kMargin + 100, 118, 400, 80), "", kBodySize,
                TextAnchor::MiddleLeft);
  (*name)->bold = true;
  return icon;
}

void MainAlbum(Scene& scene, GameObject* title, AlbumManager& m) {
  const Page page = BuildPage(scene, title, "AlbumWindow", "앨범", "닫기");
  m.albumWindow = page.window;
  m.closeButton_Album = page.back;
  // Hiding albumWindow alone would leave the pages and the viewer under it marked active, and they
  // would show again with the next opening. CloseAlbumFunc turns each of them off.
  m.closeButton_Album->onClick.AddListener([&m] { m.CloseAlbumFunc(); });
  SectionLabel(scene, page.window, "EndingsLabel", 124, "엔딩 앨범");
  constexpr float kCardWidth = 184;
  for (int i = 0; i < AlbumManager::kMainEndingPictures; ++i) {
    // The step is card width (184 + 16) plus a gap of 20, so the cards start 0, 220 and 440 from
    // the margin.
    const float x = kMargin + static_cast<float>(i) * (kCardWidth + 16 + 20);
    Image* picture = PictureCard(scene, page.window, fmt::format("Ending{}", i), {x, 178},
                                 kCardWidth, kMainEndingNames[static_cast<size_t>(i)], m, 30);
    m.main_EndingCg[static_cast<size_t>(i)] = picture;
    // The count goes on the card, in the 30 of extra room asked for above. Its text is written by
    // InitMainAlbumWindow, so it follows the album at each opening.
    m.main_EndingCount[static_cast<size_t>(i)] =
        Label(scene, picture->gameObject->parent(), "Count",
              Px(0, kCardWidth * kPictureAspect + 48, kCardWidth + 16, 30), "", 22,
              TextAnchor::MiddleCenter, kRose);
  }
  SectionLabel(scene, page.window, "CharactersLabel", 636, "캐릭터 앨범");
  constexpr float kBoxWidth = 200;
  constexpr float kBoxHeight = 250;
  for (int c = 0; c < AlbumManager::kCharacterCount; ++c) {
    // Three to a row: character 4 is in column 1 of row 1, 220 right of the margin and at y = 692
    // + 274 = 966.
    const float x = kMargin + static_cast<float>(c % 3) * (kBoxWidth + 20);
    const float y = 692 + static_cast<float>(c / 3) * (kBoxHeight + 24);
    Image* box = Panel(scene, page.window, fmt::format("Character{}", c),
                       Px(x, y, kBoxWidth, kBoxHeight), kWhite, 24);
    // The number is captured by value, since c changes with the loop and is gone when the tap
    // comes.
    box->gameObject->AddComponent<Button>()->onClick.AddListener(
        [&m, c] { m.InitCharacterProfileWindow(c); });
    Image* icon = Panel(scene, box->gameObject, "Icon", Px(24, 20, 152, 152), kWhite, 76);
    icon->sprite = m.characterIconImage[static_cast<size_t>(c)];
    icon->preserveAspect = true;
    // The icon lets taps through, so that the whole box acts as one button.
    icon->raycastTarget = false;
    Label(scene, box->gameObject, "Name", Px(0, 184, kBoxWidth, 48),
          kCharacterNames[static_cast<size_t>(c)], kBodySize)
        ->bold = true;
  }
}

void ProfileTabs(Scene& scene, GameObject* window, AlbumManager& m) {
  constexpr float kTab = 96;
  // Six tabs have five gaps between them, which puts the last tab's edge on the right margin. The
  // 5 is kCharacterCount - 1 written out and has to change with it.
  const float gap = (kWidth - AlbumManager::kCharacterCount * kTab) / 5;
  for (int c = 0; c < AlbumManager::kCharacterCount; ++c) {
    Image* tab = Panel(scene, window, fmt::format("CharacterButton{}", c),
                       Px(kMargin + static_cast<float>(c) * (kTab + gap), 118, kTab, kTab), kWhite,
                       kTab / 2);
    tab->sprite = m.characterIconImage[static_cast<size_t>(c)];
    tab->preserveAspect = true;
    // A tab calls the same function that opens the page, so switching character refreshes the open
    // profile in place and moves currentCharacterNum, which the memory page and the replay list go
    // by.
    tab->gameObject->AddComponent<Button>()->onClick.AddListener(
        [&m, c] { m.InitCharacterProfileWindow(c); });
    // Kept so that InitCharacterProfileWindow can dim the tabs of the other characters to half
    // alpha.
    m.profile_CharacterButton[static_cast<size_t>(c)] = tab;
  }
}

void Profile(Scene& scene, GameObject* album, AlbumManager& m) {
  const Page page = BuildPage(scene, album, "CharacterProfileWindow", "프로필", "뒤로");
  m.characterProfileWindow = page.window;
  // Only this page is hidden; the album window is its parent and stays active, so the main album
  // shows again.
  page.back->onClick.AddListener([&m] { m.characterProfileWindow->SetActive(false); });
  ProfileTabs(scene, page.window, m);
  Panel(scene, page.window, "Stage", Px(kMargin, 240, 260, 590), kBlush, 130)->raycastTarget =
      false;
  // Built after the stage so that it is drawn over it. It reaches a little past the stage, from
  // 236 to 836 against 240 to 830.
  m.profile_CharacterImage =
      BuildCharacterPortrait(scene, page.window, "CharacterImage", Px(20, 236, 300, 600));

  Image* card = Panel(scene, page.window, "ProfileCard", Px(320, 240, 360, 280), kWhite, 24);
  card->raycastTarget = false;
  Label(scene, card->gameObject, "Keys", Px(20, 20, 84, 280), kProfileKeys, kSmallSize,
        TextAnchor::UpperLeft, kRose)
      ->lineSpacing = 1.4f;
  // The values share the keys' top, font size and line spacing, which is what keeps each of the
  // six lines beside its key. Change them in both labels or in neither.
  m.profile_CharacterProfile = Label(scene, card->gameObject, "CharacterProfile",
                                     Px(104, 20, 246, 280), "", kSmallSize, TextAnchor::UpperLeft);
  m.profile_CharacterProfile->lineSpacing = 1.4f;
  // A wrapped value would push the lines below it away from their keys.
  m.profile_CharacterProfile->wrap = false;

  // The memory page and the replay list take no character: they use currentCharacterNum, which
  // opening this profile has set.
  TextButton(scene, page.window, "MemoryButton", Px(320, 584, 360, 96), "추억 앨범", true)
      ->onClick.AddListener([&m] { m.InitMemoryAlbumWindow(); });
  TextButton(scene, page.window, "ReplayButton", Px(320, 698, 360, 96), "이벤트 다시 보기", false)
      ->onClick.AddListener([&m] { m.InitEventReplayWindow(); });
#ifndef NDEBUG
  // Developer buttons: the character's every event, or every choice, as if seen.
  TextButton(scene, page.window, "CheatEventButton", Px(320, 806, 174, 40), "개발: 이벤트", false,
             22)
      ->onClick.AddListener([&m] { m.CheatEventActive(m.currentCharacterNum); });
  // Fills the choices of all the character's replay events with 1 and saves. The event button
  // beside it does this too, after marking the events seen. An already built list shows the change
  // when it is next opened.
  TextButton(scene, page.window, "CheatChoiceButton", Px(506, 806, 174, 40), "개발: 선택지", false,
             22)
      ->onClick.AddListener([&m] { m.CheatEventChoiceActive(m.currentCharacterNum); });
#endif

  Image* bubble =
      Panel(scene, page.window, "InformationCard", Px(kMargin, 860, kWidth, 380), kWhite, kRadius);
  bubble->raycastTarget = false;
  m.profile_CharacterInformation =
      Label(scene, bubble->gameObject, "CharacterInformation", Px(36, 28, kWidth - 72, 324), "", 28,
            TextAnchor::UpperLeft);
  m.profile_CharacterInformation->lineSpacing = 1.2f;
}

void Memory(Scene& scene, GameObject* album, AlbumManager& m) {
  const Page page = BuildPage(scene, album, "MemoryAlbumWindow", "추억 앨범", "뒤로");
  m.memoryAlbumWindow = page.window;
  page.back->onClick.AddListener([&m] { m.memoryAlbumWindow->SetActive(false); });
  m.memory_selectCharacterImage = CharacterHeading(scene, page.window, &m.memoryCharacterName);
  constexpr float kPicture = 150;
  // PictureCard adds the same 16 to the picture's width.
  constexpr float kCard = kPicture + 16;
  constexpr float kGap = 24;
  // Three episodes, then two, then the two endings, each row centred.
  auto rowX = [](int inRow, int count) {
    // A row of three is 3 * 166 + 2 * 24 = 546 wide and a row of two is 356; half of what the
    // canvas has left goes before the first card.
    const float row = static_cast<float>(count) * kCard + static_cast<float>(count - 1) * kGap;
    return (kCanvasWidth - row) / 2 + static_cast<float>(inRow) * (kCard + kGap);
  };
  // About 321 with PictureCard's 54 and no extra, so with the gap of 14 the rows start at 214,
  // about 549 and about 883.
  const float cardHeight = kPicture * kPictureAspect + 54;
  for (int k = 0; k < AlbumManager::kEpisodePictures; ++k) {
    const int row = k / 3;
    // The second row is centred as a row of two, which fits five episodes. More of them would need
    // another count here and a lower endingsTop.
    const float x = rowX(k % 3, row == 0 ? 3 : 2);
    m.memory_EpisodeCG[static_cast<size_t>(k)] =
        PictureCard(scene, page.window, fmt::format("Episode{}", k),
                    {x, 214 + static_cast<float>(row) * (cardHeight + 14)}, kPicture,
                    fmt::format("에피소드 {}", k + 1), m);
  }
  const float endingsTop = 214 + 2 * (cardHeight + 14);
  for (int k = 0; k < AlbumManager::kEndingPictures; ++k) {
    // Ending k shows picture kEpisodePictures + k of the character's page, though its seen flag is
    // EndingIllust[k].
    m.memory_EndingCG[static_cast<size_t>(k)] =
        PictureCard(scene, page.window, fmt::format("Ending{}", k), {rowX(k, 2), endingsTop},
                    kPicture, kEndingPictureNames[static_cast<size_t>(k)], m);
  }
}

void Replay(Scene& scene, GameObject* album, AlbumManager& m) {
  const Page page = BuildPage(scene, album, "EventReplayWindow", "이벤트 다시 보기", "뒤로");
  m.eventReplayWindow = page.window;
  page.back->onClick.AddListener([&m] { m.eventReplayWindow->SetActive(false); });
  m.replay_selectCharacterImage = CharacterHeading(scene, page.window, &m.replayCharacterName);

  // The 44 leaves room at the right for the 24 wide bar and a gap of 20 before it.
  constexpr float kListWidth = kWidth - 44;
  Image* viewport =
      Panel(scene, page.window, "List", Px(kMargin, kListTop, kListWidth, kListHeight),
            WithAlpha(kWhite, 0.55f), 20);
  auto* view = viewport->gameObject->AddComponent<ScrollRect>();
  m.replayList = view;
  constexpr float kRowWidth = kListWidth - 40;
  constexpr float kStride = kReplayRowHeight + kReplayRowGap;
  // One gap above the first row and one after each row: row b starts at 12 + 96 * b, so row 2 is
  // at 204, and 12 stays free under the last.
  view->content =
      Node(scene, viewport->gameObject, "Content",
           Px(0, 0, kListWidth, kReplayRowGap + AlbumManager::kReplayButtons * kStride));
  // A row is built for each of kReplayButtons; those from kReplayEvents on have no event and
  // InitEventReplayWindow keeps them locked.
  for (int b = 0; b < AlbumManager::kReplayButtons; ++b) {
    Image* row =
        Panel(scene, view->content, fmt::format("EventButton{}", b),
              Px(16, kReplayRowGap + static_cast<float>(b) * kStride, kRowWidth, kReplayRowHeight),
              kWhite, 20);
    Button* button = row->gameObject->AddComponent<Button>();
    // The row number is the event number. ReviewEvent checks the range and the seen flag again, so
    // it does not rely on the button being disabled.
    button->onClick.AddListener([&m, b] { m.ReviewEvent(b); });
    // ShowReplayButton finds this text as the row's label number 0, so a label added before it
    // would get the episode title instead.
    Label(scene, row->gameObject, "Label", Px(32, 0, kRowWidth - 120, kReplayRowHeight), "",
          kBodySize, TextAnchor::MiddleLeft);
    // 56 tall in a row of 84 leaves 14 above and below. The label ends 12 before the mark, so a
    // long title does not run under it.
    Image* mark =
        Panel(scene, row->gameObject, "NoticeImage", Px(kRowWidth - 76, 14, 56, 56), kWhite, 0);
    mark->preserveAspect = true;
    mark->raycastTarget = false;
    mark->gameObject->SetActive(false);
    m.replay_EventButton[static_cast<size_t>(b)] = button;
    m.replay_NoticeImage[static_cast<size_t>(b)] = mark;
  }
  // The list's own bar, thin along its edge, and the wider one beside it for the thumb; each
  // follows the other.
  m.viewScrollbar = ScrollBar(scene, viewport->gameObject, "ViewScrollbar",
                              Px(kListWidth - 14, 16, 6, kListHeight - 32), *view);
  // This bar is not given the scroll view, so it moves the list only through viewScrollbar. Its
  // thumb size is copied from that bar when the page opens.
  m.displayScrollbar =
      ScrollBar(scene, page.window, "DisplayScrollbar",
                Px(kCanvasWidth - kMargin - 24, kListTop + 10, 24, kListHeight - 20));
  // The value passed in is ignored because each handler reads the other bar itself. Both bars must
  // exist before either handler can run, so the listeners are added last.
  m.viewScrollbar->onValueChanged.AddListener([&m](float) { m.SetDisplayScrollBarByViewBar(); });
  m.displayScrollbar->onValueChanged.AddListener([&m](float) { m.SetViewScrollBarByDisplayBar(); });
}

void Viewer(Scene& scene, GameObject* album, AlbumManager& m) {
  Image* window = Panel(scene, album, "ReviewCGWindow", RectTransform::Stretch(), kPlum, 0);
  // The window is the last child added to the album window, which draws it over the pages built
  // before it.
  m.reviewCGWindow = window->gameObject;
  // A tap anywhere closes the picture.
  window->gameObject->AddComponent<Button>()->onClick.AddListener([&m] { m.CloseReviewIllust(); });
  m.reviewCGImage =
      Panel(scene, window->gameObject, "ReviewCGImage", RectTransform::Stretch(), kWhite, 0);
  m.reviewCGImage->preserveAspect = true;
  // Without this the picture, which covers the window, would take the tap meant for the window's
  // button.
  m.reviewCGImage->raycastTarget = false;
  m.reviewCGWindow->SetActive(false);
}

}  // namespace

// Meant to run once for a manager, since pictures and listeners are added, not replaced. The
// pictures come first because the pages read the icons, MainAlbum next because it creates the
// window the others are parented to, and Viewer last to lie on top.
void BuildAlbumView(Scene& scene, AlbumManager& albumM) {
  SetAlbumPictures(albumM);
  GameObject* title = scene.Find("Canvas/TitleWindow");
  MainAlbum(scene, title, albumM);
  Profile(scene, albumM.albumWindow, albumM);
  Memory(scene, albumM.albumWindow, albumM);
  Replay(scene, albumM.albumWindow, albumM);
  Viewer(scene, albumM.albumWindow, albumM);
}
