// The scene's UI passes: layout, hit testing and tap routing, drawing in tree order.
#pragma once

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

// Draws the whole tree.
void RenderScene(Scene& scene, Renderer& renderer);
