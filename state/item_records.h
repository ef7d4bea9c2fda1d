// The item records shared by the catalogue, the owned-item file and the shops: a catalogue entry
// and the player's holding of it, kept in four groups (goods, clothes, interior, foods).
#pragma once

#include <string>
#include <utility>
#include <vector>

// One catalogue entry: shown texts, price (0 or more money, below 0 premium currency), effects.
struct GameItem {
  std::string Code;
  std::string Name;
  std::string ItemExplain;
  std::string UseEffect;
  std::string GainRoute;
  int Group = 0;
  int Cost = 0;
  int EffectStr = 0, EffectMen = 0, EffectDex = 0, EffectSpe = 0, EffectCha = 0, EffectSen = 0,
      EffectPop = 0, EffectSic = 0;
};

// The player's holding of one catalogue entry.
struct PlayerItem {
  PlayerItem() = default;
  PlayerItem(std::string _code, int _count, int _buyCount, int _inUse)
      : Code(std::move(_code)), Count(_count), BuyCount(_buyCount), InUse(_inUse) {}
  bool operator==(const PlayerItem&) const = default;

  std::string Code;
  int Count = 0;
  int BuyCount = 0;
  int InUse = 0;
};

// Group numbers of every item list: the position of the group among the root's children.
enum ItemGroup { kGoodsGroup = 0, kClothesGroup = 1, kInteriorGroup = 2, kFoodsGroup = 3 };
inline constexpr int kItemGroupCount = 4;

using ShopItemGroups = std::vector<std::vector<GameItem>>;
using PlayerItemGroups = std::vector<std::vector<PlayerItem>>;
