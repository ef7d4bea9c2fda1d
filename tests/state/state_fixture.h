// Bare scenes of the state managers on a data folder that outlives restarts, with a resource
// folder of their own, so a test can stop a run (quit or kill) and start the next one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/scene.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_player_status_data.h"
#include "tests/support/temp_folder.h"

// A data folder and a resource folder holding the two empty seeds of the weekly files.
struct StateFolders {
  TempFolder data;
  TempFolder resources;
  StateFolders();
  std::filesystem::path File(std::string_view name) const { return data.path() / name; }
};

// One run of the state managers: the status and plan files, the live record and DataController,
// linked and awoken as the game's scene does.
struct StateRun {
  Platform platform;
  Scene scene;
  XmlPlayerStatusData* status = nullptr;
  XmlPlayerScheduleData* schedule = nullptr;
  PlayerLiveData* live = nullptr;
  DataController* data = nullptr;

  explicit StateRun(const StateFolders& folders);
  void Frame() { scene.Frame(1.0 / 60.0); }
};

// Runs that stop and start again on the same folders.
struct StateRuns {
  StateFolders folders;
  std::unique_ptr<StateRun> run = std::make_unique<StateRun>(folders);

  DataController& data() { return *run->data; }
  // Quits as the application does, then starts again.
  void Restart() {
    run->scene.Quit();
    Kill();
  }
  // Drops the run without quitting (a killed process), then starts again.
  void Kill() {
    run.reset();
    run = std::make_unique<StateRun>(folders);
  }
};
