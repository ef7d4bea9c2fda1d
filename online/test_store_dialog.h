// TestStoreDialog: how the local test store asks the player about a purchase in real money: a
// popup titled "테스트 결제" that names the product and its price and says no money moves; its
// buttons buy or cancel.
#pragma once

#include <functional>

#include "platform/object.h"
#include "platform/services/store_client.h"

class Button;
class Text;

class TestStoreDialog : public Component {
 public:
  // Set by its view.
  GameObject* dialog = nullptr;
  Text* productText = nullptr;
  Button* buyButton = nullptr;
  Button* cancelButton = nullptr;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // Asks about one product; `onAnswer` runs once, with true for a purchase.
  void Ask(const StoreProduct& product, std::function<void(bool)> onAnswer);

 private:
  void Answer(bool buy);
  std::function<void(bool)> onAnswer_;
};
