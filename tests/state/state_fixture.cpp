// Bare scenes of the state managers for the state tests.
#include "tests/state/state_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

StateFolders::StateFolders() {
  WriteFile(resources.path() / "text/playerStatusData.xml", "<PLAYERSTATUS><SET/></PLAYERSTATUS>");
  WriteFile(resources.path() / "text/PlayerScheduleData.xml",
            "<PLAYERSCHEDULE><SET/></PLAYERSCHEDULE>");
}

namespace {
PlatformOptions OptionsFor(const StateFolders& folders) {
  Log::Init(folders.data.path(), false);
  PlatformOptions o;
  o.dataFolder = folders.data.path();
  o.resourcesRoot = folders.resources.path();
  o.seed = 1;
  o.headless = true;
  return o;
}
}  // namespace

StateRun::StateRun(const StateFolders& folders) : platform(OptionsFor(folders)), scene(platform) {
  GameObject* managers = scene.Create("Managers");
  status = scene.Create("XmlPlayerStatusData", managers)->AddComponent<XmlPlayerStatusData>();
  schedule = scene.Create("XmlPlayerScheduleData", managers)->AddComponent<XmlPlayerScheduleData>();
  live = scene.Create("PlayerLiveData", managers)->AddComponent<PlayerLiveData>();
  data = scene.Create("DataController", managers)->AddComponent<DataController>();
  live->xmlPlayerStatData = status;
  data->xmlPlayerStatData = status;
  data->liveData = live;
  scene.AwakeAll();
}
