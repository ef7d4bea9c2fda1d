// Textures the renderer keeps between frames: sprites by name (loaded once) and text runs
// (rendered once per colour, dropped after going unused for a while).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/pictures.h"

class Resources;
class TextEngine;

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw (no file, no font, only spaces)
  int w = 0;
  int h = 0;
  int64_t lastUsed = 0;
  uint64_t pictureVersion = 0;  // of a run-time picture: 0 for a packaged sprite
  bool opaque = false;          // a sprite with no pixel that lets anything behind it show
  // Software renderers, sprites: the same pixels in the texture's format, to scale from and to
  // paint straight into the frame.
  SDL_Surface* pixels = nullptr;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const Resources& resources, TextEngine& text);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The sprite's texture; a sprite without a file (or one that cannot be loaded, logged once)
  // has a null texture.
  const CachedTexture& Sprite(std::string_view name);
  // The sprite already scaled to w x h pixels, for renderers that scale in software: drawing it
  // then copies its pixels instead of scaling the whole picture again every frame. The same
  // pixels as scaling at draw time (SDL scales by the same linear filter into a picture of the
  // drawn size before blending). Other renderers get the sprite itself.
  const CachedTexture& ScaledSprite(std::string_view name, int w, int h);
  // A run of text in its colour at a pixel size. The colour is part of the texture because
  // the software renderer blits tinted textures many times slower than plain ones.
  const CachedTexture& TextRun(std::string_view font, int pixelSize, bool bold,
                               std::string_view text, SDL_Color color);
  // Ends a frame: text runs and scaled sprites unused for a while are released once there are
  // many of them.
  void EndFrame();

 private:
  SDL_Texture* FromSurface(SDL_Surface* surface, int& w, int& h);
  const CachedTexture& Picture(std::string key, const Pictures::Entry& picture);
  void KeepPixels(CachedTexture& entry, SDL_Surface* loaded);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  TextEngine& text_;
  bool scalesInSoftware_ = false;
  std::unordered_map<std::string, CachedTexture> sprites_;
  std::unordered_map<std::string, CachedTexture> scaled_;
  std::unordered_map<std::string, CachedTexture> runs_;
  int64_t frame_ = 0;
  int64_t lastSweep_ = 0;
};
