// The scene's UI passes: layout, hit testing and tap routing (ui_pass.cpp), drawing in tree order
// (draw_pass.cpp).
#pragma once

#include "platform/draw_list.h"
#include "platform/geometry.h"
#include "platform/input.h"

class GameObject;
struct RectTransform;
class Scene;
class Renderer;

// Where an object's own rectangle (0..size) lands on the canvas: canvas = local * scale + offset.
struct WorldFrame {
  float sx = 1;
  float sy = 1;
  float tx = 0;
  float ty = 0;
  Vec2 size{kCanvasWidth, kCanvasHeight};
  RectF rect() const { return {tx, ty, size.x * sx, size.y * sy}; }
};
// The frame of a child placed by `t` inside its parent's frame.
WorldFrame ChildFrame(const WorldFrame& parent, const RectTransform& t);
WorldFrame ComputeWorldFrame(const GameObject* object);
RectF ComputeWorldRect(const GameObject* object);

// Applies the list layouts (innermost first) and keeps scroll views within bounds.
void LayoutPass(Scene& scene);

// The topmost active raycast target under p (later siblings are on top), or null.
GameObject* HitTest(Scene& scene, Vec2 p);

// Whether an object's children are drawn and hit only inside its rectangle (an enabled scroll
// view).
bool ClipsChildren(const GameObject& object);

// Routes one frame of pointer, wheel and typing to buttons, sliders, scroll views and fields.
void RouteInput(Scene& scene, const InputQueue& input, PointerState& state);

// What the tree shows this frame, in drawing order (tree order), from the last object that hides
// everything drawn before it on: an enabled Image over the whole canvas, fully opaque (a plain
// colour, or a sprite file without a transparent pixel, stretched), with square corners, outside
// any scroll view's clip and under no disabled button. Nothing under it is listed, nor any panel
// or picture wholly under a later one that paints every pixel of its rectangle (a plain opaque
// panel or an opaque sprite with square corners). Run the layout pass first.
DrawList BuildDrawList(Scene& scene, Renderer& renderer);
// Lays out and draws the whole tree.
void RenderScene(Scene& scene, Renderer& renderer);
// The same, but only when the frame would differ from the one the renderer shows: an idle screen
// costs a layout and a walk, no painting. Returns whether it drew.
bool RenderSceneIfChanged(Scene& scene, Renderer& renderer);
