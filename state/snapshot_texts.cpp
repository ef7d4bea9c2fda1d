/*
 * Both directions keep a memo per place: the last input beside its result, so an input equal to
 * the kept one is neither formatted nor parsed again.
 */
#include "state/snapshot_texts.h"

const std::string& SnapshotTexts::Text(size_t at, const PlayerStatuseData& snapshot) {
  if (written_.size() <= at) written_.resize(at + 1);
  auto& [kept, text] = written_[at];
  if (text.empty() || !(kept == snapshot)) {
    kept = snapshot;
    text = StatusFieldsText(snapshot);
  }
  return text;
}

std::expected<PlayerStatuseData, Error> SnapshotTexts::Parse(size_t at, std::string_view text) {
  if (read_.size() <= at) read_.resize(at + 1);
  auto& [kept, snapshot] = read_[at];
  // An empty kept text marks a place not yet filled.
  if (!kept.empty() && kept == text) return snapshot;
  auto parsed = ParseStatusFieldsText(text);
  if (!parsed) return parsed;
  kept = text;
  snapshot = *parsed;
  return parsed;
}
