// The room decoration list ("PlayerRoomData.xml", plain XML): read at start, written only by its
// own save and clear operations. The room itself is drawn from the interior items in use.
#pragma once

#include <array>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/object.h"

class Resources;

// One room decoration: the part codes and the props at the wall and desk markers.
struct RoomData {
  std::string RoomWall, RoomOut, RoomWindow, RoomCurtain, RoomCarpet, RoomBed, RoomTable, RoomChair,
      RoomCelling;
  std::array<std::string, 4> RoomCWLeftItem;
  std::array<std::string, 4> RoomCWRightItem;
  std::array<std::string, 3> RoomTableItem;
  bool operator==(const RoomData&) const = default;
};

class XmlRoomItemData : public Component {
 public:
  static constexpr std::string_view kFile = "PlayerRoomData.xml";
  static constexpr std::string_view kSeed = "PlayerRoomData";
  static constexpr std::string_view kRoot = "ROOMDATA";

  std::vector<RoomData> roomItemData;
  std::filesystem::path xmlPath;

  // Reads the file, or the seed when there is none; writes nothing.
  void Awake() override;
  std::vector<RoomData>& GetPlayerRoomData() { return roomItemData; }
  std::expected<void, Error> SavePlayerRoomData(const std::vector<RoomData>& inputData);
  std::expected<void, Error> ClearPlayerRoomData();

  // Append one record per child of the root to `RoomItemList`.
  static std::expected<void, Error> ReadByResources(const Resources& resources,
                                                    std::string_view filepath,
                                                    std::vector<RoomData>& RoomItemList);
  static std::expected<void, Error> ReadByData(const std::filesystem::path& filepath,
                                               std::vector<RoomData>& RoomItemList);
  static std::expected<void, Error> ReadRooms(pugi::xml_node root,
                                              std::vector<RoomData>& RoomItemList);
  static std::expected<void, Error> Write(const std::vector<RoomData>& inputRoomData,
                                          const std::filesystem::path& filepath);
};
