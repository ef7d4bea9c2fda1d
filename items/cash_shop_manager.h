// CashShopManager: the cash shop, the window of the premium currency 플로르. Tab 0 sells the
// premium-currency packs, only through the store (its confirmed purchase grants them), and a
// rewarded video that pays 10 플로르, five times a day at most and once every three minutes;
// tab 1 exchanges 플로르 for 골드; tab 2 sells the ready résumé, a time-leap item, a hint item and
// the room extension. Every purchase changes its paid values and pushes the cloud row once,
// checks the result, then grants; nothing is sold before the row has loaded. A purchase whose
// grant lies outside the row (골드, the résumé) is a PaidPurchase, kept in this manager's section
// of the commit record until granted.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "items/cash_items.h"
#include "items/paid_purchase.h"
#include "platform/clock.h"
#include "platform/object.h"
#include "platform/routine.h"

class Button;
class DataController;
class Image;
class MainManger;
class PlayerLiveData;
class ResumeManager;
class ScrollRect;
class Scrollbar;
class StoreClient;
class Text;
class VideoAdsManager;
enum class PurchaseResult;

class CashShopManager : public Component {
 public:
  static constexpr const char* kLiveSection = "CashShopManager";
  static constexpr int kAdsPerDay = 5;
  static constexpr int kAdCooldownMinutes = 3;
  // The settings of the video button (only this manager reads and writes them).
  static constexpr const char* kAdCountKey = "CashAdCount";
  static constexpr const char* kAdDayKey = "CashAdDaysTimer";
  static constexpr const char* kAdCooldownKey = "CashAdMinutesTimer";

  static constexpr const char* kCashLacking = "플로르가 부족합니다.";
  static constexpr const char* kResumeHeld = "이미 이력서를 소지하고 있습니다.";
  static constexpr const char* kRoomExtendHeld = "이미 방 확장 공사가 된 상태입니다.";
  static constexpr const char* kBought = "구매 완료";
  static constexpr const char* kRoomExtended = "방 확장 공사 완료";
  static constexpr const char* kAdsUsedUp = "소진";
  static constexpr const char* kPaymentFailed =
      "결제를 마치지 못했어요.\n아무것도 바뀌지 않았으니 잠시 후에 다시 시도해 주세요.";

  // One row of a tab: its box, picture (named by the row's code), labels, premium icon and buy
  // button.
  struct RowBox {
    GameObject* box = nullptr;
    Image* image = nullptr;
    Text* name = nullptr;
    Text* explain = nullptr;
    Text* price = nullptr;
    Image* cashIcon = nullptr;
    Button* buy = nullptr;
  };

  // Links, set in the scene.
  DataController* dataC = nullptr;
  MainManger* mainM = nullptr;
  VideoAdsManager* videoAdM = nullptr;
  StoreClient* store = nullptr;
  ResumeManager* resumeM = nullptr;
  PlayerLiveData* liveData = nullptr;

  // The window, set by its view.
  GameObject* cashShopWindow = nullptr;
  Button* backButton_CashShop = nullptr;
  Text* moneyText = nullptr;
  Text* cashText = nullptr;
  GameObject* buyNoticePopup = nullptr;
  Text* buyNoticeText = nullptr;
  std::array<Button*, cash_items::kTabCount> cashShopCategoryButton{};
  std::array<ScrollRect*, cash_items::kTabCount> scrollViewByCashShop{};
  std::array<Scrollbar*, cash_items::kTabCount> VerticalScrollbarByCashShop{};
  std::array<std::vector<RowBox>, cash_items::kTabCount> rowsByCashShop;
  Text* cashAdCountText = nullptr;
  GameObject* cashAdMinutesTimerObj = nullptr;  // its label: the countdown or "소진"

  int cashShopCategoryNum = 0;
  int cashAdCount = 0;
  LocalTime cashAdDaysTimer{};     // the day of the last video
  LocalTime cashAdMinutesTimer{};  // the end of the cooldown

  void Awake() override;
  void Start() override;
  void DeclareLinks(LinkList& links) const override;
  // Keeps the wallet labels up to date while the window shows, and settles a pending purchase
  // once a run is set up and the cloud row has loaded.
  void Update() override;

  // Run set-up.
  void ClearCashShopData();
  void InitCashShopData();

  void OpenCashShopWinodw(int _openCategoryNum);
  void CloseCashShopWindow();
  void SelectShopCategory(int _categoryNum);
  void InitCashShopItem();
  // Buys the row of `code` with premium currency (tabs 1 and 2), whatever tab is in view.
  void OnClickBuyCashItemButton(std::string_view code);
  // Buys a premium-currency pack of tab 0 through the store.
  void OnClickBuyCashPackButton(std::string_view code);
  void OnClickCashAdWatchButton();
  void CheckCashAdMinutesTimerActive();
  void OpenBuyNoticePopup(std::string_view message);
  void CloseBuyNoticePopup();
  // The purchase paid for in the cloud row and not yet granted, if any.
  const std::optional<PaidPurchase::Pending>& pendingPurchase() const { return paid_.pending(); }

 private:
  void ShowRow(RowBox& box, const CashItem& item);
  bool RowBuyable(const CashItem& item) const;
  void BuySpecial(const cash_items::Place& place);
  void BuyGold(const CashItem& item);
  void PayThenGrant(const CashItem& item, const PaidValues& paid, const char* done);
  void Grant(const CashItem& item);
  void PackAnswered(const std::string& code, PurchaseResult result);
  // The store's purchase of `code` confirmed: its premium currency added. Only the store's
  // answer calls it.
  void BuyCashFUnc(std::string_view code);
  void SettlePendingPurchase();
  // The video counter.
  void ReadAdStamps();
  void ResetAdCountOnANewDay();
  void ShowAdCount();
  void ShowAdTimer(const std::string& text);
  Routine CashAdMinutesTimerCo();
  void Changed();

  PaidPurchase paid_;
  bool runSetUp_ = false;
  RoutineHandle countdown_;
};
