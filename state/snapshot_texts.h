// The texts of the weekly snapshots in the run's section of the commit record, kept between
// commits: each commit writes, and its derive step reads, a dozen of them, and all but the live
// numbers change only at a week's end.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "state/xml_player_status_data.h"

class SnapshotTexts {
 public:
  // The text of `snapshot` written at place `at` of a section; made again only when it changed.
  const std::string& Text(size_t at, const PlayerStatuseData& snapshot);
  // The snapshot of `text` read at place `at`; parsed again only when the text changed.
  std::expected<PlayerStatuseData, Error> Parse(size_t at, std::string_view text);

 private:
  std::vector<std::pair<PlayerStatuseData, std::string>> written_;
  std::vector<std::pair<std::string, PlayerStatuseData>> read_;
};
