// Loading and saving the two album files.
#include "state/xml_album_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/save_document.h"
#include "state/xml_fields.h"

namespace {

// The first field that cannot be read ends the entry; through the reader given to LoadFileOrSeed,
// one bad entry makes the whole file count as unreadable.
std::expected<EventProcessData, Error> ReadProcessEntry(pugi::xml_node node) {
  EventProcessData entry;
  auto process = ContentTable::Int(node, "EVENTPROCESS");
  if (!process) return std::unexpected(process.error());
  entry.EventProcess = *process;
  if (auto read = ContentTable::Ints(node, "EVENTCHOICE", entry.EventChoice); !read) {
    return std::unexpected(read.error());
  }
  return entry;
}

std::expected<EventIllustData, Error> ReadIllustPage(pugi::xml_node node) {
  EventIllustData page;
  if (auto r = ContentTable::Ints(node, "EVENTILLUST", page.EventIllust); !r) {
    return std::unexpected(r.error());
  }
  if (auto r = ContentTable::Ints(node, "SEASONILLUST", page.SeasonIllust); !r) {
    return std::unexpected(r.error());
  }
  if (auto r = ContentTable::Ints(node, "ENDINGILLUST", page.EndingIllust); !r) {
    return std::unexpected(r.error());
  }
  return page;
}

// Numbers the attributes from 0 after the prefix: three values under EVENTCHOICE become
// EVENTCHOICE0, EVENTCHOICE1 and EVENTCHOICE2.
template <size_t N>
void AddInts(pugi::xml_node node, std::string_view prefix, const std::array<int, N>& values) {
  for (size_t i = 0; i < N; ++i) {
    XmlFields::AddInt(node, fmt::format("{}{}", prefix, i).c_str(), values[i]);
  }
}

// Loads one file by the file-or-seed rule, grows it to the seed's shape and writes the seed out
// when the file was missing or unreadable.
template <class List>
void LoadAlbumFile(Platform& platform, const SaveFile& saveFile,
                   std::expected<void, Error> (*read)(pugi::xml_node, List&),
                   std::expected<void, Error> (*write)(const List&, const std::filesystem::path&,
                                                       Files::Durability),
                   List& list) {
  // The reader may run twice, first on the file and then on the seed, so it clears the list each
  // time; otherwise entries of a half-read file could stay in front of the seed's.
  auto source = SaveDocument::LoadFileOrSeed(platform, saveFile, [&](pugi::xml_node root) {
    list.clear();
    return read(root, list);
  });
  if (!source) {
    Log::Errorf("album file {} not loaded: {}", saveFile.fileName, source.error().message);
    return;
  }
  std::filesystem::path path = SaveDocument::PathFor(platform, saveFile.fileName);
  // A file that loaded is not written back here. The seed is read only for its shape, and what the
  // padding adds stays in memory until the next save. If the seed cannot be read, the list stays
  // as the file gave it.
  if (*source == SaveSource::kFile) {
    auto seedDocument = SaveDocument::ReadSeed(platform, saveFile);
    List seed;
    if (seedDocument && read((*seedDocument)->document_element(), seed)) {
      XmlAlbumData::PadToSeed(list, seed);
    }
    return;
  }
  // Reached only when the list came from the seed. A failed write is just logged: the list in
  // memory is complete, and the next start can take the seed again.
  if (auto written = write(list, path, kSeedWriteOut); !written) {
    Log::Errorf("{} not written: {}", saveFile.fileName, written.error().message);
  }
}

}  // namespace

std::expected<void, Error> XmlAlbumData::ReadProcess(pugi::xml_node root, EventProcessSets& out) {
  return ContentTable::ReadBlocks<EventProcessData>(root, ReadProcessEntry, out);
}

// The pages are gathered apart and moved into `out` only when all of them were read, so a failure
// leaves `out` as it was.
std::expected<void, Error> XmlAlbumData::ReadIllust(pugi::xml_node root,
                                                    std::vector<EventIllustData>& out) {
  auto pages = ContentTable::ReadRows<EventIllustData>(root, ReadIllustPage);
  if (!pages) return std::unexpected(pages.error());
  out = std::move(*pages);
  return {};
}

// An entry is known only by its position, so sets and entries are written in list order, and an
// empty set still gets its SET element to keep the later sets in place.
std::expected<void, Error> XmlAlbumData::WritePro(const EventProcessSets& input,
                                                  const std::filesystem::path& path,
                                                  Files::Durability durability) {
  pugi::xml_document document;
  // pugixml wants a terminated name, which a string_view does not promise; it copies the name, so
  // the temporary string may end with the statement.
  pugi::xml_node root = document.append_child(std::string(kProcessRoot).c_str());
  for (const auto& set : input) {
    pugi::xml_node setNode = root.append_child("SET");
    for (const EventProcessData& entry : set) {
      pugi::xml_node node = setNode.append_child("item");
      XmlFields::AddInt(node, "EVENTPROCESS", entry.EventProcess);
      AddInts(node, "EVENTCHOICE", entry.EventChoice);
    }
  }
  return SaveDocument::WriteCiphered(path, document, durability);
}

std::expected<void, Error> XmlAlbumData::Write2Pro(const std::vector<EventIllustData>& input,
                                                   const std::filesystem::path& path,
                                                   Files::Durability durability) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(std::string(kIllustRoot).c_str());
  for (const EventIllustData& page : input) {
    pugi::xml_node node = root.append_child("item");
    AddInts(node, "EVENTILLUST", page.EventIllust);
    AddInts(node, "SEASONILLUST", page.SeasonIllust);
    AddInts(node, "ENDINGILLUST", page.EndingIllust);
  }
  return SaveDocument::WriteCiphered(path, document, durability);
}

// Adds only what is missing at the ends; loaded entries are neither changed nor removed. With
// loaded sets of 3 and 5 entries and a seed of three sets of 4, set 0 gains the seed's entry 3,
// set 1 keeps its 5, and set 2 is created with all 4.
void XmlAlbumData::PadToSeed(EventProcessSets& loaded, const EventProcessSets& seed) {
  for (size_t c = 0; c < seed.size(); ++c) {
    // `c` grows by one and each missing set is added at once, so a single push is enough for
    // `loaded[c]` to exist below.
    if (c == loaded.size()) loaded.push_back({});
    for (size_t e = loaded[c].size(); e < seed[c].size(); ++e) loaded[c].push_back(seed[c][e]);
  }
}

void XmlAlbumData::PadToSeed(std::vector<EventIllustData>& loaded,
                             const std::vector<EventIllustData>& seed) {
  for (size_t p = loaded.size(); p < seed.size(); ++p) loaded.push_back(seed[p]);
}

void XmlAlbumData::LoadProcess(Platform& platform) {
  // Set before loading, so that SaveData has its target even when neither the file nor the seed
  // could be read.
  xmlPath = SaveDocument::PathFor(platform, kProcessFile);
  const SaveFile saveFile{std::string(kProcessFile), std::string(kProcessSeed),
                          std::string(kProcessRoot), true};
  LoadAlbumFile<EventProcessSets>(platform, saveFile, ReadProcess, WritePro, eventProcessList);
}

void XmlAlbumData::LoadIllust(Platform& platform) {
  xmlPath2 = SaveDocument::PathFor(platform, kIllustFile);
  const SaveFile saveFile{std::string(kIllustFile), std::string(kIllustSeed),
                          std::string(kIllustRoot), true};
  LoadAlbumFile<std::vector<EventIllustData>>(platform, saveFile, ReadIllust, Write2Pro,
                                              eventIllustList);
  // The list is taken after padding, so pages added from the seed do not by themselves make
  // SaveData2IfChanged write.
  writtenIllust_ = eventIllustList;
}

void XmlAlbumData::Awake() {
  LoadProcess(scene().platform());
  LoadIllust(scene().platform());
}

std::expected<void, Error> XmlAlbumData::SaveData(const EventProcessSets& inputData) {
  // GetData hands out this very list, so a caller may pass it back; then there is nothing to copy.
  // The list in memory takes the new data even if the write fails.
  if (&inputData != &eventProcessList) eventProcessList = inputData;
  return WritePro(eventProcessList, xmlPath);
}

std::expected<void, Error> XmlAlbumData::SaveData2(const std::vector<EventIllustData>& inputData) {
  if (&inputData != &eventIllustList) eventIllustList = inputData;
  auto written = Write2Pro(eventIllustList, xmlPath2);
  // Moves on only after a successful write, so after a failed one SaveData2IfChanged still sees a
  // difference and tries again.
  if (written) writtenIllust_ = eventIllustList;
  return written;
}

std::expected<void, Error> XmlAlbumData::SaveData2IfChanged() {
  if (eventIllustList == writtenIllust_) return {};
  return SaveData2(eventIllustList);
}

std::array<int, XmlAlbumData::kMainEndingEntries> XmlAlbumData::MainEndingCounts() const {
  std::array<int, kMainEndingEntries> counts{};
  if (eventIllustList.empty()) return counts;
  const EventIllustData& page = eventIllustList.front();
  // The five EventIllust counts fill places 0 to 4 and SeasonIllust[0] the last: {1,0,2,0,0} and 3
  // give {1,0,2,0,0,3}.
  std::copy(page.EventIllust.begin(), page.EventIllust.end(), counts.begin());
  counts.back() = page.SeasonIllust[0];
  return counts;
}

// The reverse of MainEndingCounts. It changes only the list in memory; SaveData2IfChanged brings
// the file up to date. Without page 0 the counts are dropped.
void XmlAlbumData::SetMainEndingCounts(const std::array<int, kMainEndingEntries>& counts) {
  if (eventIllustList.empty()) return;
  EventIllustData& page = eventIllustList.front();
  // Stops before the sixth count, because EventIllust has room for only five.
  std::copy(counts.begin(), counts.end() - 1, page.EventIllust.begin());
  page.SeasonIllust[0] = counts.back();
}
