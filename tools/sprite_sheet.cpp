// sprite-sheet OUT.png W H LAYERS...: draws sprites with the game's own renderer, off-screen, into
// a grid of cells of W x H pixels, up to seven to a row. Each LAYERS argument is one cell: sprite
// names separated by commas, stacked in that order over the whole cell with preserved aspect, as
// the game stacks a figure's body, face, outfit, hair and sub-face in its box (380 600 is the
// play-out's figure box, 360 640 a screen at half size). A name with no file is reported (the
// game would draw a named placeholder for it) and the exit code is 1.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kMaxColumns = 7;
constexpr Color kCream = Color::Rgb(0xfff8f0);

// The whole W x H target in canvas units: the renderer fits the 720x1280 canvas into it, centred,
// so a cell of another shape spills past the canvas on two sides.
RectF WholeCell(int w, int h) {
  const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  const int canvasW = static_cast<int>(std::lround(kCanvasWidth * scale));
  const int canvasH = static_cast<int>(std::lround(kCanvasHeight * scale));
  return {-static_cast<float>((w - canvasW) / 2) / scale,
          -static_cast<float>((h - canvasH) / 2) / scale, w / scale, h / scale};
}

std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: sprite-sheet OUT.png W H LAYERS...\n"
                 "  LAYERS: sprite names of one cell, comma-separated, bottom first\n");
    return 2;
  }
  const int cellW = std::atoi(argv[2]), cellH = std::atoi(argv[3]);
  const RectF whole = WholeCell(cellW, cellH);
  const int cells = argc - 4;
  const int columns = std::min(cells, kMaxColumns);
  const int rows = (cells + columns - 1) / columns;
  Resources resources{build_settings::kResourcesDir};
  TextEngine text;
  auto renderer = Renderer::CreateOffscreen(resources, text, cellW, cellH);
  if (!renderer) {
    std::fprintf(stderr, "sprite-sheet: %s\n", renderer.error().message.c_str());
    return 2;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  TempFolder scratch;
  const auto cellFile = scratch.path() / "cell.png";
  int missing = 0;
  for (int i = 0; i < cells; ++i) {
    (*renderer)->BeginFrame(kCream);
    (*renderer)->FillRect(whole, kCream);
    for (const std::string& name : SplitNames(argv[4 + i])) {
      if (!resources.SpritePath(name)) {
        std::fprintf(stderr, "missing: %s\n", name.c_str());
        ++missing;
      }
      (*renderer)->DrawSprite(whole, name, {1, 1, 1, 1}, 0, true);
    }
    (*renderer)->EndFrame();
    if (auto saved = (*renderer)->SavePng(cellFile); !saved) {
      std::fprintf(stderr, "sprite-sheet: %s\n", saved.error().message.c_str());
      return 2;
    }
    SDL_Surface* cell = IMG_Load(cellFile.c_str());
    SDL_Rect place{(i % columns) * cellW, (i / columns) * cellH, cellW, cellH};
    SDL_BlitSurface(cell, nullptr, sheet, &place);
    SDL_FreeSurface(cell);
  }
  const int written = IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  if (written != 0) {
    std::fprintf(stderr, "sprite-sheet: cannot write %s: %s\n", argv[1], IMG_GetError());
    return 2;
  }
  return missing > 0 ? 1 : 0;
}
