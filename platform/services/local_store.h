// The local test store: no money moves. A purchase is confirmed or cancelled by the player in a
// dialog of whoever sets `confirmPurchase` (in a window), or its outcome is scripted (headless,
// or by the stand-in file). The outcome is posted and runs in a later frame.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/service_queue.h"
#include "platform/services/store_client.h"

// Test control, read at construction from "store_stand_in.json" in the data folder:
//   "result": "Purchased"  every purchase goes through without a dialog ("Cancelled", "Failed"),
//             "Confirm"    every purchase asks `confirmPurchase`.
// Without a result, a headless game buys at once and a window asks.
class LocalStore : public StoreClient {
 public:
  enum class Script { Purchased, Cancelled, Failed, Confirm };

  LocalStore(const std::filesystem::path& dataFolder, ServicePoster post, bool headless);

  void Purchase(const StoreProduct& product, std::function<void(PurchaseResult)> onResult) override;

  // Asks the player about one product: receives the function to call once, on the main thread,
  // with true (buy) or false (cancel).
  std::function<void(const StoreProduct&, std::function<void(bool)>)> confirmPurchase;

  void SetScript(Script script) { script_ = script; }
  bool Open() const { return open_; }

 private:
  void Answer(std::function<void(PurchaseResult)> onResult, PurchaseResult result);

  ServicePoster post_;
  Script script_;
  bool open_ = false;
};
