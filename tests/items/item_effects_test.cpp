// The heroine's status values and her items never disagree: after every step of each sequence
// (buying, wearing and taking off, play that drives a value to 0, selling what is worn, a gift, a
// week's end and a time leap, a new game, a kill and Continue) every value is what play gave her
// plus the effects of the items in use then, each counted once, whatever came before; and the
// status window, which sets the values against a record of play's, shows no change for an outfit
// put on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_codes.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/xml_game_item_data.h"
#include "tests/items/items_fixture.h"

namespace {

using namespace items_test;
using Values = std::array<int, 7>;  // 체력 멘탈 손재주 말재주 매력 감수성 인기

// The catalogue's effects of the items the sequences use: worn (outfits, parts) or once when
// bought (goods).
const std::map<std::string, Values> kEffects{
    {"C_002", {0, 0, 0, 0, 4, 2, 0}},  {"C_003", {0, 0, 0, 4, 0, 0, 2}},
    {"C_005", {0, 0, 0, 0, 5, 0, 3}},  {"R_0602", {0, 0, 0, 0, 2, 0, 0}},
    {"R_0202", {0, 0, 0, 0, 0, 2, 0}}, {"G_001", {2, 0, 0, 0, 0, 0, 0}},
    {"G_110", {0, 0, 0, 0, 0, 0, 0}},
};
constexpr Values kNewRun{80, 80, 10, 5, 10, 5, 0};

enum class Step { kBuy, kWear, kPlay, kSell, kGift, kWeekEnd, kLeap, kNewGame, kKillAndContinue };
struct Action {
  Step step;
  const char* code = "";
  int status = 0;  // kPlay: which value, and by how much
  int delta = 0;
};

// What the player has been given, kept by the test: what play gave (the new run's numbers, the
// goods' effects, the play steps), the outfits and parts worn beyond the defaults, and the
// numbers at the end of each week, which a leap returns to.
struct Model {
  Values played = kNewRun;
  std::set<std::string> worn;
  std::vector<Values> weekEnds;

  Values Expected() const {
    Values v = played;
    for (const std::string& code : worn) {
      for (size_t s = 0; s < v.size(); ++s) v[s] += kEffects.at(code)[s];
    }
    for (int& value : v) value = std::max(value, 0);
    return v;
  }
  // The wearer or room group whose one item in use the code is.
  static std::string Family(const std::string& code) {
    return std::string(ItemCodes::UseFamilyOf(code));
  }
  // An outfit or a part tapped: off when worn (its default back), else on in its family's place;
  // the worn default stays.
  void Wear(const std::string& code) {
    if (worn.erase(code) > 0 || ItemCodes::IsDefault(code)) return;
    std::erase_if(worn, [&](const std::string& w) { return Family(w) == Family(code); });
    worn.insert(code);
  }
};

Values Shown(DataController& data) {
  return {data.GetStrength(), data.GetMental(),      data.GetDexterity(), data.GetSpeak(),
          data.GetCharm(),    data.GetSensitivity(), data.GetPopular()};
}

std::set<std::string> WornBeyondTheDefaults(GameDriver& d) {
  std::set<std::string> worn;
  for (const auto& group : d.Get<XmlGameItemData>()->GetPlayerItemData()) {
    for (const PlayerItem& item : group) {
      if (item.InUse == 1 && !ItemCodes::IsDefault(item.Code)) worn.insert(item.Code);
    }
  }
  return worn;
}

// Play's change of one value, through the setter a played slot uses (a table of functions: g++ 12
// under UBSan mis-indexes a table of member-function pointers).
void Play(DataController& data, int status, int delta) {
  using Add = void (*)(DataController&, int);
  static constexpr Add kAdd[] = {
      [](DataController& c, int n) { c.AddStrength(n); },
      [](DataController& c, int n) { c.AddMental(n); },
      [](DataController& c, int n) { c.AddDexterity(n); },
      [](DataController& c, int n) { c.AddSpeak(n); },
      [](DataController& c, int n) { c.AddCharm(n); },
      [](DataController& c, int n) { c.AddSensitivity(n); },
      [](DataController& c, int n) { c.AddPopular(n); },
  };
  kAdd[status](data, delta);
}

Values Played(DataController& data) {
  return {data.m_Strength, data.m_Mental,      data.m_Dexterity, data.m_Speak,
          data.m_Charm,    data.m_Sensitivity, data.m_Popular};
}

void Take(GameDriver& d, Model& model, const Action& a) {
  DataController& data = Data(d);
  switch (a.step) {
    case Step::kBuy: {
      BuyInShop(d, a.code);
      if (d.IsActive(kShop)) {
        ASSERT_TRUE(d.Tap("Canvas/ShopWindow/CloseButton"));
      }
      if (ItemCodes::GroupOf(a.code) == kGoodsGroup) {
        for (size_t s = 0; s < model.played.size(); ++s) model.played[s] += kEffects.at(a.code)[s];
      }
      break;
    }
    case Step::kWear:
      ChooseInInventory(d, a.code);
      ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/ItemInformationPopup/Panel/UseButton"));
      // The worn default's button does nothing: its popup stays until closed.
      if (d.IsActive("Canvas/InventoryWindow/ItemInformationPopup")) d.Back();
      ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/Base/CloseButton"));
      model.Wear(a.code);
      break;
    case Step::kPlay:
      Play(data, a.status, a.delta);
      model.played[static_cast<size_t>(a.status)] =
          std::max(0, model.played[static_cast<size_t>(a.status)] + a.delta);
      d.RunFrames(1);
      break;
    case Step::kSell:
      ChooseInInventory(d, a.code);
      ASSERT_TRUE(d.Tap(ItemCodes::GroupOf(a.code) == kGoodsGroup
                            ? "Canvas/InventoryWindow/Base/InfoPanel/SellButton"
                            : "Canvas/InventoryWindow/ItemInformationPopup/Panel/SellButton"));
      ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/ItemSellPopup/Panel/YesButton"));
      ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/Base/CloseButton"));
      model.worn.erase(a.code);
      break;
    case Step::kGift:
      Inventory(d).OpenInventoryWindow_Date(0, {0, {}, {}});
      ChooseInInventory(d, a.code);
      ASSERT_TRUE(d.Tap("Canvas/InventoryWindow/Base/InfoPanel/GiftButton"));
      break;
    case Step::kWeekEnd:
      d.Get<ScheduleManager>()->SetNextWeek();
      d.RunFrames(1);
      model.weekEnds.push_back(model.played);
      break;
    case Step::kLeap:
      ASSERT_TRUE(d.Get<ScheduleManager>()->RollBackWeeks(1));
      d.RunFrames(1);  // the leap is committed at the end of its frame
      model.weekEnds.pop_back();
      model.played = model.weekEnds.empty() ? kNewRun : model.weekEnds.back();
      break;
    case Step::kNewGame:
      NewGameFromTheMainScreen(d);
      model.played = kNewRun;
      model.weekEnds.clear();
      std::erase_if(model.worn, [&](const std::string& code) {
        return code != "C_005";  // bought with 플로르: it stays, worn
      });
      break;
    case Step::kKillAndContinue:
      d.Kill();
      ContinueOnTheMainScreen(d);
      break;
  }
}

struct Sequence {
  const char* name;
  std::vector<Action> actions;
};

TEST(ItemEffectsInPlay, TheValuesAreWhatPlayGavePlusTheItemsInUseAfterEveryStep) {
  const Sequence sequences[] = {
      {"wear, play the value to 0, take off, wear again, sell it worn",
       {{Step::kBuy, "C_002"},
        {Step::kWear, "C_002"},
        {Step::kPlay, "", 4, -100},
        {Step::kWear, "C_002"},
        {Step::kWear, "C_002"},
        {Step::kPlay, "", 4, 3},
        {Step::kSell, "C_002"},
        {Step::kWear, "C_001"}}},
      {"outfits and parts swapped across kills",
       {{Step::kBuy, "C_002"},
        {Step::kBuy, "C_003"},
        {Step::kBuy, "R_0602"},
        {Step::kWear, "C_002"},
        {Step::kWear, "R_0602"},
        {Step::kKillAndContinue},
        {Step::kWear, "C_003"},
        {Step::kKillAndContinue},
        {Step::kSell, "R_0602"},
        {Step::kKillAndContinue}}},
      {"a leap takes the values back and leaves the items",
       {{Step::kWeekEnd},
        {Step::kBuy, "C_002"},
        {Step::kWear, "C_002"},
        {Step::kPlay, "", 4, 7},
        {Step::kBuy, "R_0202"},
        {Step::kWeekEnd},
        {Step::kWear, "R_0202"},
        {Step::kLeap},
        {Step::kKillAndContinue},
        {Step::kWear, "C_002"},
        {Step::kLeap}}},
      {"a new game keeps what 플로르 bought, worn",
       {{Step::kBuy, "C_005"},
        {Step::kWear, "C_005"},
        {Step::kBuy, "R_0602"},
        {Step::kWear, "R_0602"},
        {Step::kNewGame},
        {Step::kKillAndContinue},
        {Step::kWear, "C_005"},
        {Step::kWear, "C_005"}}},
      {"goods add once, at the purchase",
       {{Step::kBuy, "G_001"},
        {Step::kBuy, "G_001"},
        {Step::kKillAndContinue},
        {Step::kBuy, "G_110"},
        {Step::kGift, "G_110"},
        {Step::kSell, "G_001"},
        {Step::kKillAndContinue}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    GameDriver d;
    StartOnTheMainScreen(d);
    Data(d).SetMoney(5000000);
    GiveCash(d, 1000);
    Model model;
    for (size_t i = 0; i < sequence.actions.size(); ++i) {
      Take(d, model, sequence.actions[i]);
      EXPECT_EQ(Shown(Data(d)), model.Expected()) << "after step " << i;
      EXPECT_EQ(Played(Data(d)), model.played) << "after step " << i;
      EXPECT_EQ(WornBeyondTheDefaults(d), model.worn) << "after step " << i;
    }
  }
}

// The new run's numbers are the record the first week's status window compares with; an outfit
// worn raises the values shown and changes nothing that play did.
TEST(ItemEffectsInPlay, TheStatusWindowShowsWhatPlayChangedNotWhatSheWears) {
  GameDriver d;
  StartOnTheMainScreen(d);
  Data(d).SetMoney(5000000);
  Model model;
  Take(d, model, {Step::kBuy, "C_002"});
  Take(d, model, {Step::kWear, "C_002"});
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/StatusButton"));
  const auto row = [&](int k, const char* text) {
    return d.Text(fmt::format("Canvas/StatusWindow/Panel/Row{}/{}", k, text));
  };
  EXPECT_EQ(row(4, "Value"), "14") << "매력 10 and the outfit's 4";
  EXPECT_EQ(row(5, "Value"), "7") << "감수성 5 and the outfit's 2";
  for (int k = 0; k < 7; ++k) EXPECT_EQ(row(k, "Change"), "<color=#191ff0>+0</color>") << k;
  EXPECT_EQ(row(7, "Change"), "<color=#f22323>+0</color>") << "fatigue";
}

}  // namespace
