// PaidPurchase: a purchase paid in the cloud row and granted in the run, kept so that a kill
// between the two can never pay without granting or grant without paying. The pending purchase
// (what is bought and the row's four values once paid) is committed first, the row is pushed
// once and checked, and only then is the purchase granted and the pending purchase cleared, in
// the same frame's commit. A pending purchase found in the record is settled once a run is set up
// and the row has loaded: the row holding the paid values means it was paid, and it is granted
// then; otherwise it is dropped. Each shop keeps one in its section of the commit record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "state/data_controller.h"

class PlayerLiveData;

class PaidPurchase {
 public:
  struct Pending {
    std::string code;
    PaidValues paid;  // the row's values once paid
  };
  // Commits `code` as pending, pushes `paid` and takes the pending purchase back off; then, in
  // this frame, `grant` when the row took the payment, `refused` when it did not (nothing
  // changed). A failed commit runs neither: the save-failure notice tells the player and nothing
  // was paid.
  void Pay(std::string code, const PaidValues& paid, PlayerLiveData& liveData,
           DataController& dataC, const std::function<void()>& grant,
           const std::function<void()>& refused);
  // The pending purchase's code when the row says it was paid (the caller grants it now); the
  // pending purchase is cleared either way. Call only once the row has loaded.
  std::optional<std::string> Settle(const DataController& dataC);
  bool Waiting() const { return pending_.has_value(); }
  const std::optional<Pending>& pending() const { return pending_; }

  void Save(pugi::xml_node section) const;
  void Restore(const std::optional<pugi::xml_node>& section);

 private:
  std::optional<Pending> pending_;
};
