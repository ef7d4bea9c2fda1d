// The story windows' object trees.
#pragma once

class EventManager;
class GameObject;
class LogTest;
class Scene;

// "Canvas/EventWindow": the full-screen event window (background, the heroine's room, the two
// figures, the illustration, the caption, the dialogue box, the choices with the hint button, the
// log and end-of-replay buttons, and the cover of the stage effects on top), bound to `manager`;
// its log button opens `logBoard`.
void BuildEventView(Scene& scene, GameObject* canvas, EventManager& manager, LogTest& logBoard);

// "Canvas/DateWindow": the date's place, the partner in the middle, the gift, clothes and start
// buttons, and "GiftResponseWindow" over it (the partner's reply in a dialogue box that closes
// it); bound to `manager`. Built under the event window, which the date then plays in.
void BuildDateView(Scene& scene, GameObject* canvas, EventManager& manager);
