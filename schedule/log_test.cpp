// The dialogue log board: bubbles stacked top to bottom in a scrolling content area.
#include "schedule/log_test.h"

#include <algorithm>

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"

namespace {

constexpr float kTopMargin = 20;     // above the first bubble
constexpr float kBottomMargin = 20;  // below the last one

}  // namespace

void LogTest::Awake() {
  if (liveData == nullptr) return;
  liveData->AddSection({kLiveSection,
                        [this](pugi::xml_node section) {
                          for (const auto& [name, line] : logLines) {
                            pugi::xml_node item = section.append_child("line");
                            item.append_attribute("name").set_value(name.c_str());
                            item.append_attribute("text").set_value(line.c_str());
                          }
                        },
                        {}});
}

void LogTest::RestoreLogBoard() {
  ClearLogBoard();
  std::optional<pugi::xml_node> section =
      liveData != nullptr ? liveData->Restore(kLiveSection) : std::nullopt;
  if (!section) return;
  for (pugi::xml_node item : section->children("line")) {
    SetLogBoardData(item.attribute("name").as_string(), item.attribute("text").as_string());
  }
}

void LogTest::SetLogBoardData(std::string_view _name, std::string_view _dialouge) {
  // Her name can change during a run (a new game's name input): it is asked for each time.
  GameObject* templateObject = _name == dataC->GetPlayerName() ? logObject_Other : logObject_Main;
  if (content == nullptr || templateObject == nullptr) return;
  GameObject* bubble = scene().Instantiate(templateObject, content);
  bubble->SetActive(true);
  UiHelpers::SetText(UiHelpers::LabelAt(bubble, 0), std::string(_dialouge));
  UiHelpers::SetText(UiHelpers::LabelAt(bubble, 1), std::string(_name));
  // Each bubble's place depends only on its number, never on where the board is scrolled to.
  bubble->transform.anchoredPosition.y = kTopMargin + kPosY * static_cast<float>(logCount);
  logList.push_back(bubble);
  logLines.emplace_back(_name, _dialouge);
  if (liveData != nullptr) liveData->MarkDirty();
  ++logCount;
  // The content is tall enough for the last bubble, so the scroll reaches it.
  const float needed =
      kTopMargin + kPosY * static_cast<float>(logCount - 1) + kBubbleHeight + kBottomMargin;
  SetContentHeight(std::max(kBaseHeight, static_cast<int>(needed)));
}

void LogTest::LogBoardOn() {
  UiHelpers::SetActive(logPanel, true);
  if (scrollRect != nullptr) scrollRect->SetVerticalNormalizedPosition(0);
  if (scrollbarVertical != nullptr) scrollbarVertical->SetValue(0);
}

void LogTest::LogBoardOff() { UiHelpers::SetActive(logPanel, false); }

void LogTest::ClearLogBoard() {
  for (GameObject* bubble : logList) scene().Destroy(bubble);
  logList.clear();
  logLines.clear();
  if (liveData != nullptr) liveData->MarkDirty();
  logCount = 0;
  SetContentHeight(kBaseHeight);
}

void LogTest::SetContentHeight(int height) {
  contentHeight = height;
  if (content != nullptr) content->transform.sizeDelta.y = static_cast<float>(height);
}

void LogTest::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"liveData", liveData},
                  {"logPanel", logPanel},
                  {"content", content},
                  {"scrollRect", scrollRect},
                  {"scrollbarVertical", scrollbarVertical},
                  {"logObject_Main", logObject_Main},
                  {"logObject_Other", logObject_Other}});
}
