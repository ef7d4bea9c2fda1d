// Fonts (SDL2_ttf, the families the game adds), text layout with wrapping and alignment, and
// measuring. Works headless: no window or renderer is needed to lay out text.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

struct SDL_Surface;
struct SDL_Color;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A font family by name: its regular and bold faces as font files.
struct FontFamily {
  std::string name;
  std::filesystem::path regularFile;
  std::filesystem::path boldFile;
};

struct TextStyle {
  std::string font;             // a family added to the engine; empty: the default face
  int size = 24;                // canvas units (the canvas is 720 x 1280)
  Color color = Color::Rgb(0);  // black
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // wrap at the box width (Korean may break between syllables; spaces first)
  bool richText = true;
  float lineSpacing = 1.0f;
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One piece of a line in one style, positioned from the line's left edge. Runs not coloured by
// a tag are drawn in the style's colour; tag colours are multiplied by the style's alpha.
struct TextRun {
  std::string text;
  Color color;
  bool colored = false;
  int size = 30;
  bool bold = false;
  float x = 0;
  float width = 0;
  float ascent = 0;  // of its font: runs of several sizes share the line's baseline
};

// Lines are laid out from the box's left edge; the drawer aligns each one in its box.
struct TextLine {
  std::vector<TextRun> runs;
  float y = 0;  // top edge, relative to the laid-out block
  float width = 0;
  float height = 0;
  float baseline = 0;  // from the line's top
};

struct TextLayout {
  std::string font;
  std::vector<TextLine> lines;
  Vec2 size;  // of the whole block
  int lineCount = 0;
};

class TextEngine {
 public:
  // Logs and lays out nothing visible if a font is missing (never crashes).
  TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;
  ~TextEngine();

  // Lays out in a box of the given width (wrapping when the style wraps). Cached by the text,
  // the style (its colour and alignment do not change a layout) and the width when wrapping;
  // the reference stays valid until a later call trims the cache.
  const TextLayout& Layout(std::string_view text, const TextStyle& style, float boxWidth);
  // Size of the laid-out text.
  Vec2 Measure(std::string_view text, const TextStyle& style, float boxWidth);

  // A run drawn in its colour at a pixel size, or null without a font (or without any ink).
  // The caller owns the surface.
  SDL_Surface* RenderRun(std::string_view font, int pixelSize, bool bold, std::string_view text,
                         const SDL_Color& color);
  bool HasFont(std::string_view font) const;
  // Adds a family that styles name; the first one added is the default face, also for names
  // the engine does not know. Without any, text lays out empty.
  void AddFamily(FontFamily family);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
