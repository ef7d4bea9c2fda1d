// The typefaces the game sets its texts in: the Nanum families the system's fonts-nanum package
// installs. The first one is the text engine's default face.
#pragma once

#include <vector>

#include <fmt/format.h>

#include "platform/text_engine.h"
#include "ui/palette.h"

namespace ViewKit {

inline std::vector<FontFamily> GameFonts() {
  constexpr const char* kFolder = "/usr/share/fonts/truetype/nanum/";
  auto family = [&](const char* name) {
    return FontFamily{name, fmt::format("{}{}.ttf", kFolder, name),
                      fmt::format("{}{}Bold.ttf", kFolder, name)};
  };
  return {family(kFont), family("NanumGothic")};
}

}  // namespace ViewKit
