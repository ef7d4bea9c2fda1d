// AchievementBoard: fills the rows of the board window from the service's states.
#include "online/achievement_board.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "online/achievement_table.h"
#include "online/online_views.h"
#include "platform/links.h"
#include "platform/ui.h"

namespace {

// Fills rows that already exist in the window rather than creating them. Show walks the board's
// entries, finds each row by its name, looks up the matching state by id and has StateText choose
// one of the texts below. It activates the window only after the rows are written; Close just
// deactivates it, and Awake connects the close button to Close.
constexpr const char* kCompleted = "달성";
constexpr const char* kLocked = "미달성";
constexpr const char* kInProgress = "진행 중 {}%";

std::string StateText(const AchievementState* state) {
  if (state == nullptr || (!state->completed && state->percentCompleted <= 0)) return kLocked;
  if (state->completed) return kCompleted;
  // Rounds down, so 99.9 shows as 99%. A value of 0.4 shows as 0% in progress, not as locked,
  // because it is above zero.
  return fmt::format(kInProgress, static_cast<int>(std::floor(state->percentCompleted)));
}

}  // namespace

void AchievementBoard::Awake() {
  if (window == nullptr) return;
  if (GameObject* close = window->Find(kBoardCloseButtonPath)) {
    if (auto* button = close->GetComponent<Button>())
      button->onClick.AddListener([this] { Close(); });
  }
}

void AchievementBoard::Show(const std::vector<AchievementState>& states) {
  if (window == nullptr) return;
  GameObject* content = window->Find(kBoardContentPath);
  if (content == nullptr) return;
  for (const AchievementEntry& entry : BoardEntries()) {
    GameObject* row = content->Find(BoardRowName(entry));
    GameObject* state = row ? row->Find("State") : nullptr;
    Text* label = state ? state->GetComponent<Text>() : nullptr;
    // A row without its State child or Text is skipped, and the other rows are still filled.
    if (label == nullptr) continue;
    // With duplicate ids the first state in the list wins.
    auto found = std::ranges::find(states, entry.id, &AchievementState::id);
    label->text = StateText(found == states.end() ? nullptr : &*found);
  }
  window->SetActive(true);
}

void AchievementBoard::Close() {
  if (window != nullptr) window->SetActive(false);
}

void AchievementBoard::DeclareLinks(LinkList& links) const { links.Required({{"window", window}}); }
