// Rich-text tags of labels: <color=#RRGGBB[AA]>, <size=N>, <b> and <noparse>, split into styled
// spans.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

struct TextSpan {
  std::string text;
  Color color;
  int size;
  bool bold;
  bool colored = false;  // set by a colour tag rather than taken from the base colour
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <size=N>, </size>, <b>, </b>, nested.
// A newline character in the text is a line break. Malformed or unknown tags, and closing tags
// that close nothing, are shown literally. <noparse>...</noparse> shows its content literally.
// Neighbouring spans of the same style are merged. A tag colour keeps the base colour's alpha
// as a factor, so coloured words fade with their label.
std::vector<TextSpan> ParseRichText(std::string_view text, Color baseColor, int baseSize,
                                    bool baseBold);

// Wraps text so that no tag in it is interpreted (the player's name is shown as typed): uses
// <noparse>, and neutralises a "</noparse>" inside.
std::string RichTextLiteral(std::string_view text);
