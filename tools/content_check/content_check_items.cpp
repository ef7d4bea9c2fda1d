// The content checker's checks of the item catalogue, the item seed and the other save seeds.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "items/item_codes.h"
#include "platform/formats.h"
#include "platform/resources.h"
#include "state/content_table.h"
#include "state/save_document.h"
#include "state/xml_album_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_room_item_data.h"
#include "tools/content_check/content_check.h"

namespace ContentCheck {

namespace {

constexpr std::string_view kCatalogue = XmlGameItemData::kCatalogue;
constexpr std::string_view kSeed = XmlGameItemData::kSeed;
constexpr size_t kGoodsCount = 16;
constexpr int kMaxNameLength = 8;  // Korean characters that fit an item box
// Event numbers a character can finish: 0-14 regular, 15-18 seasons, 19 and 20 endings.
constexpr size_t kAlbumEventsPerCharacter = 21;
constexpr size_t kAlbumCharacters = 6;
constexpr size_t kAlbumPages = 7;

constexpr std::array<std::string_view, 3> kDefaultOutfits{"C_001", "C_101", "C_201"};

void Add(std::vector<Finding>& findings, std::string_view resource, std::string message) {
  findings.push_back({std::string(resource), std::move(message)});
}

bool HasEffects(const GameItem& item) {
  return item.EffectStr || item.EffectMen || item.EffectDex || item.EffectSpe || item.EffectCha ||
         item.EffectSen || item.EffectPop || item.EffectSic;
}

void CheckGoods(const std::vector<GameItem>& goods, std::vector<Finding>& findings) {
  if (goods.size() != kGoodsCount) {
    Add(findings, kCatalogue, fmt::format("{} goods, expected {}", goods.size(), kGoodsCount));
  }
  for (size_t i = 0; i < goods.size(); ++i) {
    bool gift = i >= static_cast<size_t>(ItemCodes::kFirstGiftPosition);
    std::string expected = fmt::format("G_1{:02}", i - ItemCodes::kFirstGiftPosition + 1);
    if (gift && goods[i].Code != expected) {
      Add(findings, kCatalogue,
          fmt::format("goods position {} is \"{}\", expected \"{}\" (gift "
                      "replies are indexed by position)",
                      i, goods[i].Code, expected));
    }
    if (!gift && ItemCodes::IsGiftable(goods[i].Code)) {
      Add(findings, kCatalogue,
          fmt::format("goods position {} is \"{}\"; the first four goods "
                      "must be non-gifts (\"G_00...\")",
                      i, goods[i].Code));
    }
  }
}

void CheckCatalogueCodes(const ShopItemGroups& catalogue, std::vector<Finding>& findings) {
  std::set<std::string> seen;
  for (size_t g = 0; g < catalogue.size(); ++g) {
    for (const GameItem& item : catalogue[g]) {
      if (ItemCodes::GroupOf(item.Code) != static_cast<ItemGroup>(g) ||
          (g == kFoodsGroup && !ItemCodes::IsFood(item.Code))) {
        Add(findings, kCatalogue, fmt::format("\"{}\" stands in group {}", item.Code, g));
      }
      if (!seen.insert(item.Code).second) {
        Add(findings, kCatalogue, fmt::format("code \"{}\" appears twice", item.Code));
      }
      if (item.Name.empty() || CharacterCount(item.Name) > kMaxNameLength) {
        Add(findings, kCatalogue,
            fmt::format("\"{}\" has name \"{}\" (1 to {} characters)", item.Code, item.Name,
                        kMaxNameLength));
      }
      if (item.ItemExplain.empty()) {
        Add(findings, kCatalogue, fmt::format("\"{}\" has no explanation", item.Code));
      }
      auto group = ItemCodes::RoomGroupOf(item.Code);
      const ItemCodes::RoomGroup* row = group ? ItemCodes::FindRoomGroup(*group) : nullptr;
      if (row && row->isProp && HasEffects(item)) {
        Add(findings, kCatalogue,
            fmt::format("prop \"{}\" has effects, which props never apply", item.Code));
      }
    }
  }
  // The clothes and room images exist exactly for the image table's codes.
  for (const std::string& code : ItemCodes::FullImageCodes()) {
    if (!seen.contains(code)) {
      Add(findings, kCatalogue, fmt::format("\"{}\" of the image table is not sold", code));
    }
  }
  for (size_t g : {kClothesGroup, kInteriorGroup}) {
    if (g >= catalogue.size()) continue;
    for (const GameItem& item : catalogue[g]) {
      if (!ItemCodes::FullSpriteOf(item.Code)) {
        Add(findings, kCatalogue, fmt::format("\"{}\" has no image in the image table", item.Code));
      }
    }
  }
}

// Every item shows its preview in the shop and the inventory, and every outfit and room item its
// full image (the room is drawn from them): a code without its picture would show a placeholder.
void CheckItemSprites(const Resources& resources, const ShopItemGroups& catalogue,
                      std::vector<Finding>& findings) {
  for (const std::vector<GameItem>& group : catalogue) {
    for (const GameItem& item : group) {
      std::string preview = ItemCodes::PreviewSpriteName(item.Code);
      if (!resources.SpritePath(preview)) {
        Add(findings, kCatalogue,
            fmt::format("\"{}\" has no preview sprite \"{}\"", item.Code, preview));
      }
      std::optional<std::string> full = ItemCodes::FullSpriteName(item.Code);
      if (full && !resources.SpritePath(*full)) {
        Add(findings, kCatalogue,
            fmt::format("\"{}\" has no full image sprite \"{}\"", item.Code, *full));
      }
    }
  }
}

bool IsDefault(std::string_view code) {
  if (std::ranges::find(kDefaultOutfits, code) != kDefaultOutfits.end()) return true;
  auto group = ItemCodes::RoomGroupOf(code);
  const ItemCodes::RoomGroup* row = group ? ItemCodes::FindRoomGroup(*group) : nullptr;
  return row && !row->isProp && ItemCodes::RoomNumberOf(code) == 1;
}

void CheckSeedItems(const ShopItemGroups& catalogue, const PlayerItemGroups& seed,
                    std::vector<Finding>& findings) {
  if (seed.size() != kItemGroupCount) {
    Add(findings, kSeed, fmt::format("{} groups, expected {}", seed.size(), kItemGroupCount));
  }
  for (size_t g = 0; g < seed.size() && g < catalogue.size(); ++g) {
    if (seed[g].size() != catalogue[g].size()) {
      Add(findings, kSeed,
          fmt::format("group {} holds {} items, the catalogue {}", g, seed[g].size(),
                      catalogue[g].size()));
    }
    for (size_t i = 0; i < seed[g].size() && i < catalogue[g].size(); ++i) {
      const PlayerItem& item = seed[g][i];
      if (item.Code != catalogue[g][i].Code) {
        Add(findings, kSeed,
            fmt::format("group {} position {} is \"{}\", the catalogue has \"{}\"", g, i, item.Code,
                        catalogue[g][i].Code));
      }
      bool isDefault = IsDefault(item.Code);
      if (isDefault != (item.InUse == ItemCodes::kInUse) || (isDefault && item.Count < 1)) {
        Add(findings, kSeed,
            fmt::format("\"{}\" must be {}", item.Code,
                        isDefault ? "held and in use (a default)" : "not in use at the start"));
      }
    }
  }
}

void CheckAlbumSeeds(const Resources& resources, std::vector<Finding>& findings) {
  auto process =
      ContentTable::Load(resources, XmlAlbumData::kProcessSeed, XmlAlbumData::kProcessRoot);
  EventProcessSets sets;
  if (process) {
    if (auto read = XmlAlbumData::ReadProcess((*process)->document_element(), sets); !read) {
      process = std::unexpected(read.error());
    }
  }
  if (!process) {
    Add(findings, XmlAlbumData::kProcessSeed, process.error().message);
  } else if (sets.size() != kAlbumCharacters || std::ranges::any_of(sets, [](const auto& s) {
               return s.size() < kAlbumEventsPerCharacter;
             })) {
    Add(findings, XmlAlbumData::kProcessSeed,
        fmt::format("needs {} character sets of at least {} events", kAlbumCharacters,
                    kAlbumEventsPerCharacter));
  }
  auto illust = ContentTable::Load(resources, XmlAlbumData::kIllustSeed, XmlAlbumData::kIllustRoot);
  std::vector<EventIllustData> pages;
  if (illust) {
    if (auto read = XmlAlbumData::ReadIllust((*illust)->document_element(), pages); !read) {
      illust = std::unexpected(read.error());
    }
  }
  if (!illust) {
    Add(findings, XmlAlbumData::kIllustSeed, illust.error().message);
  } else if (pages.size() != kAlbumPages) {
    Add(findings, XmlAlbumData::kIllustSeed,
        fmt::format("{} pages, expected {}", pages.size(), kAlbumPages));
  }
}

}  // namespace

void CheckItems(const Resources& resources, std::vector<Finding>& findings) {
  ShopItemGroups catalogue;
  if (auto read = XmlGameItemData::ReadShopItem(resources, kCatalogue, catalogue); !read) {
    Add(findings, kCatalogue, read.error().message);
    return;
  }
  if (catalogue.size() != kItemGroupCount) {
    Add(findings, kCatalogue,
        fmt::format("{} groups, expected {}", catalogue.size(), kItemGroupCount));
    return;
  }
  CheckGoods(catalogue[kGoodsGroup], findings);
  CheckCatalogueCodes(catalogue, findings);
  CheckItemSprites(resources, catalogue, findings);
  PlayerItemGroups seed;
  if (auto read = XmlGameItemData::ReadPlayerItem(resources, kSeed, seed); !read) {
    Add(findings, kSeed, read.error().message);
    return;
  }
  CheckSeedItems(catalogue, seed, findings);
}

void CheckSaveSeeds(const Resources& resources, std::vector<Finding>& findings) {
  CheckAlbumSeeds(resources, findings);
  auto feed = ContentTable::Load(resources, XmlPlayerSnsData::kSeed, XmlPlayerSnsData::kRoot);
  std::vector<PlayerSnsData> posts;
  if (feed) {
    if (auto read = XmlPlayerSnsData::ReadPosts((*feed)->document_element(), posts); !read) {
      Add(findings, XmlPlayerSnsData::kSeed, read.error().message);
    }
  } else {
    Add(findings, XmlPlayerSnsData::kSeed, feed.error().message);
  }
  std::vector<RoomData> rooms;
  if (auto read = XmlRoomItemData::ReadByResources(resources, XmlRoomItemData::kSeed, rooms);
      !read) {
    Add(findings, XmlRoomItemData::kSeed, read.error().message);
  }
  // The weekly snapshot and week-plan seeds: right roots, and no snapshot that a first
  // Continue could mistake for a played week.
  struct RoundSeed {
    std::string_view name, root;
  };
  for (RoundSeed s : {RoundSeed{"playerStatusData", "PLAYERSTATUS"},
                      RoundSeed{"PlayerScheduleData", "PLAYERSCHEDULE"}}) {
    auto document = ContentTable::Load(resources, s.name, s.root);
    if (!document) {
      Add(findings, s.name, document.error().message);
      continue;
    }
    for (pugi::xml_node round : (*document)->document_element().children()) {
      if (round.first_child()) Add(findings, s.name, "the seed must hold no weeks");
    }
  }
}

}  // namespace ContentCheck
