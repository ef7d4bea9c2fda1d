// The 2D renderer of the UI: rounded panels, sprites (with named placeholders for missing art)
// and text, in a window (letterboxed 720x1280 canvas) or off-screen into a surface for PNGs.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/draw_list.h"
#include "platform/error.h"
#include "platform/geometry.h"
#include "platform/text_engine.h"

class Resources;

class Renderer {
 public:
  // A window of the given pixel size showing the canvas scaled to fit, with letterbox.
  static std::expected<std::unique_ptr<Renderer>, Error> CreateWindowed(std::string_view title,
                                                                        int width, int height,
                                                                        const Resources&,
                                                                        TextEngine&);
  // Off-screen at the given pixel size, for headless play and screenshots.
  static std::expected<std::unique_ptr<Renderer>, Error> CreateOffscreen(const Resources&,
                                                                         TextEngine&,
                                                                         int width = 720,
                                                                         int height = 1280);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  void BeginFrame(Color background);
  void FillRect(RectF r, Color color, float cornerRadius = 0);
  // A sprite name with no file draws a generated placeholder: a soft rounded panel tinted from
  // the name, with the name written small and faint. An empty name is a plain FillRect.
  void DrawSprite(RectF r, std::string_view sprite, Color tint, float cornerRadius = 0,
                  bool preserveAspect = false);
  // Aligned inside r; overflow is drawn unless a clip is pushed.
  void DrawText(RectF r, std::string_view text, const TextStyle& style);
  void PushClip(RectF r);  // nested clips intersect
  void PopClip();
  void EndFrame();  // presents in a window; off-screen keeps the frame
  // A whole frame: BeginFrame, the commands in order, EndFrame. It is kept as the frame shown.
  void Draw(DrawList frame);
  // Whether `frame` is the one Draw drew last, so drawing it again would change no pixel.
  bool Shows(const DrawList& frame) const;
  // The window's pixels may be lost (exposed, resized): the next frame is drawn whatever it is.
  void ForgetShownFrame();
  // Whether the sprite's file has no pixel that lets anything behind it show (false without a
  // file: its placeholder has soft corners).
  bool SpriteIsOpaque(std::string_view sprite);
  // The last finished frame as a PNG.
  std::expected<void, Error> SavePng(const std::filesystem::path& file);
  // Mouse position in window pixels -> canvas units (letterbox aware).
  Vec2 WindowToCanvas(Vec2 windowPixels) const;
  // Native size in canvas units, when the sprite file exists.
  std::optional<Vec2> SpriteSize(std::string_view sprite);
  // Windowed only: resize (the canvas keeps 9:16 by letterbox).
  void SetWindowSize(int width, int height);
  // Windowed only: the refresh rate of the window's display; 0 when unknown or off-screen.
  int RefreshRate() const;

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
