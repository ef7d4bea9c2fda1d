// The social feed's drawn posts with their share and like marks ("PlayerSnsData.xml").
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/object.h"

// One drawn post: its code, and 1 once shared or liked.
struct PlayerSnsData {
  std::string Code;
  // Loading accepts any integer here and in isMind as it stands; neither is clamped to 0 or 1.
  int isShare = 0;
  int isMind = 0;
  bool operator==(const PlayerSnsData&) const = default;
};

class XmlPlayerSnsData : public Component {
 public:
  static constexpr std::string_view kFile = "PlayerSnsData.xml";
  static constexpr std::string_view kSeed = "PlayerSnsData";
  static constexpr std::string_view kRoot = "PLAYERSNSDATA";

  std::vector<PlayerSnsData> playerSnsDataLIst;
  std::filesystem::path xmlPath2;

  void Awake() override;
  std::vector<PlayerSnsData>& GetData2() { return playerSnsDataLIst; }
  // Replaces the live list first and then rewrites the whole file, even if nothing changed. If the
  // write fails, the error is returned but the new list stays.
  std::expected<void, Error> SaveData2(const std::vector<PlayerSnsData>& inputData);

  // Replaces the content of `out` on success and leaves it untouched on failure.
  static std::expected<void, Error> ReadPosts(pugi::xml_node root, std::vector<PlayerSnsData>& out);
  static std::expected<void, Error> Write2Pro(
      const std::vector<PlayerSnsData>& input, const std::filesystem::path& path,
      Files::Durability durability = Files::Durability::kPowerLoss);
};
