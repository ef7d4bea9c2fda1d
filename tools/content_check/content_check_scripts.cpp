// The content checker's checks of the event scripts and the call scripts.
#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/resources.h"
#include "state/heroine_name.h"
#include "state/xml_call_dialouge_data.h"
#include "state/xml_event_dialouge_data.h"
#include "story/event_script.h"
#include "tools/content_check/content_check.h"

namespace ContentCheck {

namespace {

using namespace event_script;

constexpr size_t kMinChoices = 2, kMaxChoices = 3;
// Incoming calls ring by affection band, ten bands per character.
constexpr size_t kReceiveCalls = 10;
// Outgoing call n follows the character's n + 1-th finished event.
constexpr size_t kDispatchCalls = kLastRegularEvent + 1;
constexpr std::string_view kHeroine = heroine::kScriptName;
// Call file n is character n's; the mother calls home.
constexpr std::array<std::string_view, 4> kCallers{"재현", "서준", "도윤", "하민"};
constexpr std::string_view kMother = "엄마";
// The Hangul syllables, 가 to 힣.
constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3;

template <class Table>
bool In(const Table& table, std::string_view value) {
  return std::ranges::find(table, value) != table.end();
}

// Whether the heroine's script name stands right before a syllable ("설화야", "설화는"): the
// particle after it is the one that suits "설화", which a renamed heroine's name may not take.
bool NameBeforeSyllable(std::string_view text) {
  for (size_t at = text.find(kHeroine); at != std::string_view::npos;
       at = text.find(kHeroine, at + 1)) {
    const std::string_view rest = text.substr(at + kHeroine.size());
    if (rest.size() < 3 || (static_cast<unsigned char>(rest[0]) & 0xF0) != 0xE0) continue;
    const char32_t cp = (char32_t{static_cast<unsigned char>(rest[0]) & 0x0Fu} << 12) |
                        (char32_t{static_cast<unsigned char>(rest[1]) & 0x3Fu} << 6) |
                        char32_t{static_cast<unsigned char>(rest[2]) & 0x3Fu};
    if (cp >= kFirstSyllable && cp <= kLastSyllable) return true;
  }
  return false;
}

// A choice label without the quotes it is written in.
std::string_view Unquoted(std::string_view label) {
  if (label.size() >= 2 && label.front() == '"' && label.back() == '"') {
    return label.substr(1, label.size() - 2);
  }
  return label;
}

struct FileCheck {
  std::string_view resource;
  int character;  // the script file's character
  const EventDialougeFile& file;
  const Resources& resources;
  std::vector<Finding>& findings;
  std::set<std::string>& missingSprites;

  void Add(size_t list, std::string message) const {
    findings.push_back({std::string(resource), fmt::format("list {}: {}", list, message)});
  }

  // A picture the list names must be packaged, or a placeholder shows in its place.
  void NeedSprite(size_t list, const std::string& sprite) const {
    if (resources.SpritePath(sprite) || !missingSprites.insert(sprite).second) return;
    Add(list, fmt::format("sprite \"{}\" has no file in sprites/", sprite));
  }

  bool ValidTarget(int target, int num) const {
    return target >= 0 && static_cast<size_t>(target) < file.size() && !file[target].empty() &&
           file[target].front().Num == num;
  }

  void CheckRecord(size_t l, const EventDialouge& line, int num) const {
    if (line.Num != num) Add(l, fmt::format("mixes event numbers {} and {}", num, line.Num));
    bool spokenOrNarration = line.Code == kSpokenLine || line.Code == kNarrationLine;
    if (spokenOrNarration && !IsBackground(line.BackGround)) {
      Add(l, fmt::format("unknown background \"{}\"", line.BackGround));
    } else if (spokenOrNarration) {
      NeedSprite(l,
                 std::string(kBackgrounds[static_cast<size_t>(BackgroundIndex(line.BackGround))]));
    }
    if (line.Code == kSpokenLine && !In(kLineEffects, line.Effect)) {
      Add(l, fmt::format("unknown effect \"{}\" on a spoken line", line.Effect));
    }
    if (line.Code == kNarrationLine && !In(kNarrationEffects, line.Effect)) {
      Add(l, fmt::format("unknown effect \"{}\" on a narration line", line.Effect));
    }
    if (line.Code == kIllustrationLine) {
      if (!In(kIllustrations, line.Illust)) {
        Add(l, fmt::format("unknown illustration \"{}\"", line.Illust));
      }
      NeedSprite(l, IllustrationSprite(character, line.Illust));
    }
    if (line.Code < kSpokenLine || line.Code > kChoice) {
      Add(l, fmt::format("record code {}", line.Code));
    }
    if (spokenOrNarration) CheckText(l, line.Dialouge);
    if (line.Code == kSpokenLine) CheckSpeaker(l, line);
    // Narration is shown as written, so the heroine's default name there would survive renaming.
    if (line.Code == kNarrationLine && (line.Dialouge.find(kHeroine) != std::string::npos ||
                                        line.Speaker.find(kHeroine) != std::string::npos)) {
      Add(l, fmt::format("narration names the heroine \"{}\", which a renamed heroine would see",
                         kHeroine));
    }
  }

  void CheckText(size_t l, std::string_view text) const {
    if (text.empty()) Add(l, "a line without text");
    if (const int length = CharacterCount(text); length > kLineLimit) {
      Add(l, fmt::format("a line of {} characters, more than the {} the dialogue box holds: \"{}\"",
                         length, kLineLimit, text));
    }
  }

  // The speaker's name is shown, the heroine's replaced by the player's; a speaker with a figure
  // is drawn with the face and sub-face its words name.
  void CheckSpeaker(size_t l, const EventDialouge& line) const {
    if (!IsSpeaker(line.Speaker)) {
      Add(l, fmt::format("unknown speaker \"{}\" (a figure's name, or one of the speakers without "
                         "a figure in story/event_script)",
                         line.Speaker));
    }
    if (NameBeforeSyllable(line.Dialouge)) {
      Add(l, fmt::format("\"{}\" runs into the syllable after it in \"{}\": a renamed heroine's "
                         "name would take the wrong particle",
                         kHeroine, line.Dialouge));
    }
    const Speaker* speaker = FindSpeaker(line.Speaker);
    if (speaker == nullptr) return;  // no figure: its words draw nothing
    if (!line.Face.empty() && !HasFaceWord(*speaker, line.Face)) {
      Add(l, fmt::format("face \"{}\" is not one of {}'s faces", line.Face, speaker->name));
    }
    const std::optional<int> subFace = SubFaceNumber(*speaker, line.Blush);
    if (!line.Blush.empty() && !subFace) {
      Add(l,
          fmt::format("sub-face \"{}\" is not one of {}'s sub-faces", line.Blush, speaker->name));
    }
    NeedSprite(l, BodySprite(*speaker));
    NeedSprite(l, FaceSprite(*speaker, FaceNumber(*speaker, line.Face)));
    if (subFace) NeedSprite(l, SubFaceSprite(*speaker, *subFace));
  }

  void CheckChoices(size_t l, const std::vector<EventDialouge>& list, size_t first) const {
    size_t count = list.size() - first;
    if (count < kMinChoices || count > kMaxChoices) {
      Add(l, fmt::format("a choice block of {} choices", count));
    }
    for (size_t i = first; i < list.size(); ++i) {
      const EventDialouge& choice = list[i];
      if (choice.Code != kChoice) Add(l, "a line after the choices");
      if (const int length = CharacterCount(Unquoted(choice.Dialouge));
          length > kChoiceLabelLimit) {
        Add(l, fmt::format("a choice of {} characters, more than the {} its button holds: {}",
                           length, kChoiceLabelLimit, choice.Dialouge));
      }
      if (!In(kChoiceTags, choice.Speaker)) {
        Add(l, fmt::format("choice tag \"{}\" (expected 0, 1 or 2)", choice.Speaker));
      }
      if (!ValidTarget(choice.NextDialouge, list.front().Num)) {
        Add(l, fmt::format("choice leads to list {}, not a list of the same event",
                           choice.NextDialouge));
      }
    }
  }

  void CheckEnding(const EventDialouge& last, size_t l) const {
    if (last.NextDialouge == kEventEnds) return;
    if (!ValidTarget(last.NextDialouge, last.Num)) {
      Add(l, fmt::format("goes on to list {}, not a list of the same event", last.NextDialouge));
      return;
    }
    int start = file[last.NextDialouge].front().NextDialouge;
    if (start != kStartAfternoon && start != kStartDate) {
      Add(l, fmt::format("goes on to list {}, whose start condition {} never plays it",
                         last.NextDialouge, start));
    }
  }

  // A fade to black holds the screen black until a narration line fades it back.
  void CheckFades(size_t l, const std::vector<EventDialouge>& list) const {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].Code != kNarrationLine || list[i].Effect != kFadeToBlack) continue;
      const bool back = i + 1 < list.size() && list[i + 1].Code == kNarrationLine &&
                        list[i + 1].Effect == kFadeBack;
      if (!back) {
        Add(l, fmt::format("record {} fades to black ({}) but the next is no narration line that "
                           "fades back ({})",
                           i, kFadeToBlack, kFadeBack));
      }
    }
  }

  void CheckList(size_t l) const {
    const std::vector<EventDialouge>& list = file[l];
    if (list.empty()) {
      Add(l, "is empty");
      return;
    }
    int num = list.front().Num;
    if (num < kFirstRegularEvent || num > kHappyEnding) Add(l, fmt::format("event number {}", num));
    for (const EventDialouge& line : list) CheckRecord(l, line, num);
    CheckFades(l, list);
    auto firstChoice = std::ranges::find(list, kChoice, &EventDialouge::Code);
    if (firstChoice != list.end()) {
      CheckChoices(l, list, static_cast<size_t>(firstChoice - list.begin()));
    } else {
      CheckEnding(list.back(), l);
    }
  }

  // Lists that nothing selects: not the first list of their event, not a choice's target and not
  // where another list goes on, and not one of the two ending lists.
  void CheckReachable() const {
    std::vector<bool> reached(file.size(), false);
    for (size_t l = 0; l < file.size(); ++l) {
      if (file[l].empty()) continue;
      int num = file[l].front().Num;
      bool firstOfEvent =
          std::ranges::none_of(file.begin(), file.begin() + l,
                               [num](const auto& x) { return !x.empty() && x.front().Num == num; });
      if (firstOfEvent || l + 2 >= file.size()) reached[l] = true;
      for (const EventDialouge& line : file[l]) {
        bool leads = line.Code == kChoice || &line == &file[l].back();
        if (leads && line.NextDialouge >= 0 &&
            static_cast<size_t>(line.NextDialouge) < file.size()) {
          reached[line.NextDialouge] = true;
        }
      }
    }
    for (size_t l = 0; l < file.size(); ++l) {
      if (!reached[l]) Add(l, "nothing ever plays this list");
    }
  }

  // Every album picture of the character must be shown somewhere, or its page never fills.
  void CheckIllustrations() const {
    for (std::string_view name : kIllustrations) {
      bool shown = std::ranges::any_of(file, [name](const auto& list) {
        return std::ranges::any_of(list, [name](const EventDialouge& line) {
          return line.Code == kIllustrationLine && line.Illust == name;
        });
      });
      if (!shown) {
        findings.push_back(
            {std::string(resource), fmt::format("illustration \"{}\" is never shown", name)});
      }
    }
  }

  void CheckEvents() const {
    for (int num = kFirstRegularEvent; num <= kLastRegularEvent; ++num) {
      auto first = std::ranges::find_if(
          file, [num](const auto& list) { return !list.empty() && list.front().Num == num; });
      if (first == file.end()) {
        findings.push_back({std::string(resource), fmt::format("event {} is missing", num)});
      } else if (int start = first->front().NextDialouge;
                 start != kStartMorning && start != kStartAfternoon) {
        Add(first - file.begin(), fmt::format("event {} starts with condition {}; a regular "
                                              "event starts in a morning (0) or afternoon (1)",
                                              num, start));
      }
    }
    if (file.size() < 2) return;
    for (auto [offset, num] : {std::pair{2, kGoodEnding}, std::pair{1, kHappyEnding}}) {
      size_t l = file.size() - offset;
      if (file[l].empty() || file[l].front().Num != num) {
        Add(l, fmt::format("the ending lists must be last: expected event {} here", num));
      }
    }
  }
};

void CheckEventScripts(const Resources& resources, std::vector<Finding>& findings) {
  std::set<std::string> missingSprites;  // each reported once
  for (size_t character = 0; character < XmlEventDialougeData::kResources.size(); ++character) {
    const std::string_view name = XmlEventDialougeData::kResources[character];
    EventDialougeFile file;
    if (auto read = XmlEventDialougeData::ReadDialouge(resources, name, file); !read) {
      findings.push_back({std::string(name), read.error().message});
      continue;
    }
    FileCheck check{name, static_cast<int>(character), file, resources, findings, missingSprites};
    for (size_t l = 0; l < file.size(); ++l) check.CheckList(l);
    check.CheckEvents();
    check.CheckReachable();
    check.CheckIllustrations();
  }
}

// A call is between the caller and the heroine; its lines fit the call's text box, and the
// heroine's default name stands where a renamed heroine's can stand too.
void CheckCallLine(std::string_view name, size_t c, const CallDialouge& line,
                   std::string_view caller, std::vector<Finding>& findings) {
  auto add = [&](std::string message) {
    findings.push_back({std::string(name), fmt::format("call {}: {}", c, message)});
  };
  if (line.Speaker != caller && line.Speaker != kHeroine) {
    add(fmt::format("speaker \"{}\" is neither {} nor {}", line.Speaker, caller, kHeroine));
  }
  if (line.Dialouge.empty()) add("a line without text");
  if (const int length = CharacterCount(line.Dialouge); length > kLineLimit) {
    add(fmt::format("a line of {} characters, more than the {} the call's box holds: \"{}\"",
                    length, kLineLimit, line.Dialouge));
  }
  if (NameBeforeSyllable(line.Dialouge)) {
    add(fmt::format("\"{}\" runs into the syllable after it in \"{}\"", kHeroine, line.Dialouge));
  }
}

void CheckCallFile(const Resources& resources, std::string_view name, std::string_view caller,
                   size_t minimumCalls, std::vector<Finding>& findings) {
  CallDialougeFile calls;
  if (auto read = XmlCallDialougeData::ReadDialouge(resources, name, calls); !read) {
    findings.push_back({std::string(name), read.error().message});
    return;
  }
  if (calls.size() < minimumCalls) {
    findings.push_back({std::string(name),
                        fmt::format("{} calls, at least {} needed", calls.size(), minimumCalls)});
  }
  for (size_t c = 0; c < calls.size(); ++c) {
    if (calls[c].empty())
      findings.push_back({std::string(name), fmt::format("call {} is empty", c)});
    for (const CallDialouge& line : calls[c]) CheckCallLine(name, c, line, caller, findings);
  }
}

}  // namespace

void CheckScripts(const Resources& resources, std::vector<Finding>& findings) {
  CheckEventScripts(resources, findings);
  for (size_t c = 0; c < XmlCallDialougeData::kReceiveResources.size(); ++c) {
    CheckCallFile(resources, XmlCallDialougeData::kReceiveResources[c], kCallers[c], kReceiveCalls,
                  findings);
    CheckCallFile(resources, XmlCallDialougeData::kDispatchResources[c], kCallers[c],
                  kDispatchCalls, findings);
  }
  CheckCallFile(resources, XmlCallDialougeData::kMotherResource, kMother, 1, findings);
}

}  // namespace ContentCheck
