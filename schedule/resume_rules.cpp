// The job application's rules.
#include "schedule/resume_rules.h"

#include "state/xml_album_data.h"
#include "state/xml_schedule_store_data.h"
#include "story/event_script.h"

namespace resume {

namespace {

// The minimums in the status order with their labels.
struct Minimum {
  std::string_view label;
  // A pointer to the member, so one loop can read each minimum from whichever shop it is given.
  int ScheduleStoreData::*field;
};
// Row i is compared with status[i], so this order must match the one CurrentStatus fills in.
constexpr std::array<Minimum, 7> kMinimums{{{"체력", &ScheduleStoreData::minStr},
                                            {"멘탈", &ScheduleStoreData::minMen},
                                            {"손재주", &ScheduleStoreData::minDex},
                                            {"말재주", &ScheduleStoreData::minSpe},
                                            {"매력", &ScheduleStoreData::minCha},
                                            {"감수성", &ScheduleStoreData::minSen},
                                            {"인기", &ScheduleStoreData::minPop}}};

// The pairs are mutual, 0 with 3 and 1 with 2, so a hire at either shop blocks the other.
constexpr std::array<int, kShopCount> kOverlap{3, 2, 1, 0};

// Album page 0 counts the main endings: entries 2 to 4 of EventIllust and SeasonIllust[0] are
// the normal, rich, almighty and boss endings (weakness and debt do not open the shops).
constexpr std::array<size_t, 3> kOpeningMainEndings{2, 3, 4};
constexpr size_t kFirstCharacterPage = 1;  // pages 1 and 2: characters 0 and 1

}  // namespace

// Indexed by shop. A wearer is a character index plus one: wearer 4 is character 3, pictured on
// shop 2's page.
const std::array<Caller, kShopCount> kCallers{{
    {"은애", event_script::kFirstSideFigure, -1},
    {"서준", 2, 2},
    {"하민", 4, 4},
    {"가은", 6, 6},
}};

const std::array<std::array<int, 2>, kShopCount> kShopCharacters{
    {{0, -1}, {1, -1}, {3, 2}, {4, 5}}};

// One value short of its minimum gives 0, equality passes. SubmitFunc stops at 0, so even the shop
// that always hires needs its minimums met.
int PassRatio(const ScheduleStoreData& shop, const Status& status) {
  for (size_t i = 0; i < kMinimums.size(); ++i) {
    if (status[i] < shop.*kMinimums[i].field) return 0;
  }
  return kPassChance;
}

int OverlappingShop(int k) {
  return k >= 0 && k < kShopCount ? kOverlap[static_cast<size_t>(k)] : -1;
}

bool LockedUntilAnEnding(int k) { return k == 2 || k == 3; }

// Adds up the counts and asks for at least one. An empty album gives false, and one with two pages
// is read only as far as it goes.
bool EndingInTheAlbum(const std::vector<EventIllustData>& album) {
  int count = 0;
  if (!album.empty()) {
    for (size_t entry : kOpeningMainEndings) count += album[0].EventIllust[entry];
    count += album[0].SeasonIllust[0];
  }
  for (size_t page = kFirstCharacterPage; page < kFirstCharacterPage + 2 && page < album.size();
       ++page) {
    for (int ending : album[page].EndingIllust) count += ending;
  }
  return count > 0;
}

// Minimums of 0 are left out and the rest move up; PassRatio still tests all seven.
std::vector<Requirement> Requirements(const ScheduleStoreData& shop, const Status& status) {
  std::vector<Requirement> rows;
  for (size_t i = 0; i < kMinimums.size() && rows.size() < kRequirementRows; ++i) {
    const int minimum = shop.*kMinimums[i].field;
    if (minimum > 0) rows.push_back({kMinimums[i].label, status[i], minimum});
  }
  return rows;
}

}  // namespace resume
