// The item catalogue ("ShopItemData") and the player's items ("PlayerItemData.xml"), merged with
// the packaged seed at every start so that items added in a later version appear in old saves.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/object.h"
#include "state/item_records.h"

class Resources;

class XmlGameItemData : public Component {
 public:
  static constexpr std::string_view kCatalogue = "ShopItemData";
  static constexpr std::string_view kSeed = "PlayerItemData";
  static constexpr std::string_view kFile = "PlayerItemData.xml";
  static constexpr std::string_view kRoot = "ITEMDATA";

  ShopItemGroups shopItemList;
  PlayerItemGroups playerItemList;
  PlayerItemGroups playerItemList_Base;
  PlayerItemGroups playerItemList_Resources;
  PlayerItemGroups playerItemList_PlayData;
  std::filesystem::path xmlPath;

  void Awake() override;

  ShopItemGroups& GetShopItemData() { return shopItemList; }
  const ShopItemGroups& GetShopItemData() const { return shopItemList; }
  PlayerItemGroups& GetPlayerItemData() { return playerItemList; }
  const PlayerItemGroups& GetPlayerItemData() const { return playerItemList; }
  // A fresh copy of the seed's items on every call.
  PlayerItemGroups GetPlayerItemData_Base() const { return playerItemList_Base; }
  // Makes `inputData` the live list and writes the file when it holds something else. Refused
  // (nothing written) while the items could not be loaded, so a failed start never overwrites
  // the player's file. During a run the owned items are part of the commit record, and the
  // record's derive step calls this after each commit.
  std::expected<void, Error> SavePlayerItemData(
      const PlayerItemGroups& inputData,
      Files::Durability durability = Files::Durability::kPowerLoss);
  // Makes the live list four empty groups and writes it.
  std::expected<void, Error> ClearPlayerItemData();

  // Appends one group of catalogue entries per child of the resource's root.
  static std::expected<void, Error> ReadShopItem(const Resources& resources,
                                                 std::string_view filepath,
                                                 ShopItemGroups& ListOfList);
  // Appends one group of holdings per child of the seed resource's root.
  static std::expected<void, Error> ReadPlayerItem(const Resources& resources,
                                                   std::string_view filepath,
                                                   PlayerItemGroups& ListOfList);
  // Holdings below an item document's root (seed or deciphered file).
  static std::expected<void, Error> ReadPlayerItemGroups(pugi::xml_node root,
                                                         PlayerItemGroups& ListOfList);
  static std::expected<void, Error> WritePro(
      const PlayerItemGroups& inputPlayerItem, const std::filesystem::path& filepath,
      Files::Durability durability = Files::Durability::kPowerLoss);
  // Every group in the seed's order; saved counts, buy counts and in-use values carried over by
  // code (first match); saved codes the seed lacks are dropped with a log line.
  static PlayerItemGroups MergeWithSeed(const PlayerItemGroups& seed,
                                        const PlayerItemGroups& saved);

 private:
  bool loaded_ = false;
  // What the file holds as far as this session knows: what was read or last written; empty
  // when there was no file.
  std::optional<PlayerItemGroups> fileList_;
};
