// The rules on the owned items, on small owned lists written here: wearing and taking off,
// props at markers, the stock rule, selling, gifts, the new-game reset, the repair of what a run
// cannot reach, the record's text of the items, and what the items in use add to the values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/item_effects.h"
#include "items/item_record.h"
#include "items/item_rules.h"

namespace {

using Group = std::vector<PlayerItem>;

// A small owned list: goods, clothes of the heroine and one partner, three room groups.
PlayerItemGroups Owned() {
  // The fields are code, count held, purchase count and use. Use is 0 when off, 1 when worn or
  // fitted, and 10 plus the marker for a prop, so 12 is marker 2. Tests below reach entries by
  // position, such as owned[1][1] for C_002, so a new entry in the middle would shift them.
  return {
      {{"G_001", 0, 0, 0}, {"G_101", 2, 2, 0}},
      {{"C_001", 1, 1, 1},
       {"C_002", 1, 1, 0},
       {"C_003", 1, 1, 0},
       {"C_101", 1, 1, 1},
       {"C_102", 1, 1, 0}},
      {{"R_0101", 1, 1, 1},
       {"R_0102", 1, 1, 0},
       {"R_0601", 1, 1, 1},
       {"R_0602", 0, 0, 0},
       {"R_0901", 1, 1, 0},
       {"R_0902", 1, 1, 12},
       {"R_1001", 1, 1, 12}},
      {{"F_001", 3, 3, 0}},
  };
}

// A shorter effects list is filled with zeros: {0, 5} is 5 for EffectMen and nothing else. Fatigue
// has no place in the seven.
GameItem Item(std::string code, int cost, std::array<int, 7> effects = {}) {
  GameItem g;
  g.Code = std::move(code);
  g.Cost = cost;
  g.EffectStr = effects[0];
  g.EffectMen = effects[1];
  g.EffectDex = effects[2];
  g.EffectSpe = effects[3];
  g.EffectCha = effects[4];
  g.EffectSen = effects[5];
  g.EffectPop = effects[6];
  return g;
}

// Its catalogue: C_003 and R_0102 priced in premium currency.
ShopItemGroups Catalogue() {
  // A negative cost marks a premium price. C_002 costs an odd 1001 to show how half a price is
  // rounded, and the prop R_0901 carries an effect so that a test can show it is not counted.
  return {
      {Item("G_001", 45000), Item("G_101", 70000)},
      {Item("C_001", 0), Item("C_002", 1001, {0, 0, 0, 0, 4, 2, 0}),
       Item("C_003", -500, {0, 0, 0, 0, 5, 0, 3}), Item("C_101", 0), Item("C_102", 120000)},
      {Item("R_0101", 0), Item("R_0102", -300, {0, 5}), Item("R_0601", 0),
       Item("R_0602", 130000, {0, 0, 0, 0, 2}), Item("R_0901", 50000, {9}), Item("R_0902", 45000),
       Item("R_1001", 35000)},
      {Item("F_001", 4000)},
  };
}

// The codes come out in list order with their use value, so one comparison catches a wrong item in
// use, a changed marker and an entry that moved.
std::vector<std::string> InUse(const PlayerItemGroups& owned) {
  std::vector<std::string> codes;
  for (const Group& group : owned) {
    for (const PlayerItem& item : group) {
      if (item.InUse != 0) codes.push_back(item.Code + "=" + std::to_string(item.InUse));
    }
  }
  return codes;
}

TEST(ItemRules, TappingAnOutfitOrAPartPutsItOnOrGivesWayToTheDefault) {
  using ItemRules::Use;
  // Only the result of the last tap is compared; what earlier taps did shows in the list of items
  // in use.
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    Use last;
    std::vector<std::string> inUse;
  } cases[] = {
      {"a new outfit takes the worn one's place",
       {"C_002"},
       Use::kPutOn,
       {"C_002=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"the worn default stays on",
       {"C_001"},
       Use::kKeptDefault,
       {"C_001=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"a worn outfit taken off gives way to the default",
       {"C_002", "C_002"},
       Use::kTakenOff,
       {"C_001=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"a second outfit replaces the first",
       {"C_002", "C_003"},
       Use::kPutOn,
       {"C_003=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"the partner's outfit leaves the heroine's on",
       {"C_002", "C_102"},
       Use::kPutOn,
       {"C_002=1", "C_102=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"a part replaces its group's and leaves the props",
       {"R_0102"},
       Use::kPutOn,
       {"C_001=1", "C_101=1", "R_0102=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"a part taken out gives way to its default",
       {"R_0102", "R_0102"},
       Use::kTakenOff,
       {"C_001=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"an item not held does nothing",
       {"R_0602"},
       Use::kNone,
       {"C_001=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
      {"goods and props are not worn",
       {"G_101", "R_0901"},
       Use::kNone,
       {"C_001=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0902=12", "R_1001=12"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh list, so its taps do not depend on the cases before it.
    PlayerItemGroups owned = Owned();
    Use last = Use::kNone;
    for (const char* code : c.taps) last = ItemRules::TapWearable(owned, code);
    EXPECT_EQ(last, c.last) << c.name;
    EXPECT_EQ(InUse(owned), c.inUse) << c.name;
  }
}

TEST(ItemRules, APropTakesItsMarkerFromAnotherOfItsGroupOnly) {
  PlayerItemGroups owned = Owned();
  // Marker 2 is already held by R_0902 of the same group and by R_1001 of another, so this one
  // call shows both who gives way and who does not.
  ASSERT_TRUE(ItemRules::PlaceProp(owned, "R_0901", 2));
  EXPECT_EQ(ItemRules::Find(owned, "R_0901")->InUse, 12);
  EXPECT_EQ(ItemRules::Find(owned, "R_0902")->InUse, 0) << "the wall prop at marker 2 comes off";
  EXPECT_EQ(ItemRules::Find(owned, "R_1001")->InUse, 12) << "the desk's marker 2 is its own";
  EXPECT_EQ(ItemRules::SlotOf(*ItemRules::Find(owned, "R_0901")), 2);
  EXPECT_TRUE(ItemRules::RemoveProp(owned, "R_0901"));
  // An item that is not placed has no slot at all, which must stay distinct from marker 0, stored
  // as 10.
  EXPECT_FALSE(ItemRules::SlotOf(*ItemRules::Find(owned, "R_0901")));
  EXPECT_FALSE(ItemRules::RemoveProp(owned, "R_0901")) << "not placed any more";
  // Markers the group does not have, and props not held, are refused.
  EXPECT_FALSE(ItemRules::PlaceProp(owned, "R_0901", 6));
  // Markers count from 0, so 3 is the first one past the desk's three.
  EXPECT_FALSE(ItemRules::PlaceProp(owned, "R_1001", 3));
  EXPECT_FALSE(ItemRules::PlaceProp(owned, "R_0901", -1));
  EXPECT_FALSE(ItemRules::PlaceProp(owned, "R_0101", 0)) << "a part is no prop";
}

TEST(ItemRules, OneStockRuleByPurchaseCount) {
  // Each limit is tested on both sides: 999 purchases for foods, 10 for goods, one for outfits and
  // parts. The count held plays no part, or giving goods away would reopen the stock.
  struct Case {
    PlayerItem item;
    bool inStock;
  } cases[] = {
      {{"F_001", 0, 998, 0}, true},
      {{"F_001", 0, 999, 0}, false},
      {{"G_101", 0, 9, 0}, true},
      {{"G_101", 0, 10, 0}, false},
      {{"G_101", 3, 10, 0}, false},  // gifts lowered the count, the
                                     // ten were bought
      {{"C_002", 0, 0, 0}, true},
      {{"C_002", 0, 1, 0}, false},
      {{"R_0602", 0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemRules::InStock(c.item), c.inStock) << c.item.Code << " " << c.item.BuyCount;
  }
  PlayerItemGroups owned = Owned();
  ASSERT_TRUE(ItemRules::RecordPurchase(owned, "R_0602"));
  // A purchase raises both the count held and the purchase count, and leaves the item out of use
  // until it is tapped.
  EXPECT_EQ(*ItemRules::Find(owned, "R_0602"), PlayerItem("R_0602", 1, 1, 0));
  // A code with no entry in the owned list is refused.
  EXPECT_FALSE(ItemRules::RecordPurchase(owned, "R_0999"));
}

TEST(ItemRules, SellingRefusesDefaultsAndPremiumItemsAndTakesAnItemOffFirst) {
  const ShopItemGroups catalogue = Catalogue();
  using ItemRules::SellRefusal;
  PlayerItemGroups owned = Owned();
  EXPECT_EQ(ItemRules::CanSell(owned, catalogue, "C_001"), SellRefusal::kDefault);
  EXPECT_EQ(ItemRules::CanSell(owned, catalogue, "C_003"), SellRefusal::kPremium);
  EXPECT_EQ(ItemRules::CanSell(owned, catalogue, "R_0602"), SellRefusal::kNotHeld);
  // Three F_001 are held, yet foods get the same answer as an item not held.
  EXPECT_EQ(ItemRules::CanSell(owned, catalogue, "F_001"), SellRefusal::kNotHeld);
  EXPECT_FALSE(ItemRules::Sell(owned, catalogue, "C_003"));
  EXPECT_EQ(owned, Owned()) << "a refused sale changes nothing";

  // The outfit is worn before the sale, so that selling has to put the default back on; otherwise
  // the heroine would wear nothing.
  ItemRules::TapWearable(owned, "C_002");
  EXPECT_EQ(ItemRules::Sell(owned, catalogue, "C_002"), 500) << "1001 sells for 500";
  // The purchase count returns to 0 as well, which puts the outfit back in stock under its limit
  // of one. Goods, sold further down, keep theirs.
  EXPECT_EQ(owned[1][1], PlayerItem("C_002", 0, 0, 0)) << "the entry stays where it was";
  EXPECT_EQ(ItemRules::Find(owned, "C_001")->InUse, 1) << "the default is back on";
  EXPECT_EQ(ItemRules::Sell(owned, catalogue, "R_0902"), 22500);
  EXPECT_EQ(ItemRules::Find(owned, "R_0902")->InUse, 0) << "the prop left the room";
  // Two are held and both go, while the sum is half of one price: 70000 / 2 = 35000.
  EXPECT_EQ(ItemRules::Sell(owned, catalogue, "G_101"), 35000);
  EXPECT_EQ(*ItemRules::Find(owned, "G_101"), PlayerItem("G_101", 0, 2, 0))
      << "all held goods go; their purchases still count toward the ten";
}

TEST(ItemRules, AGiftTakesOneGiftableGoodHeld) {
  PlayerItemGroups owned = Owned();
  EXPECT_TRUE(ItemRules::Give(owned, "G_101"));
  EXPECT_TRUE(ItemRules::Give(owned, "G_101"));
  EXPECT_FALSE(ItemRules::Give(owned, "G_101")) << "none left";
  EXPECT_EQ(owned[0][1], PlayerItem("G_101", 0, 2, 0)) << "the entry stays, holding nothing";
  // With one held, the refusal below comes from the code and not from an empty entry.
  owned[0][0].Count = 1;
  EXPECT_FALSE(ItemRules::Give(owned, "G_001")) << "never a gift";
  EXPECT_FALSE(ItemRules::Give(owned, "C_002"));
}

TEST(ItemRules, ANewGameKeepsPremiumItemsAsTheyAreAndOneInUse) {
  PlayerItemGroups current = Owned();
  ItemRules::TapWearable(current, "C_003");   // premium, worn
  ItemRules::TapWearable(current, "R_0102");  // premium, in use
  // The seed holds no R_0602, and a tap on an item not held does nothing, so it has to be held
  // before the tap.
  current[2][3] = PlayerItem("R_0602", 1, 1, 0);
  ItemRules::TapWearable(current, "R_0602");  // bought with money, in use
  // The current list in another order, with a code the seed lacks: matched by code.
  std::swap(current[1][0], current[1][2]);
  current[1].push_back(PlayerItem("C_777", 1, 1, 0));
  // The seed gives the entries and their order, the current list gives the state of the premium
  // items, and the catalogue's prices tell which those are.
  const PlayerItemGroups reset = ItemRules::ResetForNewGame(current, Owned(), Catalogue());
  EXPECT_EQ(*ItemRules::Find(reset, "C_003"), PlayerItem("C_003", 1, 1, 1));
  // The seed has C_001 worn and C_003 is carried over worn, so the default must give way, or two
  // outfits would be on.
  EXPECT_EQ(ItemRules::Find(reset, "C_001")->InUse, 0) << "one outfit worn";
  EXPECT_EQ(*ItemRules::Find(reset, "R_0102"), PlayerItem("R_0102", 1, 1, 1));
  EXPECT_EQ(ItemRules::Find(reset, "R_0101")->InUse, 0);
  EXPECT_EQ(*ItemRules::Find(reset, "R_0602"), PlayerItem("R_0602", 0, 0, 0)) << "back to the seed";
  EXPECT_EQ(ItemRules::Find(reset, "R_0601")->InUse, 1);
  // C_777 is dropped: the seed alone decides which entries exist.
  EXPECT_EQ(reset[1].size(), Owned()[1].size());
}

TEST(ItemRules, WhatARunCannotReachIsRepaired) {
  PlayerItemGroups owned = Owned();
  owned[0][1].InUse = 1;                         // goods in use
  owned[1][1].InUse = 1;                         // a second heroine's outfit worn
  owned[1][3].InUse = 0;                         // the partner wears nothing
  owned[1][3].Count = 0;                         // and lost his default
  owned[2][1] = PlayerItem("R_0102", 0, 0, 1);   // in use, not held
  owned[2][4] = PlayerItem("R_0901", 1, 1, 12);  // a second wall prop at marker 2
  owned[2][6] = PlayerItem("R_1001", 1, 1, 14);  // beyond the desk's three markers
  owned[2][2].InUse = 7;                         // a part holds a prop's kind of value
  // All the damage is repaired in one call, so the rules must also hold together: the default
  // C_101 has to be held again as well as worn.
  ItemRules::KeepOneInUse(owned);
  // The worn C_002 wins over the default C_001, though it comes later in the list. Of the two
  // props at marker 2 the earlier, R_0901, stays. R_0102 is not held, so R_0101 keeps its place,
  // and R_0601 goes from 7 back to 1.
  EXPECT_EQ(InUse(owned),
            (std::vector<std::string>{"C_002=1", "C_101=1", "R_0101=1", "R_0601=1", "R_0901=12"}));
  EXPECT_EQ(ItemRules::Find(owned, "C_101")->Count, 1) << "the default is held again";
}

TEST(ItemRecord, TheOwnedItemsGoThroughTheRecordAndBadEntriesAreLeftOut) {
  PlayerItemGroups owned = Owned();
  ItemRules::TapWearable(owned, "C_002");
  const std::string text = ItemRecord::OwnedText(owned);
  EXPECT_EQ(text.find("G_001"), std::string::npos) << "an entry holding nothing is left out";
  // G_001 is missing from the text, but its entry returns from the seed list with zeros, so the
  // two lists are equal again.
  EXPECT_EQ(ItemRecord::OwnedFromText(text, Owned()), owned);

  // Entries are code:held:bought:use, parted by commas. The faults are a code the seed lacks, a
  // letter for a number, a count too large and an entry with no numbers; the good entries around
  // them must still be read.
  const std::string broken =
      "C_002:1:1:1,C_101:1:1:1,R_0101:1:1:1,R_0601:1:1:1,R_0999:1:1:0,G_101:x:1:0,F_001:5000:1:0,"
      "R_0901";
  const PlayerItemGroups read = ItemRecord::OwnedFromText(broken, Owned());
  EXPECT_EQ(*ItemRules::Find(read, "C_002"), PlayerItem("C_002", 1, 1, 1));
  // The seed holds two of these, but a bad entry leaves zeros: the seed lends its codes, not its
  // counts.
  EXPECT_EQ(*ItemRules::Find(read, "G_101"), PlayerItem("G_101", 0, 0, 0));
  EXPECT_EQ(*ItemRules::Find(read, "F_001"), PlayerItem("F_001", 0, 0, 0)) << "out of range";
  EXPECT_EQ(ItemRules::Find(read, "R_0999"), nullptr) << "no longer sold";
  // The text does not name C_001, so its use in the seed is not taken over, and C_002 is the one
  // outfit worn.
  EXPECT_EQ(ItemRules::Find(read, "C_001")->InUse, 0);
}

// What the items in use add: outfits worn and parts in use, once each; props, goods and
// anything not in use add nothing.
TEST(ItemEffects, OnlyWhatIsWornOrInUseCountsOnce) {
  PlayerItemGroups owned = Owned();
  const ShopItemGroups catalogue = Catalogue();
  // The defaults are in use but have no effects in the catalogue, so the starting sum is zero.
  EXPECT_EQ(ItemEffects::InUse(owned, catalogue), (ItemEffects::Values{}));
  // Use 10 is marker 0. If props counted, the 9 of R_0901 would show up as the first value below.
  owned[2][4].InUse = 10;  // a prop placed, whose catalogue entry carries an effect
  ItemRules::TapWearable(owned, "C_002");
  ItemRules::TapWearable(owned, "R_0102");
  // The 5 comes from R_0102, the 4 and the 2 from C_002.
  EXPECT_EQ(ItemEffects::InUse(owned, catalogue), (ItemEffects::Values{0, 5, 0, 0, 4, 2, 0}));
  ItemRules::TapWearable(owned, "C_003");
  // C_003 takes the place of C_002, so the fifth value is 5 and not 4 + 5 = 9.
  EXPECT_EQ(ItemEffects::InUse(owned, catalogue), (ItemEffects::Values{0, 5, 0, 0, 5, 0, 3}));
  // The catalogue in another order than the owned list: found by code.
  ShopItemGroups shuffled = catalogue;
  // C_003 keeps its middle place when the five clothes are reversed, but C_002 lands where the
  // worn C_101 stands in the owned list. A look-up by position would add its 4 and 2.
  std::reverse(shuffled[1].begin(), shuffled[1].end());
  EXPECT_EQ(ItemEffects::InUse(owned, shuffled), (ItemEffects::Values{0, 5, 0, 0, 5, 0, 3}));
}

}  // namespace
