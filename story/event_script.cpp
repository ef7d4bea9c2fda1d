// The event scripts' words as tables.
#include "story/event_script.h"

#include <algorithm>

#include <fmt/format.h>

#include "state/heroine_name.h"

namespace event_script {

namespace {

// Face words by speaker; a face may have several words.
constexpr Expression kHeroineFaces[] = {
    {"기본", 0},     {"미소", 1},     {"개구장이미소", 1}, {"개구장이웃음", 1}, {"웃음", 2},
    {"환한웃음", 2}, {"환한미소", 2}, {"삐짐", 3},         {"당황", 4},         {"놀람", 4},
    {"서운", 5},     {"짜증", 6},     {"화남", 6}};
// Numbers run from 0 without gaps, because the count is taken as the highest number plus one:
// these eight words give seven faces, 0 to 6, with both laughing words on 6.
constexpr Expression kJaehyeonFaces[] = {{"기본", 0}, {"놀람", 1}, {"당황", 2}, {"미소", 3},
                                         {"삐짐", 4}, {"서운", 5}, {"웃음", 6}, {"환한웃음", 6}};
// Words match whole, so a plain 미소 is not found in this row and falls back to face 0.
constexpr Expression kSeojunFaces[] = {{"기본", 0},       {"무표정", 1}, {"자본미소", 2},
                                       {"잘생긴미소", 3}, {"찡그림", 4}, {"화남", 5}};
// A number holds only for its own speaker: 미소 is 1 here, 3 for 하민 and 2 for 진원.
constexpr Expression kDoyunFaces[] = {
    {"기본", 0}, {"미소", 1}, {"서운", 2}, {"수줍", 3}, {"환한웃음", 4}};
constexpr Expression kHaminFaces[] = {{"기본", 0}, {"궁금", 1}, {"의아", 1},    {"걱정", 2},
                                      {"미소", 3}, {"서운", 4}, {"환한웃음", 5}};
constexpr Expression kJinwonFaces[] = {
    {"기본", 0}, {"당황", 1}, {"미소", 2}, {"비웃음", 3}, {"짜증", 4}};
constexpr Expression kGaeunFaces[] = {{"기본", 0}, {"걱정", 1}, {"당황", 2},
                                      {"미소", 3}, {"수줍", 4}, {"환한웃음", 5}};
constexpr Expression kEunaeFaces[] = {{"기본", 0}, {"미소", 1}, {"웃음", 1}, {"놀람", 2}};
constexpr Expression kChaebinFaces[] = {{"기본", 0}, {"웃음", 1}, {"환한웃음", 1}, {"슬픔", 2}};

// Sub-face words: blushes and symbols over the face. The heroine's gloomy word is "우을".
constexpr Expression kHeroineSubFaces[] = {{"느낌표", 0}, {"땀", 1},   {"물음표", 2},
                                           {"발그레", 3}, {"빠직", 4}, {"우을", 5}};
// Gloom is spelled 우울 here, unlike in the heroine's row; the match is exact, so one spelling finds
// nothing in the other's table.
constexpr Expression kJaehyeonSubFaces[] = {
    {"느낌표", 0}, {"물음표", 1}, {"발그레", 2}, {"빠직", 3}, {"우울", 4}};
constexpr Expression kSeojunSubFaces[] = {{"발그레", 0}, {"땀", 1}, {"우울", 2}};
// Shared by 도윤 and 하민, as the next table is by 진원 and 가은; a change reaches both speakers.
constexpr Expression kBlushOnly[] = {{"발그레", 0}};
constexpr Expression kBlushAndGloom[] = {{"발그레", 0}, {"우울", 1}};
constexpr Expression kEunaeSubFaces[] = {{"느낌표", 0}, {"물음표", 1}, {"우울", 2}};

// A row's position is its figure number, repeated as the third value, and SpeakerOfFigure indexes
// by position, so rows must not be reordered. 채빈 has no sub-faces: her count is 0 and each word
// looked up gives none.
constexpr std::array<Speaker, kFigureCount> kSpeakers{{
    {heroine::kScriptName, "Main", 0, kHeroineFaces, kHeroineSubFaces, {124, 171}},
    {"재현", "JH", 1, kJaehyeonFaces, kJaehyeonSubFaces, {99, 240}},
    {"서준", "SJ", 2, kSeojunFaces, kSeojunSubFaces, {121, 230}},
    {"도윤", "DY", 3, kDoyunFaces, kBlushOnly, {104, 243}},
    {"하민", "HM", 4, kHaminFaces, kBlushOnly, {113, 226}},
    {"진원", "JW", 5, kJinwonFaces, kBlushAndGloom, {116, 230}},
    {"가은", "GE", 6, kGaeunFaces, kBlushAndGloom, {121, 198}},
    {"은애", "s1Chief", 7, kEunaeFaces, kEunaeSubFaces, {143, 193}},
    {"채빈", "s2Customer", 8, kChaebinFaces, {}, {111, 171}},
}};

// The pointer leads into the row itself, so it stays valid as long as the table does; the tables
// here last for the whole program.
const Expression* Find(std::span<const Expression> row, std::string_view word) {
  auto it = std::ranges::find(row, word, &Expression::word);
  return it != row.end() ? &*it : nullptr;
}

int CountOf(std::span<const Expression> row) {
  int count = 0;
  // Takes the highest number, not the number of words, because words may share a picture: 은애's
  // four face words give 3. An empty row gives 0.
  for (const Expression& e : row) count = std::max(count, e.number + 1);
  return count;
}

// The size is deduced, so tables of different lengths share this search; -1 means the name is
// absent.
template <size_t N>
int IndexIn(const std::array<std::string_view, N>& table, std::string_view name) {
  auto it = std::ranges::find(table, name);
  return it != table.end() ? static_cast<int>(it - table.begin()) : -1;
}

}  // namespace

// The order must match bgi_sprite, which is filled by the same index but holds 25 pictures. The
// room is therefore kept last, at index 25, and BackgroundIndex never hands that index out.
const std::array<std::string_view, 26> kBackgrounds{
    "bgi_ballet",     "bgi_ballet2",  "bgi_bar1",     "bgi_bar2",        "bgi_bistro",
    "bgi_cafe",       "bgi_cinema",   "bgi_departin", "bgi_departout_d", "bgi_departout_n",
    "bgi_edu_d",      "bgi_edu_n",    "bgi_flow",     "bgi_park_d",      "bgi_park_n",
    "bgi_restaurant", "bgi_store1",   "bgi_store2",   "bgi_store3",      "bgi_store4",
    "bgi_store4_1",   "bgi_street_d", "bgi_street_n", "bgi_beach",       "bgi_departout_s",
    kRoomBackground};
// These names may speak, but FindSpeaker returns null for them since they have no row of faces.
const std::array<std::string_view, 16> kSpeakersWithoutFigure{
    "엄마", "원장님", "손님", "남자 손님", "수강생", "점장",        "할머니",        "상인",
    "학생", "관람객", "직원", "강사",      "아이",   "호텔 지배인", "세탁소 아저씨", "꽃집 사장님"};
// The position is the index into a character's illustrations, so both must keep this order.
const std::array<std::string_view, 7> kIllustrations{"01", "02", "03", "04", "05", "good", "happy"};
const std::array<std::string_view, 7> kLineEffects{"",      "L.IN",  "L.OUT", "R.IN",
                                                   "R.OUT", kAllOut, "SHAKE"};
const std::array<std::string_view, 3> kNarrationEffects{"", kFadeBack, kFadeToBlack};
// HintedChoice compares a choice's tag with "2" as text, so the spelling matters, not just the
// value.
const std::array<std::string_view, 3> kChoiceTags{"0", "1", "2"};

std::span<const Speaker> Speakers() { return kSpeakers; }

const Speaker* FindSpeaker(std::string_view name) {
  auto it = std::ranges::find(kSpeakers, name, &Speaker::name);
  return it != kSpeakers.end() ? &*it : nullptr;
}

// Wider than FindSpeaker: 엄마 passes here, yet has no Speaker to fetch, so a true result does not
// promise a figure.
bool IsSpeaker(std::string_view name) {
  return FindSpeaker(name) != nullptr || IndexIn(kSpeakersWithoutFigure, name) >= 0;
}

const Speaker& SpeakerOfFigure(int figure) {
  // Clamping means there is always a row to refer to: -1 gives the heroine and a number past the
  // end gives the last speaker. Callers that must refuse a bad number have to test it themselves.
  return kSpeakers[static_cast<size_t>(std::clamp(figure, 0, kFigureCount - 1))];
}

int FaceNumber(const Speaker& speaker, std::string_view word) {
  const Expression* e = Find(speaker.faces, word);
  // An unknown word shows face 0, which is 기본 in every row. HasFaceWord tells such a miss from a
  // real 기본.
  return e != nullptr ? e->number : 0;
}

// No default is possible here, because 0 is a real sub-face (느낌표 for the heroine); a miss has to
// mean that none is shown.
std::optional<int> SubFaceNumber(const Speaker& speaker, std::string_view word) {
  const Expression* e = Find(speaker.subFaces, word);
  return e != nullptr ? std::optional<int>(e->number) : std::nullopt;
}

bool HasFaceWord(const Speaker& speaker, std::string_view word) {
  return Find(speaker.faces, word) != nullptr;
}

int FaceCount(const Speaker& speaker) { return CountOf(speaker.faces); }

int SubFaceCount(const Speaker& speaker) { return CountOf(speaker.subFaces); }

std::string BodySprite(const Speaker& speaker) {
  return fmt::format("standingSprite_{}", speaker.spriteTag);
}

std::string FaceSprite(const Speaker& speaker, int number) {
  // Numbers are padded to two digits to match the sprite names: 재현's face 3 becomes
  // faceSprite_JH_03.
  return fmt::format("faceSprite_{}_{:02}", speaker.spriteTag, number);
}

std::string SubFaceSprite(const Speaker& speaker, int number) {
  return fmt::format("subFaceSprite_{}_{:02}", speaker.spriteTag, number);
}

// "bgi_myRoom" and unknown names both show picture 0.
int BackgroundIndex(std::string_view name) {
  // bgi_cafe gives 5, while the room's 25 and a miss's -1 both become 0, so the result always fits
  // the picture array.
  const int index = IndexIn(kBackgrounds, name);
  return index >= 0 && name != kRoomBackground ? index : 0;
}

// Tells a known name from an unknown one, which BackgroundIndex cannot do, as 0 is also the answer
// for bgi_ballet.
bool IsBackground(std::string_view name) { return IndexIn(kBackgrounds, name) >= 0; }

// An unknown name's -1 is raised to 0, so it shows illustration 01.
int IllustrationIndex(std::string_view name) { return std::max(IndexIn(kIllustrations, name), 0); }

// Script file n is character n's, whose figure is row n + 1.
std::string IllustrationSprite(int character, std::string_view name) {
  // Needed because SpeakerOfFigure clamps: character -1 would otherwise yield a name built from
  // the heroine's tag. The empty string tells the caller there is no picture.
  if (character < 0 || character >= kCharactersWithScripts) return {};
  // Character 0 with "good" takes row 1 and gives illust_JH_good. The name goes through the table,
  // so an unknown one gives illust_JH_01 and not a sprite that does not exist.
  return fmt::format("illust_{}_{}", SpeakerOfFigure(character + 1).spriteTag,
                     kIllustrations[static_cast<size_t>(IllustrationIndex(name))]);
}

}  // namespace event_script
