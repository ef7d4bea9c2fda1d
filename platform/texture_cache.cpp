// Sprite and text-run textures kept between frames, so a label that did not change is never
// rendered again, a sprite file is read once and, in software, a sprite is scaled once to each
// size it is drawn at.
#include "platform/texture_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text_engine.h"

namespace {
// Text runs and scaled sprites kept before unused ones are released, and how long "unused" is,
// in frames.
constexpr size_t kMaxRuns = 1024;
constexpr size_t kMaxScaled = 256;
constexpr int64_t kIdleFrames = 120;
// The pixel format of the frames the renderer draws (its window canvas and off-screen surface).
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

// Whether every pixel of a 32-bit surface is fully opaque.
bool AllOpaque(const SDL_Surface* surface) {
  const SDL_PixelFormat& f = *surface->format;
  if (f.Amask == 0) return true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & f.Amask) != f.Amask) return false;
  }
  return true;
}

void Release(CachedTexture& entry) {
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  SDL_FreeSurface(entry.pixels);
}

// Drops the entries unused for a while once there are more than `most`.
void DropIdle(std::unordered_map<std::string, CachedTexture>& cache, size_t most, int64_t frame) {
  if (cache.size() <= most) return;
  for (auto it = cache.begin(); it != cache.end();) {
    if (frame - it->second.lastUsed < kIdleFrames) {
      ++it;
      continue;
    }
    Release(it->second);
    it = cache.erase(it);
  }
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, TextEngine& text)
    : renderer_(renderer), resources_(resources), text_(text) {
  SDL_RendererInfo info{};
  scalesInSoftware_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() {
  for (auto* cache : {&sprites_, &scaled_, &runs_})
    for (auto& [key, entry] : *cache) Release(entry);
}

SDL_Texture* TextureCache::FromSurface(SDL_Surface* surface, int& w, int& h) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

const CachedTexture& TextureCache::Sprite(std::string_view name) {
  std::string key(name);
  if (auto picture = resources_.pictures.Find(name)) return Picture(std::move(key), *picture);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  CachedTexture entry;
  if (auto path = resources_.SpritePath(name)) {
    SDL_Surface* loaded = IMG_Load(path->c_str());
    SDL_Surface* copy = loaded != nullptr ? SDL_DuplicateSurface(loaded) : nullptr;
    entry.texture = FromSurface(loaded, entry.w, entry.h);
    if (entry.texture == nullptr) {
      Log::Errorf("sprite {} cannot be loaded: {}", path->string(), IMG_GetError());
    } else {
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      KeepPixels(entry, copy);
    }
    SDL_FreeSurface(copy);
  }
  return sprites_.emplace(std::move(key), entry).first->second;
}

// A run-time picture is made a texture again whenever its name got a new one.
const CachedTexture& TextureCache::Picture(std::string key, const Pictures::Entry& picture) {
  CachedTexture& entry = sprites_[key];
  if (entry.pictureVersion == picture.version) return entry;
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entry.texture = SDL_CreateTextureFromSurface(renderer_, picture.surface);
  entry.w = picture.surface->w;
  entry.h = picture.surface->h;
  entry.pictureVersion = picture.version;
  if (entry.texture != nullptr) {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  return entry;
}

// Whether the sprite is opaque, and in software its pixels in the texture's own format: a copy
// scaled from them then blends exactly as the texture does.
void TextureCache::KeepPixels(CachedTexture& entry, SDL_Surface* loaded) {
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr);
  if (loaded == nullptr || SDL_BYTESPERPIXEL(format) != 4) return;
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, format, 0);
  if (pixels == nullptr) return;
  entry.opaque = AllOpaque(pixels);
  // An opaque picture is kept in the frame's own format, so painting it is a plain copy.
  if (entry.opaque && format != kFrameFormat) {
    SDL_Surface* framed = SDL_ConvertSurfaceFormat(pixels, kFrameFormat, 0);
    SDL_FreeSurface(pixels);
    pixels = framed;
  }
  if (scalesInSoftware_)
    entry.pixels = pixels;
  else
    SDL_FreeSurface(pixels);
}

const CachedTexture& TextureCache::ScaledSprite(std::string_view name, int w, int h) {
  const CachedTexture& original = Sprite(name);
  if (original.pixels == nullptr || w <= 0 || h <= 0 || (w == original.w && h == original.h))
    return original;
  std::string key = fmt::format("{}|{}|{}", name, w, h);
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    CachedTexture entry{.opaque = original.opaque};
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, original.pixels->format->format);
    if (scaled != nullptr &&
        SDL_SoftStretchLinear(original.pixels, nullptr, scaled, nullptr) == 0) {
      entry.pixels = SDL_DuplicateSurface(scaled);
      entry.texture = FromSurface(scaled, entry.w, entry.h);
    } else {
      SDL_FreeSurface(scaled);
    }
    it = scaled_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

const CachedTexture& TextureCache::TextRun(std::string_view font, int pixelSize, bool bold,
                                           std::string_view text, SDL_Color color) {
  std::string key = fmt::format("{}|{}|{}|{:02x}{:02x}{:02x}{:02x}|{}", font, pixelSize, bold,
                                color.r, color.g, color.b, color.a, text);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    CachedTexture entry;
    entry.texture =
        FromSurface(text_.RenderRun(font, pixelSize, bold, text, color), entry.w, entry.h);
    it = runs_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ - lastSweep_ < kIdleFrames) return;
  lastSweep_ = frame_;
  DropIdle(runs_, kMaxRuns, frame_);
  DropIdle(scaled_, kMaxScaled, frame_);
}
