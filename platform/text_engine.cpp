// Fonts, text layout and measuring on SDL2_ttf. Glyph advances, fonts and finished layouts are
// cached: labels with the heroine's name and the money are laid out again every time they change.
#include "platform/text_engine.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/rich_text.h"

namespace {

// Finished layouts kept before the cache starts over; far more than one screen's labels.
constexpr size_t kMaxLayouts = 4096;
constexpr char32_t kReplacement = 0xFFFD;

uint32_t FontKey(size_t family, bool bold, int size) {
  return static_cast<uint32_t>(((family * 2 + (bold ? 1 : 0)) << 16) | (size & 0xffff));
}

// Decodes one code point at `pos` and advances past it; a broken sequence gives U+FFFD for
// its first byte.
char32_t NextCodePoint(std::string_view s, size_t& pos) {
  auto lead = static_cast<unsigned char>(s[pos]);
  int extra = (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : 0;
  if (lead < 0x80 || extra == 0) {
    ++pos;
    return lead < 0x80 ? lead : kReplacement;
  }
  char32_t cp = lead & (0x3f >> extra);
  for (int i = 1; i <= extra; ++i) {
    if (pos + i >= s.size()) break;
    auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xc0) != 0x80) break;
    cp = (cp << 6) | (b & 0x3f);
    if (i == extra) {
      pos += extra + 1;
      return cp;
    }
  }
  ++pos;
  return kReplacement;
}

// One character placed on a line, pointing into its span.
struct Cell {
  size_t span;
  size_t offset;
  size_t length;
  float advance;
  bool space;
};

}  // namespace

struct TextEngine::Impl {
  bool ready = false;
  std::vector<FontFamily> families;  // the first is the default face
  std::unordered_map<uint32_t, TTF_Font*> fonts;
  std::unordered_set<std::string> missingFiles;
  std::unordered_map<uint64_t, float> advances;  // FontKey << 32 | code point
  std::unordered_map<std::string, TextLayout> layouts;

  // The family of a font name; the default face (0) for a name not added.
  size_t FamilyIndex(std::string_view name) const;
  TTF_Font* Font(size_t family, bool bold, int size);
  float Advance(TTF_Font* font, uint32_t fontKey, char32_t cp);
  TextLayout Build(std::string_view text, const TextStyle& style, float boxWidth);
  TextLine AssembleLine(const std::vector<Cell>& cells, const std::vector<TextSpan>& spans,
                        size_t family, TTF_Font* baseFont);
};

size_t TextEngine::Impl::FamilyIndex(std::string_view name) const {
  for (size_t i = 0; i < families.size(); ++i)
    if (families[i].name == name) return i;
  return 0;
}

TTF_Font* TextEngine::Impl::Font(size_t family, bool bold, int size) {
  if (!ready || size <= 0 || family >= families.size()) return nullptr;
  uint32_t key = FontKey(family, bold, size);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  const std::string file =
      (bold ? families[family].boldFile : families[family].regularFile).string();
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) {
    if (missingFiles.insert(file).second)
      Log::Errorf("font {} cannot be opened: {}", file, TTF_GetError());
  } else {
    // Without kerning a run's drawn width is the sum of its advances, which wrapping measures.
    TTF_SetFontKerning(font, 0);
  }
  fonts[key] = font;
  return font;
}

float TextEngine::Impl::Advance(TTF_Font* font, uint32_t fontKey, char32_t cp) {
  uint64_t key = (static_cast<uint64_t>(fontKey) << 32) | cp;
  if (auto it = advances.find(key); it != advances.end()) return it->second;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
    advance = 0;
  return advances[key] = static_cast<float>(advance);
}

namespace {

// Builds the lines of a block from the characters of styled spans: greedy wrapping that breaks
// after the last space of the line, or between any two characters when the line has none.
class LineBuilder {
 public:
  LineBuilder(float boxWidth, bool wrap) : boxWidth_(boxWidth), wrap_(wrap) {}

  void Add(Cell cell) {
    while (wrap_ && !cells_.empty() && width_ + cell.advance > boxWidth_) {
      if (cell.space) {
        Finish();
        return;
      }
      auto lastSpace =
          std::find_if(cells_.rbegin(), cells_.rend(), [](const Cell& c) { return c.space; });
      if (lastSpace == cells_.rend()) {
        Finish();
        break;
      }
      std::vector<Cell> carry(lastSpace.base(), cells_.end());
      cells_.erase(std::prev(lastSpace.base()), cells_.end());
      Finish();
      for (const Cell& c : carry) Push(c);
    }
    Push(cell);
  }
  void Finish() {
    lines_.push_back(std::move(cells_));
    cells_.clear();
    width_ = 0;
  }
  std::vector<std::vector<Cell>> Take() {
    Finish();
    return std::move(lines_);
  }

 private:
  void Push(const Cell& c) {
    cells_.push_back(c);
    width_ += c.advance;
  }

  float boxWidth_;
  bool wrap_;
  std::vector<Cell> cells_;
  float width_ = 0;
  std::vector<std::vector<Cell>> lines_;
};

}  // namespace

TextLayout TextEngine::Impl::Build(std::string_view text, const TextStyle& style, float boxWidth) {
  TextLayout layout;
  size_t family = FamilyIndex(style.font);
  if (family < families.size()) layout.font = families[family].name;
  const Color white{1, 1, 1, 1};
  std::vector<TextSpan> spans =
      style.richText ? ParseRichText(text, white, style.size, style.bold)
                     : std::vector<TextSpan>{{std::string(text), white, style.size, style.bold}};
  LineBuilder builder(boxWidth, style.wrap);
  for (size_t s = 0; s < spans.size(); ++s) {
    const TextSpan& span = spans[s];
    TTF_Font* font = Font(family, span.bold, span.size);
    if (font == nullptr) return layout;
    uint32_t key = FontKey(family, span.bold, span.size);
    for (size_t pos = 0; pos < span.text.size();) {
      size_t start = pos;
      char32_t cp = NextCodePoint(span.text, pos);
      if (cp == '\n') {
        builder.Finish();
        continue;
      }
      builder.Add({s, start, pos - start, Advance(font, key, cp), cp == ' ' || cp == 0x3000});
    }
  }
  TTF_Font* baseFont = Font(family, style.bold, style.size);
  if (baseFont == nullptr || text.empty()) return layout;
  float y = 0;
  for (const std::vector<Cell>& cells : builder.Take()) {
    TextLine line = AssembleLine(cells, spans, family, baseFont);
    line.y = y;
    y += line.height * style.lineSpacing;
    layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = line.y + line.height;
    layout.lines.push_back(std::move(line));
  }
  layout.lineCount = static_cast<int>(layout.lines.size());
  return layout;
}

// Joins a line's characters into runs of one span each, with the line's metrics: the baseline
// sits below the tallest ascent, and an empty line is as tall as the base font's line.
TextLine TextEngine::Impl::AssembleLine(const std::vector<Cell>& cells,
                                        const std::vector<TextSpan>& spans, size_t family,
                                        TTF_Font* baseFont) {
  TextLine line;
  int ascent = 0, descent = 0, skip = 0;
  auto measure = [&](TTF_Font* font) {
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, -TTF_FontDescent(font));
    skip = std::max(skip, TTF_FontLineSkip(font));
  };
  size_t runSpan = spans.size();
  float x = 0;
  for (const Cell& c : cells) {
    const TextSpan& span = spans[c.span];
    if (c.span != runSpan) {
      TTF_Font* font = Font(family, span.bold, span.size);
      measure(font);
      line.runs.push_back({"", span.color, span.colored, span.size, span.bold, x, 0,
                           static_cast<float>(TTF_FontAscent(font))});
      runSpan = c.span;
    }
    TextRun& run = line.runs.back();
    run.text.append(span.text, c.offset, c.length);
    run.width += c.advance;
    x += c.advance;
  }
  if (cells.empty()) measure(baseFont);
  line.width = x;
  line.baseline = static_cast<float>(ascent);
  line.height = static_cast<float>(std::max(skip, ascent + descent));
  return line;
}

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {
  impl_->ready = TTF_Init() == 0;
  if (!impl_->ready) Log::Errorf("fonts unavailable: {}", TTF_GetError());
}

TextEngine::~TextEngine() {
  for (auto& [key, font] : impl_->fonts)
    if (font != nullptr) TTF_CloseFont(font);
  if (impl_->ready) TTF_Quit();
}

namespace {
// Only what changes the lines: the colour and alignment are applied when drawing, and the
// width matters only when wrapping.
std::string LayoutKey(std::string_view text, const TextStyle& style, float boxWidth) {
  float width = style.wrap ? boxWidth : 0;
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|", style.font, style.size, style.bold,
                                style.richText, style.wrap, style.lineSpacing, width);
  key += text;
  return key;
}
}  // namespace

const TextLayout& TextEngine::Layout(std::string_view text, const TextStyle& style,
                                     float boxWidth) {
  std::string key = LayoutKey(text, style, boxWidth);
  if (auto it = impl_->layouts.find(key); it != impl_->layouts.end()) return it->second;
  if (impl_->layouts.size() >= kMaxLayouts) impl_->layouts.clear();
  return impl_->layouts.emplace(std::move(key), impl_->Build(text, style, boxWidth)).first->second;
}

Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float boxWidth) {
  return Layout(text, style, boxWidth).size;
}

SDL_Surface* TextEngine::RenderRun(std::string_view font, int pixelSize, bool bold,
                                   std::string_view text, const SDL_Color& color) {
  TTF_Font* f = impl_->Font(impl_->FamilyIndex(font), bold, pixelSize);
  if (f == nullptr || text.empty()) return nullptr;
  return TTF_RenderUTF8_Blended(f, std::string(text).c_str(), color);
}

bool TextEngine::HasFont(std::string_view font) const {
  return impl_->Font(impl_->FamilyIndex(font), false, TextStyle{}.size) != nullptr;
}

void TextEngine::AddFamily(FontFamily family) {
  impl_->layouts.clear();
  impl_->families.push_back(std::move(family));
}
