// Pictures made at run time and their guarded decoder.
#include "platform/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, the IHDR chunk's length and type, then its width and height.
constexpr size_t kPngSizeOffset = 16;
// The two sides are four bytes each, so the header needed here ends at 16 + 4 + 4 = 24.
constexpr size_t kPngHeaderBytes = 24;

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the bits already gathered.
  // The bytes 00 00 02 80 give 640.
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsPng(std::string_view bytes) {
  // The length test also covers the later reads of both sides, which reach byte 23.
  return bytes.size() >= kPngHeaderBytes &&
         std::string_view(reinterpret_cast<const char*>(kPngSignature), sizeof kPngSignature) ==
             bytes.substr(0, sizeof kPngSignature);
}

// An SVG document: XML whose root element is <svg>.
bool IsSvg(std::string_view bytes, pugi::xml_document& doc) {
  // The parsed tree stays in the caller's `doc`, so DecodePicture reads the size from it without
  // parsing again.
  if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default)) return false;
  return std::string_view(doc.document_element().name()) == "svg";
}

// The size an SVG asks to be drawn at: its width and height, else its view box.
std::optional<std::pair<double, double>> SvgSize(const pugi::xml_node& svg) {
  const char* width = svg.attribute("width").value();
  const char* height = svg.attribute("height").value();
  // atof stops at the first character that is not part of a number, so "64px" gives 64. Text
  // without a number gives 0, which SideFits then refuses.
  if (*width != '\0' && *height != '\0') return std::pair{std::atof(width), std::atof(height)};
  std::istringstream box(svg.attribute("viewBox").value());
  double x = 0, y = 0, w = 0, h = 0;
  // All four numbers must be read: "0 0 48 32" gives 48 by 32, while a missing or shorter view box
  // gives no size.
  if (box >> x >> y >> w >> h) return std::pair{w, h};
  return std::nullopt;
}

// Taking a double lets both callers share the test: a 32-bit PNG side converts exactly, and a NaN
// from an SVG fails both comparisons.
bool SideFits(double side, int maxSide) { return side >= 1 && side <= maxSide; }

std::expected<SurfacePtr, Error> Loaded(SDL_Surface* surface) {
  if (surface == nullptr) return Fail(fmt::format("picture cannot be decoded: {}", IMG_GetError()));
  return SurfacePtr(surface);
}

SDL_RWops* Reader(std::string_view bytes) {
  // SDL reads from `bytes` in place, so they must stay alive until the load has finished.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void Pictures::Set(std::string name, SurfacePtr surface) {
  // Replacing a name frees its old surface. One counter serves all names, so a version number is
  // not given twice.
  pictures_.insert_or_assign(std::move(name), Held{std::move(surface), nextVersion_++});
}

std::optional<Pictures::Entry> Pictures::Find(std::string_view name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return std::nullopt;
  // The surface is only lent: it stays valid until Set replaces this name or the Pictures object
  // goes away.
  return Entry{it->second.surface.get(), it->second.version};
}

std::expected<SurfacePtr, Error> DecodePicture(std::string_view bytes, int maxSide) {
  if (IsPng(bytes)) {
    const uint32_t w = BigEndian32(bytes, kPngSizeOffset);
    const uint32_t h = BigEndian32(bytes, kPngSizeOffset + 4);
    if (!SideFits(w, maxSide) || !SideFits(h, maxSide)) {
      return Fail(fmt::format("picture too large: {}x{}", w, h));
    }
    // The 1 makes SDL_image close the reader, whether or not decoding succeeds.
    return Loaded(IMG_LoadTyped_RW(Reader(bytes), 1, "PNG"));
  }
  pugi::xml_document doc;
  if (IsSvg(bytes, doc)) {
    auto size = SvgSize(doc.document_element());
    if (!size) return Fail("picture has no size");
    if (!SideFits(size->first, maxSide) || !SideFits(size->second, maxSide)) {
      return Fail(fmt::format("picture too large: {}x{}", size->first, size->second));
    }
    return Loaded(IMG_LoadTyped_RW(Reader(bytes), 1, "SVG"));
  }
  return Fail("not a picture (PNG or SVG)");
}
