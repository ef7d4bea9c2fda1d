// LogTest: the dialogue log board, one speech bubble per line spoken since it was last cleared,
// the heroine's own lines in a bubble of their own. The play-out and the event window write to it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"

class DataController;
class PlayerLiveData;
class Scrollbar;
class ScrollRect;

class LogTest : public Component {
 public:
  static constexpr float kPosY = 150;          // distance between two bubbles
  static constexpr int kBaseHeight = 770;      // content height for up to five bubbles
  static constexpr float kBubbleHeight = 130;  // the height of one bubble

  // Its section of the run's commit record: the lines on the board, so that a run continued in
  // the middle of a part shows what was said before the quit.
  static constexpr const char* kLiveSection = "LogTest";

  // Set in the scene.
  DataController* dataC = nullptr;  // the heroine's name, as she has it now
  PlayerLiveData* liveData = nullptr;
  GameObject* logPanel = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scrollRect = nullptr;
  Scrollbar* scrollbarVertical = nullptr;
  GameObject* logObject_Main = nullptr;   // bubble of other speakers: texts line, name
  GameObject* logObject_Other = nullptr;  // bubble of the heroine

  std::vector<GameObject*> logList;
  // What each bubble says: the name and the line.
  std::vector<std::pair<std::string, std::string>> logLines;
  int contentHeight = kBaseHeight;
  int logCount = 0;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  void SetLogBoardData(std::string_view _name, std::string_view _dialouge);
  // Continue: the board as the record left it.
  void RestoreLogBoard();
  // Shows the panel scrolled to its last line.
  void LogBoardOn();
  void LogBoardOff();
  void ClearLogBoard();

 private:
  void SetContentHeight(int height);
};
