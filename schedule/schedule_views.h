// The schedule windows' object trees: the planner with its popups, the play-out, the log board.
#pragma once

class GameObject;
class LogTest;
class Scene;
class ScheduleDoingManager;
class ScheduleManager;

// "Canvas/ScheduleInputWindow": builds the planner and binds its buttons to `manager`.
void BuildScheduleInputView(Scene& scene, GameObject* canvas, ScheduleManager& manager);
// "Canvas/ScheduleDoingWindow": builds the play-out and binds its buttons (its log button opens
// `logBoard`).
void BuildScheduleDoingView(Scene& scene, GameObject* canvas, ScheduleDoingManager& manager,
                            LogTest& logBoard);
// "Canvas/LogPanel": the log board, above every window that writes to it.
void BuildLogBoardView(Scene& scene, GameObject* canvas, LogTest& log);
