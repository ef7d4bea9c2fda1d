// The schedule windows' object trees: the planner with its popups, the play-out, the log board.
#pragma once

class ChangeStausDisplay;
class GameObject;
class LogTest;
class Scene;
class ResumeManager;
class ScheduleDoingManager;
class ScheduleManager;
class StatusDisplayManager;
class TimeLeap;

// "Canvas/ScheduleInputWindow": builds the planner and binds its buttons to `manager`.
void BuildScheduleInputView(Scene& scene, GameObject* canvas, ScheduleManager& manager);
// "Canvas/ScheduleDoingWindow": builds the play-out and binds its buttons (its log button opens
// `logBoard`).
void BuildScheduleDoingView(Scene& scene, GameObject* canvas, ScheduleDoingManager& manager,
                            LogTest& logBoard);
// "StatusDisplay" and "TouchPanel" in the play-out window: the stat-change popup, built after
// the dialogue box, whose taps its overlay takes while the bars move.
void BuildChangeStausDisplayView(Scene& scene, GameObject* playOut, ChangeStausDisplay& popup);
// The skip timer's buttons and popups in the play-out window.
void BuildSkipTimerView(Scene& scene, GameObject* window, ScheduleDoingManager& manager);
// "Canvas/StatusWindow" and "Canvas/CalculateWindow", and the main screen's and the planner's
// status buttons bound to them.
void BuildStatusDisplayView(Scene& scene, GameObject* canvas, StatusDisplayManager& manager);
// "Canvas/TimeLeapWindow", opened by the planner's time-leap button.
void BuildTimeLeapView(Scene& scene, GameObject* canvas, TimeLeap& timeLeap);
// "Canvas/ResumeWindow" and "Canvas/ResumePopups", the timer buttons of the main screen and the
// planner, and their résumé buttons bound to the window.
void BuildResumeView(Scene& scene, GameObject* canvas, ResumeManager& manager);
// "Canvas/LogPanel": the log board, above every window that writes to it.
void BuildLogBoardView(Scene& scene, GameObject* canvas, LogTest& log);
