// The content checker's checks of the event scripts and the call scripts.
#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "state/content_check.h"
#include "state/xml_call_dialouge_data.h"
#include "state/xml_event_dialouge_data.h"

namespace ContentCheck {

namespace {

// Checks the event and call scripts for mistakes that would break or strand a story, and appends
// one finding per problem instead of stopping. CheckScripts reads each resource afresh; a file
// that cannot be read gives one finding and the next file follows. For events, FileCheck first
// goes through the lists one by one and then looks at the whole file for missing events,
// unreachable lists and unused illustrations. Call files are checked only for their number of
// calls and for empty ones.
constexpr int kLastRegularEvent = 14;
constexpr int kGoodEnding = 19;
constexpr int kHappyEnding = 20;
// The values of a record's Code. CheckRecord tests the range from first to last, so a new code has
// to extend it without a gap.
constexpr int kSpoken = 0, kIllustration = 1, kNarration = 2, kChoice = 3;
// Start conditions, which are read from the NextDialouge of a list's first record. In the last
// record and in choices the same field is the number of the list to go to.
constexpr int kStartMorning = 0, kStartAfternoon = 1, kStartDate = 2;
constexpr size_t kMinChoices = 2, kMaxChoices = 3;
// Incoming calls ring by affection band, ten bands per character.
constexpr size_t kReceiveCalls = 10;
// Outgoing call n follows the character's n + 1-th finished event.
constexpr size_t kDispatchCalls = kLastRegularEvent + 1;

constexpr std::array<std::string_view, 26> kEventBackgrounds{
    "bgi_ballet",     "bgi_ballet2",  "bgi_bar1",     "bgi_bar2",        "bgi_bistro",
    "bgi_cafe",       "bgi_cinema",   "bgi_departin", "bgi_departout_d", "bgi_departout_n",
    "bgi_edu_d",      "bgi_edu_n",    "bgi_flow",     "bgi_park_d",      "bgi_park_n",
    "bgi_restaurant", "bgi_store1",   "bgi_store2",   "bgi_store3",      "bgi_store4",
    "bgi_store4_1",   "bgi_street_d", "bgi_street_n", "bgi_beach",       "bgi_departout_s",
    "bgi_myRoom"};
constexpr std::array<std::string_view, 7> kIllustrations{"01", "02",   "03",   "04",
                                                         "05", "good", "happy"};
// The empty string is an entry, so a line without an effect passes.
constexpr std::array<std::string_view, 7> kLineEffects{"",      "L.IN",  "L.OUT", "R.IN",
                                                       "R.OUT", "A.OUT", "SHAKE"};
constexpr std::array<std::string_view, 3> kNarrationEffects{"", "B.F.IN", "B.F.OUT"};
constexpr std::array<std::string_view, 3> kChoiceTags{"0", "1", "2"};
constexpr std::string_view kHeroine = "설화";

// An exact, case-sensitive search, so "l.in" does not match "L.IN".
template <class Table>
bool In(const Table& table, std::string_view value) {
  return std::ranges::find(table, value) != table.end();
}

// Holds references to the file and the findings, so it must not outlive either. The methods are
// const and can still add findings, because the reference leads to a vector outside the object.
struct FileCheck {
  std::string_view resource;
  const EventDialougeFile& file;
  std::vector<Finding>& findings;

  void Add(size_t list, std::string message) const {
    findings.push_back({std::string(resource), fmt::format("list {}: {}", list, message)});
  }

  // A list can be a target if it exists, has records and belongs to event num. The tests run in
  // this order so that neither the index nor front() is used on a list that is not there.
  bool ValidTarget(int target, int num) const {
    return target >= 0 && static_cast<size_t>(target) < file.size() && !file[target].empty() &&
           file[target].front().Num == num;
  }

  void CheckRecord(size_t l, const EventDialouge& line, int num) const {
    if (line.Num != num) Add(l, fmt::format("mixes event numbers {} and {}", num, line.Num));
    // Background and text are required of these two kinds only; illustrations and choices are not
    // tested for them.
    bool spokenOrNarration = line.Code == kSpoken || line.Code == kNarration;
    if (spokenOrNarration && !In(kEventBackgrounds, line.BackGround)) {
      Add(l, fmt::format("unknown background \"{}\"", line.BackGround));
    }
    if (line.Code == kSpoken && !In(kLineEffects, line.Effect)) {
      Add(l, fmt::format("unknown effect \"{}\" on a spoken line", line.Effect));
    }
    if (line.Code == kNarration && !In(kNarrationEffects, line.Effect)) {
      Add(l, fmt::format("unknown effect \"{}\" on a narration line", line.Effect));
    }
    if (line.Code == kIllustration && !In(kIllustrations, line.Illust)) {
      Add(l, fmt::format("unknown illustration \"{}\"", line.Illust));
    }
    if (line.Code < kSpoken || line.Code > kChoice)
      Add(l, fmt::format("record code {}", line.Code));
    if (spokenOrNarration && line.Dialouge.empty()) Add(l, "a line without text");
    // Narration is shown as written, so the heroine's default name there would survive renaming.
    if (line.Code == kNarration && (line.Dialouge.find(kHeroine) != std::string::npos ||
                                    line.Speaker.find(kHeroine) != std::string::npos)) {
      Add(l, fmt::format("narration names the heroine \"{}\", which a renamed heroine would see",
                         kHeroine));
    }
  }

  void CheckChoices(size_t l, const std::vector<EventDialouge>& list, size_t first) const {
    // Everything from the first choice to the end counts as the block. In a list of 8 records with
    // the first choice at index 5, the count is 3, even if the last of them is an ordinary line;
    // the loop then reports that line.
    size_t count = list.size() - first;
    if (count < kMinChoices || count > kMaxChoices) {
      Add(l, fmt::format("a choice block of {} choices", count));
    }
    for (size_t i = first; i < list.size(); ++i) {
      const EventDialouge& choice = list[i];
      if (choice.Code != kChoice) Add(l, "a line after the choices");
      if (!In(kChoiceTags, choice.Speaker)) {
        Add(l, fmt::format("choice tag \"{}\" (expected 0, 1 or 2)", choice.Speaker));
      }
      // A choice must stay within its event, so the target is compared with the event number of
      // this list's first record.
      if (!ValidTarget(choice.NextDialouge, list.front().Num)) {
        Add(l, fmt::format("choice leads to list {}, not a list of the same event",
                           choice.NextDialouge));
      }
    }
  }

  void CheckEnding(const EventDialouge& last, size_t l) const {
    // -1 ends the event here, so there is no target to check.
    if (last.NextDialouge == -1) return;
    if (!ValidTarget(last.NextDialouge, last.Num)) {
      Add(l, fmt::format("goes on to list {}, not a list of the same event", last.NextDialouge));
      return;
    }
    // The target's first record tells when it may start. A continuation has to start in an
    // afternoon (1) or as a date (2); a target with 0 is reported although it exists.
    int start = file[last.NextDialouge].front().NextDialouge;
    if (start != kStartAfternoon && start != kStartDate) {
      Add(l, fmt::format("goes on to list {}, whose start condition {} never plays it",
                         last.NextDialouge, start));
    }
  }

  void CheckList(size_t l) const {
    const std::vector<EventDialouge>& list = file[l];
    if (list.empty()) {
      Add(l, "is empty");
      // The checks below read front() and back(), which an empty list does not have.
      return;
    }
    int num = list.front().Num;
    if (num < 0 || num > kHappyEnding) Add(l, fmt::format("event number {}", num));
    for (const EventDialouge& line : list) CheckRecord(l, line, num);
    // A list that has choices goes on through their targets, so its last record is checked as a
    // choice and not as an ending.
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
    // A mark means that some list points here or that a rule below admits it; no path is followed
    // from the event's first list. Marks may be set for lists further on, so reporting waits for a
    // second loop.
    std::vector<bool> reached(file.size(), false);
    for (size_t l = 0; l < file.size(); ++l) {
      // An empty list is not marked for its position, so unless another list points to it, it is
      // reported here as well as in CheckList.
      if (file[l].empty()) continue;
      int num = file[l].front().Num;
      bool firstOfEvent =
          std::ranges::none_of(file.begin(), file.begin() + l,
                               [num](const auto& x) { return !x.empty() && x.front().Num == num; });
      // For 40 lists this admits 38 and 39. The sum avoids size() - 2, which would wrap around in
      // a file with one list.
      if (firstOfEvent || l + 2 >= file.size()) reached[l] = true;
      for (const EventDialouge& line : file[l]) {
        // Only choices and the last record hold a target. The addresses are compared because the
        // question is whether this is the last record, not one equal to it.
        bool leads = line.Code == kChoice || &line == &file[l].back();
        // Targets outside the file, and the -1 of an ending, are passed over here; CheckChoices
        // and CheckEnding report the bad ones.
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
          return line.Code == kIllustration && line.Illust == name;
        });
      });
      if (!shown) {
        findings.push_back(
            {std::string(resource), fmt::format("illustration \"{}\" is never shown", name)});
      }
    }
  }

  void CheckEvents() const {
    for (int num = 0; num <= kLastRegularEvent; ++num) {
      // The first list in file order with this number stands for the event's beginning, so only
      // its start condition is tested.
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
    // With fewer than two lists the unsigned subtraction below would wrap and index far outside
    // the file.
    if (file.size() < 2) return;
    // The good ending (19) belongs in the last list but one and the happy ending (20) in the last.
    for (auto [offset, num] : {std::pair{2, kGoodEnding}, std::pair{1, kHappyEnding}}) {
      size_t l = file.size() - offset;
      if (file[l].empty() || file[l].front().Num != num) {
        Add(l, fmt::format("the ending lists must be last: expected event {} here", num));
      }
    }
  }
};

void CheckEventScripts(const Resources& resources, std::vector<Finding>& findings) {
  for (std::string_view name : XmlEventDialougeData::kResources) {
    // A new object for each resource, so no lists carry over from the file before.
    EventDialougeFile file;
    if (auto read = XmlEventDialougeData::ReadDialouge(resources, name, file); !read) {
      findings.push_back({std::string(name), read.error().message});
      continue;
    }
    FileCheck check{name, file, findings};
    for (size_t l = 0; l < file.size(); ++l) check.CheckList(l);
    check.CheckEvents();
    check.CheckReachable();
    check.CheckIllustrations();
  }
}

void CheckCallFile(const Resources& resources, std::string_view name, size_t minimumCalls,
                   std::vector<Finding>& findings) {
  CallDialougeFile calls;
  if (auto read = XmlCallDialougeData::ReadDialouge(resources, name, calls); !read) {
    findings.push_back({std::string(name), read.error().message});
    return;
  }
  // More calls than the minimum are accepted. Too few are reported without returning, so the calls
  // that are there still get checked.
  if (calls.size() < minimumCalls) {
    findings.push_back({std::string(name),
                        fmt::format("{} calls, at least {} needed", calls.size(), minimumCalls)});
  }
  for (size_t c = 0; c < calls.size(); ++c) {
    if (calls[c].empty())
      findings.push_back({std::string(name), fmt::format("call {} is empty", c)});
  }
}

}  // namespace

void CheckScripts(const Resources& resources, std::vector<Finding>& findings) {
  CheckEventScripts(resources, findings);
  for (std::string_view name : XmlCallDialougeData::kReceiveResources) {
    CheckCallFile(resources, name, kReceiveCalls, findings);
  }
  for (std::string_view name : XmlCallDialougeData::kDispatchResources) {
    CheckCallFile(resources, name, kDispatchCalls, findings);
  }
  // One call is enough for this file, so only a file without calls falls short.
  CheckCallFile(resources, XmlCallDialougeData::kMotherResource, 1, findings);
}

}  // namespace ContentCheck
