// The album window from the title: the main endings, the profiles, the memory pages, the replay
// list and the picture viewer. Every page shows the album as it stands when it opens; a page or
// an entry the album files lack shows locked, and is logged.
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/ui.h"
#include "shell/album_manager.h"
#include "shell/sound_manager.h"
#include "story/event_manager.h"
#include "ui/character_portrait.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

namespace {

constexpr int kMainEndingsPage = 0;
// The main album shows main-ending entries 2 to 4 (the rich, the almighty and the boss ending);
// the others are counted only.
constexpr int kFirstShownMainEnding = 2;

// Name, age, birthday, height, where he or she works, and what: one line each.
constexpr std::array<const char*, AlbumManager::kCharacterCount> kCharProfile{
    "한재현\n25살\n6월 9일\n175\n행복가득 꽃집\n대학생",
    "민서준\n29살\n2월 3일\n178\n대학로 옆 꽃냥이\n꽃집 사장",
    "하도윤\n23살\n9월 25일\n183\n5월의 꽃집\n대학생",
    "신하민\n30살\n5월 6일\n178\n5월의 꽃집\n꽃집 사장",
    "강진원\n28살\n12월 27일\n185\nLarkmere.co\n회사 대표",
    "손가은\n28살\n6월 29일\n172\nLarkmere.co\n회사원"};

// Each character introducing himself or herself in his or her own voice. The spaces written
// \u00A0 are no-break spaces: those words stay with the word after them.
constexpr std::array<const char*, AlbumManager::kCharacterCount> kCharInformation{
    "이름은 한재현. 나이는 25.\n학생이고, 공부도 좋지만, 밖에서\n농구나 축구 하는 걸 더 "
    "좋아해.\n음… 진심으로 좋아하는 건\n따로 있지만… 지금은 비밀이야\n궁금해? 그럼 날 만나러 와.",
    "내가 누군지 몰라? 특별히\n소개할게. 민서준. 29살.\n좋아하는 건 바다, 꽃 그리고 "
    "너.\n따분하고 지루한\u00A0건 싫어해.\n왜냐면\u00A0항상 즐겁고 싶거든.\n너와 있는 그 "
    "순간처럼.\n기다릴게.",
    "23살 하도윤이라고 합니다.\n얼마 전에 전역했고 바로\n복학했어요. 정신 차리고\n공부해야\u00A0"
    "하는 건 아는 데\n종일 게임만 하네요.\n저랑 게임 한판 하러 갈래요?",
    "신하민이고 29살이에요.\n고양이를 한마리 키우고 있고,\n그리고… 정말 귀여워요.\n매일 "
    "같이\u00A0있어도 돌아서면\n생각나요. 네? 아… 우리집\n고양이 말이에요.\n같이 보러 갈래요?",
    "강진원. Larkmere.co 대표.\n소개는 짧게 하지. 시간은\n돈이니까. 좋아하는 건 향수,\n손수건, "
    "그리고 틀림없는 견적서.\n게임은 질색이야.\n…뭘 그렇게 봐? 궁금하면\n내일 아홉 시까지 와.",
    "흐아암… 아, 안녕하세요.\n손가은이에요. Larkmere.co에서\n일하고 있어요. 좋아하는 "
    "건\n커피랑 일기 쓰기.\n소원은… 딱 한 번 칼퇴근하기?\n저기, 커피 한 잔 할래요?\n제가 "
    "살게요."};

// Per character, for each of the events 0 to 14: whether it has an illustration, which the
// replay list marks (진원's are those of his scripts; 가은 has no events).
constexpr std::array<std::string_view, AlbumManager::kCharacterCount> kCgExist{
    "101001001000100", "101001000010100", "100101001000100",
    "101001010010000", "100100100100100", "000000000000000"};

constexpr const char* kLockedReplay = "???";
constexpr float kOtherCharacterAlpha = 0.5f;
constexpr Color kReplayFace = ViewKit::kWhite;
constexpr Color kLockedReplayFace = Color::Rgb(0xEFE3DC);

bool InCharacters(int c) { return c >= 0 && c < AlbumManager::kCharacterCount; }

// The character's full name, the first line of the profile.
std::string FullName(int c) {
  const std::string_view profile = kCharProfile[static_cast<size_t>(c)];
  return std::string(profile.substr(0, profile.find('\n')));
}

}  // namespace

const EventIllustData* AlbumManager::Page(int page) const {
  if (eventIllustList == nullptr || page < 0 || page >= static_cast<int>(eventIllustList->size())) {
    Log::Warnf("the album has no page {}; it shows locked", page);
    return nullptr;
  }
  return &(*eventIllustList)[static_cast<size_t>(page)];
}

void AlbumManager::ShowPicture(Image* image, int page, int index, bool seen) const {
  if (image == nullptr) return;
  std::string picture;
  if (seen && page >= 0 && page < kPageCount) {
    picture = UiHelpers::SpriteAt(illustSpriteList[static_cast<size_t>(page)], index);
    if (picture.empty()) Log::Warnf("page {} of the album has no picture {}", page, index);
  }
  UiHelpers::ShowImage(image, picture.empty() ? albumRockSprite : picture);
  if (auto* button = image->gameObject->GetComponent<Button>()) {
    button->interactable = !picture.empty();
  }
}

void AlbumManager::InitMainAlbumWindow() {
  UiHelpers::SetActive(albumWindow, true);
  const EventIllustData* page = Page(kMainEndingsPage);
  for (int i = 0; i < kMainEndingPictures; ++i) {
    const int count = page != nullptr ? page->EventIllust[kFirstShownMainEnding + i] : 0;
    ShowPicture(main_EndingCg[i], kMainEndingsPage, i, count >= 1);
    UiHelpers::SetText(main_EndingCount[i],
                       count >= 1 ? fmt::format("{}번 봤어요", count) : "아직 못 봤어요");
  }
}

void AlbumManager::CloseAlbumFunc() {
  CloseReviewIllust();
  for (GameObject* window :
       {albumWindow, characterProfileWindow, memoryAlbumWindow, eventReplayWindow}) {
    UiHelpers::SetActive(window, false);
  }
}

void AlbumManager::InitCharacterProfileWindow(int _characterNum) {
  if (!InCharacters(_characterNum)) {
    Log::Warnf("the album has no profile of character {}", _characterNum);
    return;
  }
  UiHelpers::SetActive(characterProfileWindow, true);
  currentCharacterNum = _characterNum;
  for (int c = 0; c < kCharacterCount; ++c) {
    if (Image* tab = profile_CharacterButton[c]) {
      tab->color =
          ViewKit::WithAlpha(ViewKit::kWhite, c == _characterNum ? 1 : kOtherCharacterAlpha);
    }
  }
  if (profile_CharacterImage != nullptr) {
    profile_CharacterImage->Show(characterFigure[static_cast<size_t>(_characterNum)], 0, 0);
  }
  UiHelpers::SetText(profile_CharacterProfile, kCharProfile[static_cast<size_t>(_characterNum)]);
  UiHelpers::SetText(profile_CharacterInformation,
                     kCharInformation[static_cast<size_t>(_characterNum)]);
}

void AlbumManager::InitMemoryAlbumWindow() {
  const int c = currentCharacterNum;
  UiHelpers::SetActive(memoryAlbumWindow, true);
  UiHelpers::ShowImage(memory_selectCharacterImage, characterIconImage[static_cast<size_t>(c)]);
  UiHelpers::SetText(memoryCharacterName, FullName(c));
  const EventIllustData* page = Page(c + 1);
  // A flag counts as seen only when it is exactly 1; the files never hold another value.
  for (int k = 0; k < kEpisodePictures; ++k) {
    ShowPicture(memory_EpisodeCG[k], c + 1, k, page != nullptr && page->EventIllust[k] == 1);
  }
  for (int k = 0; k < kEndingPictures; ++k) {
    ShowPicture(memory_EndingCG[k], c + 1, kEpisodePictures + k,
                page != nullptr && page->EndingIllust[k] == 1);
  }
}

void AlbumManager::InitEventReplayWindow() {
  UiHelpers::SetActive(eventReplayWindow, true);
  UiHelpers::ShowImage(replay_selectCharacterImage,
                       characterIconImage[static_cast<size_t>(currentCharacterNum)]);
  UiHelpers::SetText(replayCharacterName, FullName(currentCharacterNum));
  // The list from its top; the wider bar's thumb as long as the list's own.
  replayList->SetVerticalNormalizedPosition(1);
  viewScrollbar->SetValue(1);
  displayScrollbar->size = viewScrollbar->size;
  displayScrollbar->SetValue(1);
  for (int b = 0; b < kReplayButtons; ++b) ShowReplayButton(b, b < kReplayEvents ? b : -1);
}

// Button `button` shows event `event` of the current character (-1: none, a button kept locked).
void AlbumManager::ShowReplayButton(int button, int event) {
  Button* replay = replay_EventButton[static_cast<size_t>(button)];
  if (replay == nullptr) return;
  const EventProcessData* progress = event >= 0 ? Entry(currentCharacterNum, event) : nullptr;
  if (event >= 0 && progress == nullptr) {
    Log::Warnf("the album has no event {} of character {}; its replay shows locked", event,
               currentCharacterNum);
  }
  const bool done = progress != nullptr && progress->EventProcess == 1;
  UiHelpers::SetText(UiHelpers::LabelAt(replay->gameObject, 0),
                     done ? fmt::format("episode {}", event + 1) : kLockedReplay);
  replay->interactable = done;
  if (auto* face = replay->gameObject->GetComponent<Image>()) {
    face->color = done ? kReplayFace : kLockedReplayFace;
  }
  const std::string_view marks = kCgExist[static_cast<size_t>(currentCharacterNum)];
  const bool marked = done && marks[static_cast<size_t>(event)] == '1';
  Image* mark = replay_NoticeImage[static_cast<size_t>(button)];
  UiHelpers::SetActive(mark, marked);
  if (marked) UiHelpers::ShowImage(mark, UiHelpers::SpriteAt(noticeSprite, 0));
}

void AlbumManager::ReviewIllust(const Image* _selectCG) {
  if (_selectCG == nullptr || reviewCGImage == nullptr) return;
  UiHelpers::SetActive(reviewCGWindow, true);
  UiHelpers::ShowImage(reviewCGImage, _selectCG->sprite);
}

void AlbumManager::CloseReviewIllust() { UiHelpers::SetActive(reviewCGWindow, false); }

// The replay plays over the album in album mode, which keeps the run's selection aside and gives
// it back when the replay ends; the album stays as it was underneath.
void AlbumManager::ReviewEvent(int _selectEventNum) {
  const int c = currentCharacterNum;
  if (_selectEventNum < 0 || _selectEventNum >= kReplayEvents) {
    Log::Warnf("the album replays events 1 to {}, not {}", kReplayEvents, _selectEventNum + 1);
    return;
  }
  const EventProcessData* progress = Entry(c, _selectEventNum);
  if (progress == nullptr || progress->EventProcess != 1) {
    Log::Warnf("event {} of character {} has not been seen; no replay", _selectEventNum, c);
    return;
  }
  if (eventWindow->activeSelf() || eventM->isAlbumMode) return;  // one replay at a time
  eventM->SetAlbumMode(true);
  eventM->SetEventIndex(c, _selectEventNum);
  if (eventM->currentDialougeList == nullptr) {
    Log::Warnf("character {} has no script of event {} to replay", c, _selectEventNum);
    eventM->SetAlbumMode(false);
    return;
  }
  eventWindow->SetActive(true);
  eventM->SetEventDialougeData();
  soundM->PlayCharacterThemaSound(eventM->characterNum);
}

// Each scrollbar follows the other; a scrollbar tells its listeners only of a real change, so the
// two settle after one round.
void AlbumManager::SetViewScrollBarByDisplayBar() {
  viewScrollbar->SetValue(displayScrollbar->value());
}

void AlbumManager::SetDisplayScrollBarByViewBar() {
  displayScrollbar->SetValue(viewScrollbar->value());
}

#ifndef NDEBUG
void AlbumManager::CheatEventActive(int _charNum) {
  for (int e = 0; e < kReplayEvents; ++e) {
    if (EventProcessData* entry = EntryToRecord(_charNum, e, "the developer's event")) {
      entry->EventProcess = 1;
    }
  }
  CheatEventChoiceActive(_charNum);
}

void AlbumManager::CheatEventChoiceActive(int _charNum) {
  for (int e = 0; e < kReplayEvents; ++e) {
    if (EventProcessData* entry = EntryToRecord(_charNum, e, "the developer's choices")) {
      entry->EventChoice.fill(1);
    }
  }
  SaveProgress("the developer's events");
}
#endif
