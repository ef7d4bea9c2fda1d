// The store client for purchases in real money: a product is bought through the store, which
// answers in a later frame, on the main thread, with the outcome of that one purchase.
#pragma once

#include <functional>
#include <string>

enum class PurchaseResult { Purchased, Cancelled, Failed };

struct StoreProduct {
  std::string id;
  std::string title;
  int priceWon = 0;
};

class StoreClient {
 public:
  virtual ~StoreClient() = default;
  // `onResult` runs once. A purchase asked for while another is open fails.
  virtual void Purchase(const StoreProduct& product,
                        std::function<void(PurchaseResult)> onResult) = 0;
};
