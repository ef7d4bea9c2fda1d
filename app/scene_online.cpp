// The objects of the online subsystem in the scene, and their links.
#include <string>
#include <vector>

#include "app/scene_parts.h"
#include "online/achievement_board.h"
#include "online/achievement_table.h"
#include "online/back_end_federation_auth.h"
#include "online/back_end_game_info_test.h"
#include "online/back_end_initialize.h"
#include "online/back_end_notice.h"
#include "online/google_manager.h"
#include "online/online_services.h"
#include "online/online_views.h"
#include "online/stand_in_content.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace {

// The achievement board closes on the back key; the temporary notice (whose only button quits)
// ignores it.
constexpr BackTargetEntry kOnlineBackTargets[] = {
    {"Canvas/AchievementBoard", "Canvas/AchievementBoard/Panel/CloseButton"},
    {"Canvas/TmpNoticePop", nullptr},
};

// The tables the backend serves this game: the cloud row, and the tables the developer test
// screen writes (the older cash layout keeps a table of its own, away from the live row).
const std::vector<BackendTable> kBackendTables = {
    {"CashTable", false},   {"CashTableOld", false}, {"ScheduleTable", false},
    {"StatusTable", false}, {"custom", true},
};

std::vector<AchievementDefinition> AchievementDefinitions() {
  std::vector<AchievementDefinition> definitions;
  for (const AchievementEntry& entry : BoardEntries()) {
    definitions.push_back({std::string(entry.id), entry.totalSteps});
  }
  return definitions;
}

void BuildServices(Scene& scene, GameObject* managers) {
  ServicePoster post = [&scene](std::function<void()> work) { scene.Post(std::move(work)); };
  Platform& platform = scene.platform();
  auto backend =
      std::make_unique<LocalBackend>(platform.dataFolder, post, kBackendTables, StandInContent());
  backend->onSetAside = [&platform](const std::filesystem::path& p) { platform.NoteSetAside(p); };
  auto games = std::make_unique<LocalGamesService>(platform.dataFolder, post, platform.clock,
                                                   AchievementDefinitions());
  if (auto aside = games->StoreSetAside()) platform.NoteSetAside(*aside);
  scene.Create("OnlineServices", managers)
      ->AddComponent<OnlineServices>(std::move(backend), std::move(games));
}

}  // namespace

void BuildOnlineScene(Scene& scene) {
  GameObject* managers = scene.Find("Managers");
  GameObject* canvas = scene.Find("Canvas");
  BuildServices(scene, managers);
  // BackEndInitialize comes before BackEndFederationAuth: its first frame starts the client
  // that the stored-token login needs.
  GameObject* initialize = scene.Create("BackEndInitialize", managers);
  initialize->AddComponent<BackEndInitialize>();
  initialize->AddComponent<BackEndNotice>();
  AddManager<BackEndGameInfoTest>(scene, "BackEndGameInfoTest");
  AddManager<BackEndFederationAuth>(scene, "BackEndFederationAuth");
  AddManager<GoogleManager>(scene, "GoogleManager");
  AddManager<AchievementBoard>(scene, "AchievementBoard");
  BuildAchievementBoardView(scene, canvas);
  BuildTempNoticeView(scene, canvas);
}

void LinkOnlineScene(Scene& scene) {
  auto* services = scene.FindComponent<OnlineServices>();
  LocalBackend* backend = &services->backend();
  LocalGamesService* games = &services->games();
  auto* gameInfo = scene.FindComponent<BackEndGameInfoTest>();
  gameInfo->backend = backend;
  scene.FindComponent<BackEndInitialize>()->backend = backend;
  auto* notice = scene.FindComponent<BackEndNotice>();
  notice->backend = backend;
  notice->tmpNoticePop = scene.Find("Canvas/TmpNoticePop");
  auto* auth = scene.FindComponent<BackEndFederationAuth>();
  auth->backend = backend;
  auth->games = games;
  auth->backEndGameInfoTest = gameInfo;
  scene.FindComponent<GoogleManager>()->games = games;
  auto* board = scene.FindComponent<AchievementBoard>();
  board->window = scene.Find("Canvas/AchievementBoard");
  games->showBoard = [board](const std::vector<AchievementState>& states) { board->Show(states); };
  NameBackTargets(scene, kOnlineBackTargets);
}
