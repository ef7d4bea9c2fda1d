// Bare scenes of the state managers for the state tests.
#include "tests/state/state_fixture.h"

// Builds the smallest setting the state tests need: seed files whose weekly sets are empty, and a
// scene with four managers under one parent. The platform is given both folders, so a later run on
// the same folders finds what an earlier one saved.
StateFolders::StateFolders() {
  WriteFile(resources.path() / "text/playerStatusData.xml", "<PLAYERSTATUS><SET/></PLAYERSTATUS>");
  WriteFile(resources.path() / "text/PlayerScheduleData.xml",
            "<PLAYERSCHEDULE><SET/></PLAYERSCHEDULE>");
}

StateRun::StateRun(const StateFolders& folders)
    : platform(HeadlessOptions(folders.data.path(), folders.resources.path())), scene(platform) {
  GameObject* managers = scene.Create("Managers");
  status = scene.Create("XmlPlayerStatusData", managers)->AddComponent<XmlPlayerStatusData>();
  schedule = scene.Create("XmlPlayerScheduleData", managers)->AddComponent<XmlPlayerScheduleData>();
  live = scene.Create("PlayerLiveData", managers)->AddComponent<PlayerLiveData>();
  data = scene.Create("DataController", managers)->AddComponent<DataController>();
  // The links are set before AwakeAll so that they are in place when the managers awake.
  data->xmlPlayerStatData = status;
  data->liveData = live;
  scene.AwakeAll();
}
