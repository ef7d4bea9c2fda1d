// Packaged resources by name: text tables, sprites and sounds under one root folder.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/pictures.h"

class Resources {
 public:
  // The packaged root is build_settings::kResourcesDir.
  explicit Resources(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // The text resource by exact name: root/text/NAME.xml. Fails when missing.
  std::expected<std::string, Error> Text(std::string_view name) const;
  std::filesystem::path TextPath(std::string_view name) const;
  // root/sprites/NAME.png, else NAME.svg, if present.
  std::optional<std::filesystem::path> SpritePath(std::string_view name) const;
  // root/sounds/NAME.wav, else NAME.ogg, if present.
  std::optional<std::filesystem::path> SoundPath(std::string_view name) const;

  // Pictures made while the game runs; a sprite name found here draws that picture.
  Pictures pictures;

 private:
  std::filesystem::path root_;
};
