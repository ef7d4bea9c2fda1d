// Sprite and text-run textures kept between frames, so a label that did not change is never
// rendered again and a sprite file is read once.
#include "platform/texture_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text_engine.h"

namespace {
// Text runs kept before unused ones are released, and how long "unused" is, in frames.
constexpr size_t kMaxRuns = 1024;
constexpr int64_t kRunIdleFrames = 120;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, TextEngine& text)
    : renderer_(renderer), resources_(resources), text_(text) {}

TextureCache::~TextureCache() {
  for (auto* cache : {&sprites_, &runs_}) {
    for (auto& [key, entry] : *cache)
      if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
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
    entry.texture = FromSurface(IMG_Load(path->c_str()), entry.w, entry.h);
    if (entry.texture == nullptr)
      Log::Errorf("sprite {} cannot be loaded: {}", path->string(), IMG_GetError());
    else
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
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
  if (runs_.size() <= kMaxRuns || frame_ - lastSweep_ < kRunIdleFrames) return;
  lastSweep_ = frame_;
  std::erase_if(runs_, [this](const auto& item) {
    const CachedTexture& entry = item.second;
    if (frame_ - entry.lastUsed < kRunIdleFrames) return false;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    return true;
  });
}
