// The album, kept across runs: completed events and taken choices ("EventProcessData.xml"),
// unlocked illustrations and main-ending counts ("EventIllustData.xml").
#pragma once

#include <array>
#include <expected>
#include <filesystem>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/object.h"

class Platform;

// One character event: completed, and which of its (up to three) choices were taken.
struct EventProcessData {
  int EventProcess = 0;
  std::array<int, 3> EventChoice{};
  bool operator==(const EventProcessData&) const = default;
};

// One album page: page 0 counts main endings, page c + 1 holds character c's illustrations.
struct EventIllustData {
  std::array<int, 5> EventIllust{};
  std::array<int, 4> SeasonIllust{};
  std::array<int, 2> EndingIllust{};
  bool operator==(const EventIllustData&) const = default;
};

using EventProcessSets = std::vector<std::vector<EventProcessData>>;

class XmlAlbumData : public Component {
 public:
  static constexpr std::string_view kProcessFile = "EventProcessData.xml";
  static constexpr std::string_view kProcessSeed = "EventProcessData";
  static constexpr std::string_view kProcessRoot = "EVENTPROCESSDATA";
  static constexpr std::string_view kIllustFile = "EventIllustData.xml";
  static constexpr std::string_view kIllustSeed = "EventIllustData";
  static constexpr std::string_view kIllustRoot = "EVENTILLUSTDATA";

  EventProcessSets eventProcessList;
  std::vector<EventIllustData> eventIllustList;
  std::filesystem::path xmlPath;
  std::filesystem::path xmlPath2;

  // Each file is loaded on its own, so one unreadable file cannot empty the other.
  void Awake() override;

  EventProcessSets& GetData() { return eventProcessList; }
  std::vector<EventIllustData>& GetData2() { return eventIllustList; }
  std::expected<void, Error> SaveData(const EventProcessSets& inputData);
  std::expected<void, Error> SaveData2(const std::vector<EventIllustData>& inputData);

  // The counts of the main endings reached, page 0: EventIllust[0..4], then SeasonIllust[0].
  // They change only with an ending, a step of a run, so the run's commit record carries them and
  // the file follows it (SaveData2IfChanged); all zeros when the album has no page 0.
  static constexpr size_t kMainEndingEntries = 6;
  std::array<int, kMainEndingEntries> MainEndingCounts() const;
  void SetMainEndingCounts(const std::array<int, kMainEndingEntries>& counts);
  std::expected<void, Error> SaveData2IfChanged();

  // Layout readers below the root (seed or deciphered file) and ciphered writers.
  static std::expected<void, Error> ReadProcess(pugi::xml_node root, EventProcessSets& out);
  static std::expected<void, Error> ReadIllust(pugi::xml_node root,
                                               std::vector<EventIllustData>& out);
  static std::expected<void, Error> WritePro(
      const EventProcessSets& input, const std::filesystem::path& path,
      Files::Durability durability = Files::Durability::kPowerLoss);
  static std::expected<void, Error> Write2Pro(
      const std::vector<EventIllustData>& input, const std::filesystem::path& path,
      Files::Durability durability = Files::Durability::kPowerLoss);
  // Grows a loaded album to the seed's shape (sets, entries, pages), so a save from an older
  // version with fewer entries never leaves an event number without its entry.
  static void PadToSeed(EventProcessSets& loaded, const EventProcessSets& seed);
  static void PadToSeed(std::vector<EventIllustData>& loaded,
                        const std::vector<EventIllustData>& seed);

 private:
  void LoadProcess(Platform& platform);
  void LoadIllust(Platform& platform);

  std::vector<EventIllustData> writtenIllust_;  // what the illustration file holds
};
