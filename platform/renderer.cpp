// The UI renderer on SDL2: panels, sprites, placeholders for missing art and text, drawn in
// canvas units and mapped to pixels. A window draws into a canvas texture that is letterboxed
// onto the window; off-screen draws with the software renderer into a surface.
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render_shapes.h"
#include "platform/resources.h"
#include "platform/surface_painter.h"
#include "platform/texture_cache.h"

namespace {

// Placeholder panels: soft shades of the flower-shop palette, the name in faint plum.
constexpr std::array<uint32_t, 6> kPlaceholderShades = {0xfbf1e3, 0xf6d6d6, 0xd5e3cc,
                                                        0xf1e0c8, 0xefc4c9, 0xc4d7b8};
// The 0.4 is a starting opacity; DrawPlaceholder multiplies it by the tint's alpha, so the label
// fades with its panel.
constexpr Color kPlaceholderInk = Color::Rgb(0x4a2c40, 0.4f);
constexpr float kPlaceholderMaxRadius = 16;
constexpr float kPlaceholderLabelMax = 18;
// The label is 0.3 of the box's height, so a box lower than about 40 units gets no label.
constexpr float kPlaceholderLabelMin = 12;
constexpr float kPlaceholderPadding = 6;
constexpr Color kLetterbox{0, 0, 0, 1};

// Clamping comes before the cast, so a value outside 0 to 1 cannot wrap round: 1.2 gives 255, and
// 0.5 gives 128.
uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color PlaceholderShade(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a: stable across runs, so a screen looks the same
  // The cast to an unsigned byte makes the hash the same whether or not plain char is signed.
  for (char ch : name) hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
  return Color::Rgb(kPlaceholderShades[hash % kPlaceholderShades.size()]);
}

// Where text sits in its box for each anchor, in the enum's order: fractions of the free space
// left of it (x) and above it (y).
constexpr std::array<Vec2, 9> kAnchorPlace = {
    {{0, 0}, {0.5f, 0}, {1, 0}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}}};

// The comparisons are strict, so rectangles that only share an edge do not intersect.
bool Intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Everything that lasts between calls is kept here. A non-null `window` means windowed drawing
// into `canvasTexture`; a non-null `surface` means off-screen drawing. The creating functions set
// one of the two.
struct Renderer::Impl {
  const Resources& resources;
  TextEngine& text;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Surface* surface = nullptr;        // off-screen target
  SDL_Texture* canvasTexture = nullptr;  // windowed: the canvas before letterboxing
  std::unique_ptr<TextureCache> textures;
  bool videoStarted = false;

  // Canvas units to target pixels: pixel = offset + unit * scale.
  float scale = 1;
  // The offsets stay 0 with a window, because the canvas texture begins at the canvas's own
  // corner. Off-screen they skip the bars around the canvas.
  float offsetX = 0;
  float offsetY = 0;
  SDL_Rect canvasPixels{};  // where the canvas lands in the window or surface
  SDL_Rect drawBounds{};    // the whole drawing target
  // Each entry has already been cut to the one below it, so the last entry alone is the clip in
  // force.
  std::vector<SDL_Rect> clips;
  // Set by BeginFrame, then either painted or dropped by the first draw that shows; EndFrame
  // paints it if nothing else did.
  std::optional<SDL_Color> pendingBackground;
  bool inFrame = false;
  bool hasFrame = false;
  std::optional<DrawList> shown;  // the frame Draw drew last, until something else is drawn
  uint64_t shownPictures = 0;     // the run-time pictures' version it was drawn with

  Impl(const Resources& r, TextEngine& t) : resources(r), text(t) {}
  ~Impl();

  void FitCanvas(int width, int height);
  bool UpdateWindowCanvas();
  SDL_Rect ToPixels(RectF r) const {
    return SnapToPixels(offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale);
  }
  // False when the rectangle would be clipped away entirely.
  bool Visible(const SDL_Rect& r) const {
    if (r.w <= 0 || r.h <= 0) return false;
    return Intersects(r, clips.empty() ? drawBounds : clips.back());
  }
  void ApplyClip();
  // Off-screen, panels are painted straight into the surface (after the queued draws).
  const SDL_Rect& ClipRect() const { return clips.empty() ? drawBounds : clips.back(); }
  void Fill(const SDL_Rect& rect, float radius, SDL_Color color) {
    if (surface == nullptr) return FillRoundedRect(sdl, rect, radius, color);
    // SDL may still hold earlier draws in its queue. They must reach the surface first, or they
    // would later land on top of this panel.
    SDL_RenderFlush(sdl);
    PaintRoundedRect(surface, ClipRect(), rect, radius, color);
  }
  // With a window the whole target is the canvas; off-screen the canvas may be only a part of the
  // surface.
  SDL_Rect CanvasArea() const { return window != nullptr ? drawBounds : canvasPixels; }
  // The background is painted just before the first draw, unless that draw is an opaque panel
  // over the whole canvas (nearly every screen starts with one), which saves a full fill.
  void PaintBackground() {
    if (!pendingBackground) return;
    std::vector<SDL_Rect> pushed;
    // The clips are swapped out and back rather than cleared, because the caller may be in the
    // middle of a clipped group and its own draw comes next.
    std::swap(pushed, clips);  // the background ignores the clips pushed so far
    ApplyClip();
    Fill(CanvasArea(), 0, *pendingBackground);
    std::swap(pushed, clips);
    ApplyClip();
    pendingBackground.reset();
  }
  bool Covers(const SDL_Rect& p, Color color, float radius) const {
    SDL_Rect c = CanvasArea();
    // Each condition guards against background showing through: a translucent colour, rounded
    // corners, a clip that cuts the panel, or an edge that falls short of the canvas.
    return color.a >= 1 && radius <= 0 && clips.empty() && p.x <= c.x && p.y <= c.y &&
           p.x + p.w >= c.x + c.w && p.y + p.h >= c.y + c.h;
  }
  void DrawPlaceholder(Renderer& self, RectF r, std::string_view name, Color tint, float radius);
};

Renderer::Impl::~Impl() {
  // The order matters: textures belong to the renderer, and the renderer draws into the surface or
  // window, so each goes before what it depends on. The null tests let this also clean up after a
  // creation that stopped halfway.
  textures.reset();
  if (canvasTexture != nullptr) SDL_DestroyTexture(canvasTexture);
  if (sdl != nullptr) SDL_DestroyRenderer(sdl);
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The largest 9:16 canvas that fits, centred.
void Renderer::Impl::FitCanvas(int width, int height) {
  // The smaller ratio wins, so both sides fit. In a target wider than 9:16 the height decides and
  // the spare width is split between left and right.
  scale = std::min(static_cast<float>(width) / kCanvasWidth,
                   static_cast<float>(height) / kCanvasHeight);
  int w = static_cast<int>(std::lround(kCanvasWidth * scale));
  int h = static_cast<int>(std::lround(kCanvasHeight * scale));
  canvasPixels = {(width - w) / 2, (height - h) / 2, w, h};
}

// Windowed: follows the window's pixel size, remaking the canvas texture when it changes.
bool Renderer::Impl::UpdateWindowCanvas() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl, &width, &height);
  SDL_Rect old = canvasPixels;
  FitCanvas(width, height);
  // Only the size is compared. A canvas that merely moved within the window keeps its texture,
  // since EndFrame places it by `canvasPixels`.
  if (canvasTexture != nullptr && old.w == canvasPixels.w && old.h == canvasPixels.h) return true;
  if (canvasTexture != nullptr) SDL_DestroyTexture(canvasTexture);
  // A very small window can round a side down to 0, which SDL refuses for a texture, hence the
  // minimum of 1.
  canvasTexture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    std::max(1, canvasPixels.w), std::max(1, canvasPixels.h));
  if (canvasTexture == nullptr) {
    Log::Errorf("no canvas texture: {}", SDL_GetError());
    return false;
  }
  drawBounds = {0, 0, canvasPixels.w, canvasPixels.h};
  return true;
}

void Renderer::Impl::ApplyClip() {
  if (clips.empty())
    SDL_RenderSetClipRect(sdl, nullptr);
  else if (clips.back().w > 0 && clips.back().h > 0)
    SDL_RenderSetClipRect(sdl, &clips.back());
}

void Renderer::Impl::DrawPlaceholder(Renderer& self, RectF r, std::string_view name, Color tint,
                                     float radius) {
  // The shade depends on the name alone, so a missing sprite has the same colour wherever it
  // appears. Drawing then goes through the public methods, which take care of the pending
  // background and the clips.
  Color shade = PlaceholderShade(name);
  Color panel{shade.r * tint.r, shade.g * tint.g, shade.b * tint.b, tint.a};
  // Without a larger radius from the caller, the corners get a fifth of the shorter side, up to
  // 16: a box of 50 by 200 gets 10.
  float soft = std::min(kPlaceholderMaxRadius, std::min(r.w, r.h) * 0.2f);
  self.FillRect(r, panel, std::max(radius, soft));
  float labelSize = std::min(kPlaceholderLabelMax, r.h * 0.3f);
  // A box 50 high gets a label of size 15, and from 60 up it is held at 18. Boxes narrower than 36
  // stay blank.
  if (labelSize < kPlaceholderLabelMin || r.w < 3 * kPlaceholderLabelMin) return;
  TextStyle style;
  style.size = static_cast<int>(labelSize);
  style.color = {kPlaceholderInk.r, kPlaceholderInk.g, kPlaceholderInk.b,
                 kPlaceholderInk.a * tint.a};
  style.alignment = TextAnchor::MiddleCenter;
  style.richText = false;
  RectF inner{r.x + kPlaceholderPadding, r.y, r.w - 2 * kPlaceholderPadding, r.h};
  // A name too long for its box is cut off at the panel's edge instead of running over its
  // neighbours.
  self.PushClip(r);
  self.DrawText(inner, name, style);
  self.PopClip();
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::expected<std::unique_ptr<Renderer>, Error> Renderer::CreateWindowed(std::string_view title,
                                                                         int width, int height,
                                                                         const Resources& resources,
                                                                         TextEngine& text) {
  auto impl = std::make_unique<Impl>(resources, text);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Fail(fmt::format("no video: {}", SDL_GetError()));
  // Set only after the start succeeded, so the destructor does not quit a subsystem that was not
  // started. Every failure below returns and leaves the release to that destructor.
  impl->videoStarted = true;
  // SDL reads this hint when a texture is created, so it must come before the canvas texture. "1"
  // asks for linear filtering, which smooths pictures that are stretched.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  impl->window =
      SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl->window == nullptr) return Fail(fmt::format("no window: {}", SDL_GetError()));
  // Presenting waits for the display's refresh where the driver can, so frames are not drawn
  // faster than they can be seen.
  impl->sdl = SDL_CreateRenderer(
      impl->window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  // Without a usable accelerated driver, the window falls back to SDL's software renderer.
  if (impl->sdl == nullptr) impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (impl->sdl == nullptr) return Fail(fmt::format("no renderer: {}", SDL_GetError()));
  if (!impl->UpdateWindowCanvas()) return Fail(fmt::format("no canvas: {}", SDL_GetError()));
  impl->textures = std::make_unique<TextureCache>(impl->sdl, resources, text);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::expected<std::unique_ptr<Renderer>, Error> Renderer::CreateOffscreen(
    const Resources& resources, TextEngine& text, int width, int height) {
  if (width <= 0 || height <= 0) return Fail(fmt::format("bad size {}x{}", width, height));
  auto impl = std::make_unique<Impl>(resources, text);
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl->surface == nullptr) return Fail(fmt::format("no surface: {}", SDL_GetError()));
  // This renderer draws into the surface without owning it, so the surface has to outlive it.
  impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
  if (impl->sdl == nullptr) return Fail(fmt::format("no software renderer: {}", SDL_GetError()));
  impl->FitCanvas(width, height);
  impl->offsetX = static_cast<float>(impl->canvasPixels.x);
  impl->offsetY = static_cast<float>(impl->canvasPixels.y);
  // The bounds are the whole surface and not just the canvas, so that BeginFrame can fill the bars
  // as well.
  impl->drawBounds = {0, 0, width, height};
  impl->textures = std::make_unique<TextureCache>(impl->sdl, resources, text);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::BeginFrame(Color background) {
  Impl& m = *impl_;
  // Whatever is drawn from here on makes the remembered list untrue, so Shows answers false until
  // a Draw completes.
  m.shown.reset();
  m.clips.clear();
  m.inFrame = true;
  if (m.window != nullptr) {
    // This may destroy and remake the canvas texture, so it has to come before that texture is
    // made the target.
    m.UpdateWindowCanvas();
    SDL_SetRenderTarget(m.sdl, m.canvasTexture);
  }
  SDL_RenderSetClipRect(m.sdl, nullptr);
  SDL_Rect canvas = m.CanvasArea();
  // This applies only off-screen, when the surface is not 9:16. The whole surface turns black and
  // the background later covers the canvas part.
  if (!SDL_RectEquals(&canvas, &m.drawBounds)) m.Fill(m.drawBounds, 0, ToSdl(kLetterbox));
  m.pendingBackground = ToSdl({background.r, background.g, background.b, 1});
}

void Renderer::FillRect(RectF r, Color color, float cornerRadius) {
  Impl& m = *impl_;
  SDL_Rect p = m.ToPixels(r);
  if (color.a <= 0 || !m.Visible(p)) return;
  // A panel hiding the whole canvas makes the background pointless, so it is dropped; otherwise
  // the background must go down before the panel.
  if (m.Covers(p, color, cornerRadius))
    m.pendingBackground.reset();
  else
    m.PaintBackground();
  m.Fill(p, cornerRadius * m.scale, ToSdl(color));
}

void Renderer::DrawSprite(RectF r, std::string_view sprite, Color tint, float cornerRadius,
                          bool preserveAspect) {
  Impl& m = *impl_;
  // An empty name means a plain panel in the tint colour, not missing art.
  if (sprite.empty()) return FillRect(r, tint, cornerRadius);
  // Tested before the lookup, so a sprite that would not show does not have to be fetched from the
  // cache.
  if (tint.a <= 0 || !m.Visible(m.ToPixels(r))) return;
  const CachedTexture& t = m.textures->Sprite(sprite);
  if (t.texture == nullptr) return m.DrawPlaceholder(*this, r, sprite, tint, cornerRadius);
  if (preserveAspect && t.w > 0 && t.h > 0) {
    // A 200 by 100 picture in a 100 by 100 box gets fit 0.5: it is drawn 100 by 50 and moved down
    // by 25.
    float fit = std::min(r.w / static_cast<float>(t.w), r.h / static_cast<float>(t.h));
    float w = static_cast<float>(t.w) * fit, h = static_cast<float>(t.h) * fit;
    r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
  }
  const SDL_Rect p = m.ToPixels(r);
  // The picture itself must be opaque too, since the background would show through its clear
  // pixels.
  if (t.opaque && m.Covers(p, tint, cornerRadius))
    m.pendingBackground.reset();
  else
    m.PaintBackground();
  const float radius = cornerRadius * m.scale;
  // Square corners copy the picture at its drawn size; rounded ones map the picture itself.
  const bool square = CornerPixels(p, radius) == 0;
  const CachedTexture& drawn = square ? m.textures->ScaledSprite(sprite, p.w, p.h) : t;
  // Off-screen, an untinted picture at its drawn size with square corners is painted straight
  // into the surface.
  if (square && m.surface != nullptr && drawn.pixels != nullptr && tint == Color{1, 1, 1, 1}) {
    SDL_RenderFlush(m.sdl);
    // If the picture could not be painted this way, the ordinary renderer path below draws it.
    if (PaintPicture(m.surface, m.ClipRect(), p, drawn.pixels, drawn.opaque)) return;
  }
  DrawRoundedTexture(m.sdl, drawn.texture, p, radius, ToSdl(tint));
}

void Renderer::DrawText(RectF r, std::string_view text, const TextStyle& style) {
  Impl& m = *impl_;
  if (text.empty() || style.color.a <= 0) return;
  m.PaintBackground();
  // The layout is made in canvas units for the box's width; positions and sizes are turned into
  // pixels run by run below.
  const TextLayout& layout = m.text.Layout(text, style, r.w);
  Vec2 place = kAnchorPlace[static_cast<size_t>(style.alignment)];
  // In a box 100 high, a text 40 high with a middle anchor starts 30 below the top. Text taller
  // than the box gets a negative offset and sticks out equally on both sides.
  float top = r.y + (r.h - layout.size.y) * place.y;
  for (const TextLine& line : layout.lines) {
    float left = r.x + (r.w - line.width) * place.x;
    for (const TextRun& run : line.runs) {
      // A run with its own colour still takes the style's alpha, so coloured words fade together
      // with the rest.
      Color c = run.colored
                    ? Color{run.color.r, run.color.g, run.color.b, run.color.a * style.color.a}
                    : style.color;
      if (c.a <= 0) continue;
      float x = m.offsetX + (left + run.x) * m.scale;
      // Subtracting the run's ascent puts runs of different sizes on one baseline: with the
      // baseline at 20, an ascent of 15 starts the run 5 below the line's top.
      float y = m.offsetY + (top + line.y + line.baseline - run.ascent) * m.scale;
      // Text is drawn at whole pixels, so glyphs stay sharp.
      SDL_Rect estimate = SnapToPixels(x, y, run.width * m.scale, line.height * m.scale);
      if (!m.Visible(estimate)) continue;
      // Glyphs are asked for at their final size, not stretched afterwards: size 20 at scale 1.5
      // is requested as 30 pixels.
      int pixelSize =
          std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * m.scale)));
      const CachedTexture& t =
          m.textures->TextRun(layout.font, pixelSize, run.bold, run.text, ToSdl(c));
      if (t.texture == nullptr) continue;
      // The layout's estimate gives only the position; the size is the texture's own, so the text
      // is copied without scaling.
      SDL_Rect dst{estimate.x, estimate.y, t.w, t.h};
      SDL_RenderCopy(m.sdl, t.texture, nullptr, &dst);
    }
  }
}

void Renderer::PushClip(RectF r) {
  Impl& m = *impl_;
  SDL_Rect p = m.ToPixels(r);
  SDL_Rect out{};
  // This may refer to an element of `clips`, so it must not be used after the push_back below,
  // which can move the elements.
  const SDL_Rect& outer = m.clips.empty() ? m.drawBounds : m.clips.back();
  if (!SDL_IntersectRect(&p, &outer, &out)) out = {outer.x, outer.y, 0, 0};
  m.clips.push_back(out);
  m.ApplyClip();
}

void Renderer::PopClip() {
  Impl& m = *impl_;
  // A pop without a matching push is ignored.
  if (m.clips.empty()) return;
  m.clips.pop_back();
  m.ApplyClip();
}

void Renderer::EndFrame() {
  Impl& m = *impl_;
  // A frame in which nothing visible was drawn still gets its background here.
  m.PaintBackground();
  m.clips.clear();
  SDL_RenderSetClipRect(m.sdl, nullptr);
  m.textures->EndFrame();
  m.inFrame = false;
  m.hasFrame = true;
  if (m.window == nullptr) {
    // Afterwards the surface holds the finished frame, which SavePng writes directly.
    SDL_RenderFlush(m.sdl);
    return;
  }
  // The target must return to the window first; otherwise the canvas texture would be cleared and
  // copied onto itself.
  SDL_SetRenderTarget(m.sdl, nullptr);
  SDL_SetRenderDrawColor(m.sdl, 0, 0, 0, 255);
  // The whole window is cleared to black, and the parts that the canvas does not cover remain as
  // the bars.
  SDL_RenderClear(m.sdl);
  SDL_RenderCopy(m.sdl, m.canvasTexture, nullptr, &m.canvasPixels);
  SDL_RenderPresent(m.sdl);
}

void Renderer::Draw(DrawList frame) {
  BeginFrame(frame.background);
  for (const DrawCommand& c : frame.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::kFill:
        FillRect(c.rect, c.color, c.cornerRadius);
        break;
      case DrawCommand::Kind::kSprite:
        DrawSprite(c.rect, c.content, c.color, c.cornerRadius, c.preserveAspect);
        break;
      case DrawCommand::Kind::kText:
        DrawText(c.rect, c.content, c.style);
        break;
      case DrawCommand::Kind::kPushClip:
        PushClip(c.rect);
        break;
      case DrawCommand::Kind::kPopClip:
        PopClip();
        break;
    }
  }
  EndFrame();
  // The list is remembered only after EndFrame, because BeginFrame cleared the old one and the
  // commands were still being read. Taking the list by value lets it be moved here.
  impl_->shown = std::move(frame);
  impl_->shownPictures = impl_->resources.pictures.lastVersion();
}

bool Renderer::Shows(const DrawList& frame) const {
  // A run-time picture drawn under a name it already had looks the same in the list.
  return impl_->shown.has_value() &&
         impl_->shownPictures == impl_->resources.pictures.lastVersion() && *impl_->shown == frame;
}

void Renderer::ForgetShownFrame() { impl_->shown.reset(); }

bool Renderer::SpriteIsOpaque(std::string_view sprite) {
  return !sprite.empty() && impl_->textures->Sprite(sprite).opaque;
}

std::expected<void, Error> Renderer::SavePng(const std::filesystem::path& file) {
  Impl& m = *impl_;
  // `hasFrame` stays set once a frame has been finished, so `inFrame` is what refuses a picture
  // that is only half drawn.
  if (!m.hasFrame || m.inFrame) return Fail("no finished frame to save");
  if (m.window == nullptr) {
    if (IMG_SavePNG(m.surface, file.c_str()) != 0)
      return Fail(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    return {};
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, m.canvasPixels.w, m.canvasPixels.h, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return Fail(fmt::format("no surface: {}", SDL_GetError()));
  // Pixels are read from the current target. The canvas texture still holds the last frame,
  // without the bars, whereas the window's own buffer need not keep its contents after presenting.
  SDL_SetRenderTarget(m.sdl, m.canvasTexture);
  int read =
      SDL_RenderReadPixels(m.sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(m.sdl, nullptr);
  // A failed read counts as a failed save, so both cases free the surface and share one error
  // return.
  int saved = read == 0 ? IMG_SavePNG(shot, file.c_str()) : -1;
  SDL_FreeSurface(shot);
  if (saved != 0) return Fail(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  return {};
}

Vec2 Renderer::WindowToCanvas(Vec2 p) const {
  const Impl& m = *impl_;
  float ratio = 1;
  if (m.window != nullptr) {
    // Mouse events come in window points; the canvas is placed in drawable pixels.
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(m.window, &points, &unused);
    SDL_GetRendererOutputSize(m.sdl, &pixels, &unused);
    // With 400 points across 800 pixels the ratio is 2. Point 100 is then pixel 200, and with the
    // canvas at 50 and scale 1.5 it becomes canvas unit 100.
    if (points > 0) ratio = static_cast<float>(pixels) / static_cast<float>(points);
  }
  return {(p.x * ratio - static_cast<float>(m.canvasPixels.x)) / m.scale,
          (p.y * ratio - static_cast<float>(m.canvasPixels.y)) / m.scale};
}

std::optional<Vec2> Renderer::SpriteSize(std::string_view sprite) {
  if (sprite.empty()) return std::nullopt;
  const CachedTexture& t = impl_->textures->Sprite(sprite);
  // Missing art has no size, although DrawSprite would show a placeholder for it.
  if (t.texture == nullptr) return std::nullopt;
  return Vec2{static_cast<float>(t.w), static_cast<float>(t.h)};
}

void Renderer::SetWindowSize(int width, int height) {
  // Only the window is resized here; the canvas follows when the next BeginFrame measures the
  // output.
  if (impl_->window == nullptr || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(impl_->window, width, height);
}

int Renderer::RefreshRate() const {
  SDL_DisplayMode mode{};
  // Returns 0 when the rate is unknown: off-screen, when the query fails, or when SDL itself
  // reports an unspecified rate as 0. Callers must not divide by it unchecked.
  if (impl_->window == nullptr || SDL_GetWindowDisplayMode(impl_->window, &mode) != 0) return 0;
  return mode.refresh_rate;
}
