// Rich-text tags of labels, parsed into styled spans; unknown or malformed tags stay literal.
#include "platform/rich_text.h"

#include <charconv>
#include <optional>

namespace {

// Turns a label string with inline tags into a list of spans, each with its resolved colour, size
// and weight. ParseRichText walks the string from one '<' to the next, ParseTag judges the text
// between the brackets, and SpanBuilder holds the open styles and collects the output. Text takes
// the styles open when it is appended, so the text before a tag must go in before that tag is
// applied. RichTextLiteral works the other way: it wraps a string so that the parser shows it
// unchanged.
constexpr std::string_view kNoparseOpen = "<noparse>";
constexpr std::string_view kNoparseClose = "</noparse>";
constexpr int kMaxTagSize = 500;  // larger sizes are a typo, not a style

enum class TagKind { Color, Size, Bold, Noparse };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view v) {
  if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return std::nullopt;
  // Alpha starts at 1 and is replaced when a fourth pair is present, so "#FF8000" gives about (1,
  // 0.502, 0, 1).
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < v.size(); i += 2, ++c) {
    auto hi = HexDigit(v[i]);
    auto lo = HexDigit(v[i + 1]);
    if (!hi || !lo) return std::nullopt;
    channels[c] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The whole value must be a number from 1 to kMaxTagSize: "24" passes, while "24px", "0", an empty
// value and one too big for int are refused, which leaves the tag literal.
std::optional<int> ParseSize(std::string_view v) {
  int n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > kMaxTagSize)
    return std::nullopt;
  return n;
}

// The tag spelled by `body` (the text between '<' and '>'), if it is one we know.
std::optional<Tag> ParseTag(std::string_view body) {
  if (body == "b") return Tag{TagKind::Bold};
  if (body == "/b") return Tag{TagKind::Bold, true};
  if (body == "/color") return Tag{TagKind::Color, true};
  if (body == "/size") return Tag{TagKind::Size, true};
  if (body == "noparse") return Tag{TagKind::Noparse};
  if (body.starts_with("color=")) {
    auto c = ParseHexColor(body.substr(6));
    if (c) return Tag{TagKind::Color, false, *c};
  }
  if (body.starts_with("size=")) {
    auto n = ParseSize(body.substr(5));
    if (n) return Tag{TagKind::Size, false, {}, *n};
  }
  return std::nullopt;
}

class SpanBuilder {
 public:
  SpanBuilder(Color baseColor, int baseSize, bool baseBold)
      : baseColor_(baseColor), baseSize_(baseSize), baseBold_(baseBold) {}

  void Append(std::string_view s) {
    if (s.empty()) return;
    // The innermost open colour and size win; bold is on if the base is bold or a bold tag is
    // open.
    TextSpan style{{},
                   CurrentColor(),
                   sizes_.empty() ? baseSize_ : sizes_.back(),
                   baseBold_ || bold_ > 0,
                   !colors_.empty()};
    if (!spans_.empty() && SameStyle(spans_.back(), style)) {
      spans_.back().text += s;
      return;
    }
    style.text = s;
    spans_.push_back(std::move(style));
  }

  // Applies a style tag; false when it is a closing tag with nothing open (shown literally).
  bool Apply(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::Color:
        return Push(colors_, tag.closing, tag.color);
      case TagKind::Size:
        return Push(sizes_, tag.closing, tag.size);
      case TagKind::Bold:
        // Bold is counted, not switched, so closing an inner pair leaves the outer one in force. A
        // bold base is not in the count, so no tag can turn it off.
        if (!tag.closing) return ++bold_, true;
        if (bold_ == 0) return false;
        return --bold_, true;
      case TagKind::Noparse:
        return false;
    }
    return false;
  }

  std::vector<TextSpan> Take() { return std::move(spans_); }

 private:
  // Colour and size each have their own stack, so overlapping tags may close in either order.
  template <class T>
  static bool Push(std::vector<T>& stack, bool closing, T value) {
    if (!closing) {
      stack.push_back(value);
      return true;
    }
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }
  Color CurrentColor() const {
    if (colors_.empty()) return baseColor_;
    Color c = colors_.back();
    // A tag alpha of 0.5 on a label at 0.5 gives 0.25.
    c.a *= baseColor_.a;
    return c;
  }
  static bool SameStyle(const TextSpan& a, const TextSpan& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.colored == b.colored;
  }

  Color baseColor_;
  int baseSize_;
  bool baseBold_;
  std::vector<Color> colors_;
  std::vector<int> sizes_;
  int bold_ = 0;
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, Color baseColor, int baseSize,
                                    bool baseBold) {
  SpanBuilder out(baseColor, baseSize, baseBold);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('<', pos);
    if (open == std::string_view::npos) {
      out.Append(text.substr(pos));
      break;
    }
    out.Append(text.substr(pos, open - pos));
    size_t close = text.find('>', open + 1);
    size_t nextOpen = text.find('<', open + 1);
    // Here '<' is plain text, as no '>' follows or another '<' comes first. Stepping past this one
    // character lets a real tag later in the text still be found.
    if (close == std::string_view::npos || nextOpen < close) {
      out.Append("<");
      pos = open + 1;
      continue;
    }
    std::string_view whole = text.substr(open, close - open + 1);
    auto tag = ParseTag(whole.substr(1, whole.size() - 2));
    pos = close + 1;
    if (tag && tag->kind == TagKind::Noparse) {
      // Without a closing tag the literal part runs to the end of the text. Styles opened before
      // the block still apply to its content.
      size_t end = text.find(kNoparseClose, pos);
      out.Append(text.substr(pos, end == std::string_view::npos ? end : end - pos));
      pos = end == std::string_view::npos ? text.size() : end + kNoparseClose.size();
    } else if (!tag || !out.Apply(*tag)) {
      out.Append(whole);
    }
  }
  return out.Take();
}

std::string RichTextLiteral(std::string_view text) {
  // A "</noparse>" inside is split across two literal blocks, so it shows as typed.
  constexpr std::string_view kSplit = "</no</noparse><noparse>parse>";
  std::string out(kNoparseOpen);
  size_t pos = 0;
  // Reading kSplit back, the parser shows "</no", leaves the block at the embedded closing tag,
  // enters the next block and shows "parse>". Both pieces have the same style, so they merge into
  // one span.
  for (size_t hit; (hit = text.find(kNoparseClose, pos)) != std::string_view::npos;) {
    out += text.substr(pos, hit - pos);
    out += kSplit;
    pos = hit + kNoparseClose.size();
  }
  out += text.substr(pos);
  out += kNoparseClose;
  return out;
}
