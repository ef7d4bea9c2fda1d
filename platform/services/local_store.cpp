// The local test store: scripted outcomes, or the player's answer in the confirmation dialog.
#include "platform/services/local_store.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace {

// Settles each purchase from a script fixed by the control file, the headless flag or SetScript,
// or else from the player's yes or no in a dialog. Each path ends in Answer, which hands the
// outcome to the poster instead of calling back directly. While a dialog is unanswered, open_
// makes a further purchase fail, whatever the script.
constexpr const char* kStandInFile = "store_stand_in.json";

struct ScriptName {
  const char* name;
  LocalStore::Script script;
};
constexpr std::array<ScriptName, 4> kScripts = {{{"Purchased", LocalStore::Script::Purchased},
                                                 {"Cancelled", LocalStore::Script::Cancelled},
                                                 {"Failed", LocalStore::Script::Failed},
                                                 {"Confirm", LocalStore::Script::Confirm}}};

// The caller's default stands when the file cannot be read, is not a JSON object, or names no
// known result. Names match exactly: "purchased" in lower case is ignored with a warning.
LocalStore::Script ReadScript(const std::filesystem::path& file, LocalStore::Script script) {
  auto text = Files::ReadAll(file);
  if (!text) return script;
  // With exceptions off, malformed text gives a discarded value, which is_object() then rejects.
  nlohmann::json controls = nlohmann::json::parse(*text, nullptr, false);
  if (!controls.is_object() || !controls.contains("result")) {
    Log::Warnf("{} names no result; ignored", kStandInFile);
    return script;
  }
  for (const ScriptName& s : kScripts) {
    if (controls["result"] == s.name) return s.script;
  }
  Log::Warnf("{}: unknown result {}; ignored", kStandInFile, controls["result"].dump());
  return script;
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& dataFolder, ServicePoster post, bool headless)
    : post_(std::move(post)),
      script_(
          ReadScript(dataFolder / kStandInFile, headless ? Script::Purchased : Script::Confirm)) {}

void LocalStore::Answer(std::function<void(PurchaseResult)> onResult, PurchaseResult result) {
  post_([onResult = std::move(onResult), result] { onResult(result); });
}

void LocalStore::Purchase(const StoreProduct& product,
                          std::function<void(PurchaseResult)> onResult) {
  Log::Infof("test store: {} ({} won)", product.id, product.priceWon);
  if (open_) return Answer(std::move(onResult), PurchaseResult::Failed);
  switch (script_) {
    case Script::Purchased:
      return Answer(std::move(onResult), PurchaseResult::Purchased);
    case Script::Cancelled:
      return Answer(std::move(onResult), PurchaseResult::Cancelled);
    case Script::Failed:
      return Answer(std::move(onResult), PurchaseResult::Failed);
    case Script::Confirm:
      break;
  }
  if (!confirmPurchase) {
    Log::Warn("test store: no confirmation dialog; the purchase fails");
    return Answer(std::move(onResult), PurchaseResult::Failed);
  }
  // Set before the call because the dialog may answer at once; set afterwards, it would stay true
  // and fail later purchases.
  open_ = true;
  confirmPurchase(product, [this, onResult = std::move(onResult)](bool buy) {
    // Cleared before posting, so that onResult can start another purchase.
    open_ = false;
    Answer(onResult, buy ? PurchaseResult::Purchased : PurchaseResult::Cancelled);
  });
}
