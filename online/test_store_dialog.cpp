// TestStoreDialog: the test store's question and its two answers.
#include "online/test_store_dialog.h"

#include <utility>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/links.h"
#include "platform/ui.h"
#include "ui/ui_helpers.h"

namespace {
// Puts one purchase question to the player and turns the button pressed into a bool for the asker.
// Awake ties both buttons to Answer; Ask stores the callback, fills in the text and opens the
// popup; Answer closes it and runs the callback. The stored callback is the only state between the
// two.
constexpr const char* kProduct = "{}\n￦{}\n\n실제로 돈이 나가지 않아요.";
}  // namespace

void TestStoreDialog::Awake() {
  if (buyButton != nullptr) buyButton->onClick.AddListener([this] { Answer(true); });
  if (cancelButton != nullptr) cancelButton->onClick.AddListener([this] { Answer(false); });
}

void TestStoreDialog::DeclareLinks(LinkList& links) const {
  links.Required({{"dialog", dialog},
                  {"productText", productText},
                  {"buyButton", buyButton},
                  {"cancelButton", cancelButton}});
}

void TestStoreDialog::Ask(const StoreProduct& product, std::function<void(bool)> onAnswer) {
  onAnswer_ = std::move(onAnswer);
  UiHelpers::SetText(productText,
                     fmt::format(kProduct, product.title, FormatGrouped(product.priceWon)));
  UiHelpers::SetActive(dialog, true);
}

void TestStoreDialog::Answer(bool buy) {
  UiHelpers::SetActive(dialog, false);
  // The popup is closed and the member emptied before the call, so a callback may itself call Ask:
  // the new question stays open and its callback is kept. A further press with nothing stored does
  // nothing.
  if (auto answer = std::exchange(onAnswer_, nullptr)) answer(buy);
}
