// Loading, merging and saving the player's items against the catalogue and the seed.
#include "state/xml_game_item_data.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/save_document.h"
#include "state/xml_fields.h"

namespace {

// Turns packaged and saved XML into the item catalogue and the player's holdings, and writes the
// holdings back. Awake drives it: catalogue first, then the seed, then the file (or the seed
// again), and the result is merged over the seed group by group. It sets loaded_ once all three
// reads have succeeded, and SavePlayerItemData refuses to write without it. Saves compare the live
// list with fileList_, the last known content of the file, so an unchanged list costs no write.
constexpr std::array<ContentTable::TextField<GameItem>, 5> kTextFields{{
    {"CODE", &GameItem::Code},
    {"NAME", &GameItem::Name},
    {"ITEMEXPLAIN", &GameItem::ItemExplain},
    {"USEEFFECT", &GameItem::UseEffect},
    {"GAINROUTE", &GameItem::GainRoute},
}};

// ReadGameItem passes on a failure from any of these, so one bad number loses the whole entry,
// while the texts above have no failure to report.
constexpr std::array<ContentTable::IntField<GameItem>, 10> kIntFields{{
    {"GROUP", &GameItem::Group},
    {"COST", &GameItem::Cost},
    {"EFFECTSTR", &GameItem::EffectStr},
    {"EFFECTMEN", &GameItem::EffectMen},
    {"EFFECTDEX", &GameItem::EffectDex},
    {"EFFECTSPE", &GameItem::EffectSpe},
    {"EFFECTCHA", &GameItem::EffectCha},
    {"EFFECTSEN", &GameItem::EffectSen},
    {"EFFECTPOP", &GameItem::EffectPop},
    {"EFFECTSIC", &GameItem::EffectSic},
}};

std::expected<GameItem, Error> ReadGameItem(pugi::xml_node node) {
  GameItem item;
  ContentTable::ReadTexts(node, kTextFields, item);
  if (auto ints = ContentTable::ReadInts(node, kIntFields, item); !ints) {
    return std::unexpected(ints.error());
  }
  return item;
}

// The three numbers are read in turn and the first failure is returned, so no half-filled holding
// gets out. A missing CODE is no failure: the holding then has the code "".
std::expected<PlayerItem, Error> ReadHolding(pugi::xml_node node) {
  auto count = ContentTable::Int(node, "COUNT");
  if (!count) return std::unexpected(count.error());
  auto buyCount = ContentTable::Int(node, "BUYCOUNT");
  if (!buyCount) return std::unexpected(buyCount.error());
  auto inUse = ContentTable::Int(node, "INUSE");
  if (!inUse) return std::unexpected(inUse.error());
  return PlayerItem(XmlFields::Text(node, "CODE"), *count, *buyCount, *inUse);
}

// Starts from a copy of the seed group, so membership, order and codes come from the seed and just
// three numbers from the save. With seed A:0, B:1 and saved B:5, C:2, the result is A:0, B:5, and
// C is logged and left out.
std::vector<PlayerItem> MergeGroup(int group, const std::vector<PlayerItem>& seed,
                                   const std::vector<PlayerItem>& saved) {
  std::vector<PlayerItem> merged = seed;
  for (PlayerItem& item : merged) {
    auto match = std::ranges::find(saved, item.Code, &PlayerItem::Code);
    // An item the save has never held keeps the seed's own numbers.
    if (match == saved.end()) continue;
    item.Count = match->Count;
    item.BuyCount = match->BuyCount;
    item.InUse = match->InUse;
  }
  // This pass changes nothing: `merged` was built from the seed and already lacks these codes. It
  // exists for the log line.
  for (const PlayerItem& old : saved) {
    if (std::ranges::find(seed, old.Code, &PlayerItem::Code) == seed.end()) {
      Log::Warnf("item {} of group {} is no longer sold; dropped from the saved items", old.Code,
                 group);
    }
  }
  return merged;
}

}  // namespace

std::expected<void, Error> XmlGameItemData::ReadShopItem(const Resources& resources,
                                                         std::string_view filepath,
                                                         ShopItemGroups& ListOfList) {
  return ContentTable::LoadBlocks<GameItem>(resources, filepath, kRoot, ReadGameItem, ListOfList);
}

std::expected<void, Error> XmlGameItemData::ReadPlayerItemGroups(pugi::xml_node root,
                                                                 PlayerItemGroups& ListOfList) {
  return ContentTable::ReadBlocks<PlayerItem>(root, ReadHolding, ListOfList);
}

std::expected<void, Error> XmlGameItemData::ReadPlayerItem(const Resources& resources,
                                                           std::string_view filepath,
                                                           PlayerItemGroups& ListOfList) {
  return ContentTable::LoadBlocks<PlayerItem>(resources, filepath, kRoot, ReadHolding, ListOfList);
}

std::expected<void, Error> XmlGameItemData::WritePro(const PlayerItemGroups& inputPlayerItem,
                                                     const std::filesystem::path& filepath,
                                                     Files::Durability durability) {
  pugi::xml_document document;
  // A string_view does not promise a terminating zero, so the name goes through a temporary
  // string, which lives until the call ends.
  pugi::xml_node root = document.append_child(std::string(kRoot).c_str());
  for (const auto& group : inputPlayerItem) {
    // An empty group still gets its SET element. Groups are known by position alone, so skipping
    // one would shift every later group down by one when the file is read back.
    pugi::xml_node set = root.append_child("SET");
    for (const PlayerItem& item : group) {
      pugi::xml_node node = set.append_child("item");
      XmlFields::AddText(node, "CODE", item.Code);
      XmlFields::AddInt(node, "COUNT", item.Count);
      XmlFields::AddInt(node, "BUYCOUNT", item.BuyCount);
      XmlFields::AddInt(node, "INUSE", item.InUse);
    }
  }
  return SaveDocument::WriteCiphered(filepath, document, durability);
}

// The seed decides how many groups there are. With four seed groups and three saved ones, group 3
// merges with an empty list and keeps the seed's numbers; a fifth saved group would not be
// visited.
PlayerItemGroups XmlGameItemData::MergeWithSeed(const PlayerItemGroups& seed,
                                                const PlayerItemGroups& saved) {
  PlayerItemGroups merged;
  for (size_t g = 0; g < seed.size(); ++g) {
    // A named empty vector makes both branches of the conditional lvalues of the same type, so
    // saved[g] is bound by reference and not copied.
    static const std::vector<PlayerItem> kNone;
    merged.push_back(MergeGroup(static_cast<int>(g), seed[g], g < saved.size() ? saved[g] : kNone));
  }
  return merged;
}

void XmlGameItemData::Awake() {
  Platform& platform = scene().platform();
  if (auto read = ReadShopItem(platform.resources, kCatalogue, shopItemList); !read) {
    Log::Errorf("item catalogue {} unreadable, items not loaded: {}", kCatalogue,
                read.error().message);
    // Returning here, as at the other failed reads below, leaves loaded_ false, so later saves are
    // refused.
    return;
  }
  if (auto read = ReadPlayerItem(platform.resources, kSeed, playerItemList_Resources); !read) {
    Log::Errorf("item seed {} unreadable, items not loaded: {}", kSeed, read.error().message);
    return;
  }
  // Has to be set before the save at the end of this method, which writes to it.
  xmlPath = SaveDocument::PathFor(platform, kFile);
  const SaveFile saveFile{std::string(kFile), std::string(kSeed), std::string(kRoot), true};
  auto source = SaveDocument::LoadFileOrSeed(platform, saveFile, [this](pugi::xml_node root) {
    // The reader appends groups, so anything already in the list would push the file's groups to
    // wrong positions.
    playerItemList_PlayData.clear();
    return ReadPlayerItemGroups(root, playerItemList_PlayData);
  });
  if (!source) {
    Log::Errorf("items not loaded: {}", source.error().message);
    return;
  }
  for (size_t g = 0; g < playerItemList_Resources.size(); ++g) {
    Log::Infof("playerItemList_Resources[{}].Count = {}", g, playerItemList_Resources[g].size());
    // The file may hold fewer groups than the seed, so the index is checked first and a missing
    // group is logged as 0.
    size_t saved = g < playerItemList_PlayData.size() ? playerItemList_PlayData[g].size() : 0;
    Log::Infof("playerItemList_PlayData[{}].Count = {}", g, saved);
  }
  playerItemList = MergeWithSeed(playerItemList_Resources, playerItemList_PlayData);
  playerItemList_Base = playerItemList_Resources;
  // Must come before the save below, which would otherwise be refused.
  loaded_ = true;
  // The file holds what was read; it is written when there was none (the seed) or the merge
  // changed it, never when nothing did.
  if (*source == SaveSource::kFile) fileList_ = playerItemList_PlayData;
  // A merge over the player's own file keeps its sync: only a seed can be written out again.
  const Files::Durability durability =
      *source == SaveSource::kSeed ? kSeedWriteOut : Files::Durability::kPowerLoss;
  // With a seed as source fileList_ is still empty, so this writes; with a file it writes only if
  // the merge changed something. A failure is just logged, and the merged list stays in use.
  if (auto written = SavePlayerItemData(playerItemList, durability); !written) {
    Log::Errorf("{} not written: {}", kFile, written.error().message);
  }
  if (playerItemList.size() > kInteriorGroup) {
    for (const PlayerItem& item : playerItemList[kInteriorGroup]) {
      Log::Debugf("{} || {} || {}", item.Code, item.Count, item.InUse);
    }
  }
}

std::expected<void, Error> XmlGameItemData::SavePlayerItemData(const PlayerItemGroups& inputData,
                                                               Files::Durability durability) {
  if (!loaded_) return Fail("the player's items were never loaded; not saving over their file");
  // Passing the live list itself skips both the comparison and the copy. The live list takes the
  // new data before the write, and keeps it even if the write fails.
  if (&inputData != &playerItemList && inputData != playerItemList) playerItemList = inputData;
  // An empty optional equals no list, so without a known file even an empty list is written.
  if (fileList_ == playerItemList) return {};
  auto written = WritePro(playerItemList, xmlPath, durability);
  // Updated only after success, so a repeated save of the same data tries again after a failed
  // write.
  if (written) fileList_ = playerItemList;
  return written;
}

std::expected<void, Error> XmlGameItemData::ClearPlayerItemData() {
  // Passes the same checks as any save: refused before a successful load, and no write if the list
  // is already cleared. The groups stay present but empty, so indexing by group still works.
  return SavePlayerItemData(PlayerItemGroups(kItemGroupCount));
}
