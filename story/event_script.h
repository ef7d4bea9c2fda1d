// The words of the characters' event scripts (resources/text/EventDialougeData00 to 04): record
// codes, event numbers and start conditions, the speakers with their figures and expression
// words, the backgrounds, illustrations, stage effects and choice tags. The event interpreter
// plays by them and the content checker holds the scripts to them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace event_script {

// What a record is (its CODE).
inline constexpr int kSpokenLine = 0;
inline constexpr int kIllustrationLine = 1;
inline constexpr int kNarrationLine = 2;
inline constexpr int kChoice = 3;

// Event numbers (NUM): each character's regular events 0 to 14, the season events 15 to 18
// (spring, summer, autumn, winter), the good ending and the happy ending.
inline constexpr int kFirstRegularEvent = 0;
inline constexpr int kLastRegularEvent = 14;
inline constexpr int kFirstSeasonEvent = 15;
inline constexpr int kLastSeasonEvent = 18;
inline constexpr int kGoodEnding = 19;
inline constexpr int kHappyEnding = 20;

// The first record's NEXTDIALOUGE: when the list may start.
inline constexpr int kStartMorning = 0;
inline constexpr int kStartAfternoon = 1;
inline constexpr int kStartDate = 2;  // played from the date window
// The last record's NEXTDIALOUGE when the event ends there.
inline constexpr int kEventEnds = -1;

// What the dialogue box holds: a spoken or narration line of at most 40 characters, a choice
// label of at most 20 between its quotes.
inline constexpr int kLineLimit = 40;
inline constexpr int kChoiceLabelLimit = 20;

// One expression word of a speaker and the number of the face (or sub-face) it shows.
struct Expression {
  std::string_view word;
  int number;
};

// Who speaks in the scripts: the figure drawn for them (its sprite tag, and its row in the
// figure table: 0 the heroine, 1 to 6 characters 0 to 5 by wardrobe index, then the two side
// characters), their face words (a word not in the row shows face 0) and sub-face words (a word
// not in the row shows none), and where the overlays sat on the old figures.
struct Speaker {
  std::string_view name;
  std::string_view spriteTag;
  int figure;
  std::span<const Expression> faces;
  std::span<const Expression> subFaces;
  Vec2 overlayPosition;
};

inline constexpr int kHeroineFigure = 0;
inline constexpr int kFigureCount = 9;
inline constexpr int kFirstSideFigure = 7;  // "은애", then "채빈"

// Every speaker with a figure, the heroine first (her script name, heroine::kScriptName), then
// the characters 0 to 5 and the side characters. Any other speaker has no figure.
std::span<const Speaker> Speakers();
const Speaker* FindSpeaker(std::string_view name);
// The people who speak in passing and have no figure: a spoken line by anyone else than these
// and the speakers with a figure is a slip of the pen.
extern const std::array<std::string_view, 16> kSpeakersWithoutFigure;
bool IsSpeaker(std::string_view name);
// The speaker whose figure is row `figure` of the figure table.
const Speaker& SpeakerOfFigure(int figure);
// The face a word shows: its number, 0 for a word not in the speaker's row.
int FaceNumber(const Speaker& speaker, std::string_view word);
// The sub-face a word shows; none for a word not in the row.
std::optional<int> SubFaceNumber(const Speaker& speaker, std::string_view word);
bool HasFaceWord(const Speaker& speaker, std::string_view word);
// How many faces and sub-faces a speaker's figure has: one picture per number.
int FaceCount(const Speaker& speaker);
int SubFaceCount(const Speaker& speaker);
// The pictures of a speaker's figure: standingSprite_{tag} (the body), faceSprite_{tag}_{NN} and
// subFaceSprite_{tag}_{NN} by number from 00.
std::string BodySprite(const Speaker& speaker);
std::string FaceSprite(const Speaker& speaker, int number);
std::string SubFaceSprite(const Speaker& speaker, int number);

// The 26 backgrounds: a name's index among the background pictures, 0 for a name not known.
// "bgi_myRoom" is picture 0 with the heroine's room over it.
inline constexpr std::string_view kRoomBackground = "bgi_myRoom";
extern const std::array<std::string_view, 26> kBackgrounds;
int BackgroundIndex(std::string_view name);
bool IsBackground(std::string_view name);

// The illustrations of characters 0 to 4, by the name an illustration line gives: pictures 0 to
// 6, picture 0 for a name not known. Their sprites: illust_{tag}_{name} with the character's tag
// (for a name not known, picture 0's).
extern const std::array<std::string_view, 7> kIllustrations;
inline constexpr int kCharactersWithScripts = 5;
int IllustrationIndex(std::string_view name);
std::string IllustrationSprite(int character, std::string_view name);

// Stage effects: of a spoken line (the figure walks in or out, all leave, the screen shakes) and
// of a narration line (a black fade in or out). The empty word is no effect.
extern const std::array<std::string_view, 7> kLineEffects;
extern const std::array<std::string_view, 3> kNarrationEffects;
// Before "A.OUT" both figures show; a fade to black holds the screen until a fade back.
inline constexpr std::string_view kAllOut = "A.OUT";
inline constexpr std::string_view kFadeToBlack = "B.F.OUT";
inline constexpr std::string_view kFadeBack = "B.F.IN";

// A choice record's SPEAKER is its affection tag: "0" takes 5 away, "1" changes nothing, "2" adds
// 5 (under the affection rule).
extern const std::array<std::string_view, 3> kChoiceTags;
inline constexpr int kChoiceAffection = 5;

}  // namespace event_script
