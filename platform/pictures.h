// Pictures made while the game runs (downloaded ones), drawn by sprite name like the packaged
// sprites, and the decoder that makes them from bytes that came from outside.
#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"

struct SDL_Surface;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Pictures {
 public:
  struct Entry {
    SDL_Surface* surface;
    uint64_t version;  // changes whenever the name gets a new picture
  };

  // Draws the picture for `name` from now on, in place of one set before.
  void Set(std::string name, SurfacePtr surface);
  std::optional<Entry> Find(std::string_view name) const;
  // The version given last (0 before any): it moves whenever any name gets a new picture.
  uint64_t lastVersion() const { return nextVersion_ - 1; }

 private:
  struct Held {
    SurfacePtr surface;
    uint64_t version;
  };
  std::map<std::string, Held, std::less<>> pictures_;
  uint64_t nextVersion_ = 1;
};

// A picture from bytes of unknown origin: PNG or SVG only, each side from 1 to `maxSide` pixels
// (read from the header before anything is decoded, so a small body cannot ask for a huge one).
std::expected<SurfacePtr, Error> DecodePicture(std::string_view bytes, int maxSide);
