// The objects of the online subsystem in the scene, and their links.
#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_parts.h"
#include "online/achievement_board.h"
#include "online/achievement_table.h"
#include "online/ad_video_overlay.h"
#include "online/admob_ad_manager.h"
#include "online/back_end_authentication.h"
#include "online/back_end_coupon.h"
#include "online/back_end_event.h"
#include "online/back_end_federation_auth.h"
#include "online/back_end_game_info.h"
#include "online/back_end_game_info_test.h"
#include "online/back_end_get_user_info.h"
#include "online/back_end_initialize.h"
#include "online/back_end_nickname.h"
#include "online/back_end_notice.h"
#include "online/back_end_password_update.h"
#include "online/back_end_push_notice.h"
#include "online/back_end_token.h"
#include "online/developer_test_view.h"
#include "online/google_manager.h"
#include "online/online_services.h"
#include "online/online_views.h"
#include "online/stand_in_content.h"
#include "online/test_store_dialog.h"
#include "online/video_ads_manager.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/option_manager.h"
#include "state/data_controller.h"
#include "story/phone_manager.h"

namespace {

// The achievement board closes on the back key; the temporary notice (whose only button quits)
// ignores it; over a video the back key skips it, over the test store it cancels.
constexpr BackTargetEntry kOnlineBackTargets[] = {
    {"Canvas/AchievementBoard", "Canvas/AchievementBoard/Panel/CloseButton"},
    {"Canvas/TmpNoticePop", nullptr},
    {"Canvas/NoticePop", "Canvas/NoticePop/CloseButton"},
    {"Canvas/EventPop", "Canvas/EventPop/CloseButton"},
    {"Canvas/TestStoreDialog", "Canvas/TestStoreDialog/Panel/NoButton"},
    {"Canvas/AdVideoOverlay", "Canvas/AdVideoOverlay/SkipButton"},
#ifndef NDEBUG
    {"Canvas/DeveloperTestWindow", "Canvas/DeveloperTestWindow/Panel/CloseButton"},
#endif
};

// The developer test screen's settings: the file with the demo account (in the data folder,
// never packaged), and the settings keys of the rows the table tests delete and read by player.
#ifndef NDEBUG
constexpr const char* kDeveloperSettingsFile = "developer.json";
// Its value reaches both table tests, so that they delete by the same key.
constexpr const char* kDeleteKeyKey = "DeveloperDeleteRowKey";
// Its value goes to the game info test alone, as the player whose rows it reads.
constexpr const char* kGamerKeyKey = "DeveloperGamerIndate";
#endif

// The tables the backend serves this game: the cloud row, and the tables the developer test
// screen writes (the older cash layout keeps a table of its own, away from the live row).
const std::vector<BackendTable> kBackendTables = {
    {"CashTable", false},   {"CashTableOld", false}, {"ScheduleTable", false},
    {"StatusTable", false}, {"custom", true},
};

// The image host of the local stand-ins: it serves the packaged sprites by file name, so the
// stand-in's notices and events name their pictures "notice_welcome.svg" and the like.
constexpr const char* kStandInImageHost = "http://images.petaldays.invalid/";
// Settings keys: the image host that notice and event pictures are downloaded from (the
// stand-in's by default), and the notice the single-notice look-up asks for.
constexpr const char* kImageHostKey = "BackendImageHost";
// Name of the setting, not the notice's own key; the key is the value stored under it.
constexpr const char* kNoticeKeyKey = "BackendNoticeKey";
// Used when the settings name no notice. It is an opaque key here: nothing in the linking reads it
// as a time.
constexpr const char* kDefaultNoticeKey = "2026-03-01T10:00:00.000000Z";

// Settings of the ad networks: the game id and ad units (the stand-in's by default), the test
// devices (separated by commas), and whether the networks serve test ads (debug builds by
// default).
struct AdUnitSetting {
  // Name under which the settings may override this unit.
  const char* key;
  // Unit id used when the settings have no value under the key.
  const char* fallback;
  // The AdmobAdManager field that receives the value. A pointer to member lets one loop fill
  // differently named fields.
  std::string AdmobAdManager::*field;
};
// A further ad unit needs a row here and a string field on AdmobAdManager; LinkAds then fills it
// with no other change.
constexpr AdUnitSetting kAdUnits[] = {
    {"AdmobTestRewardUnit", "local-test-rewarded", &AdmobAdManager::testRewardAppid},
    {"AdmobRewardUnit", "local-rewarded", &AdmobAdManager::one_RewardAppId},
    {"AdmobTestBannerUnit", "local-test-banner", &AdmobAdManager::testBannerAppId},
    {"AdmobTestInterstitialUnit", "local-test-interstitial",
     &AdmobAdManager::testInterstitialAppId},
};
constexpr const char* kGameIdKey = "AdsGameId";
constexpr const char* kDefaultGameId = "local-game";
// The value is one string cut at the commas by SplitList; with nothing set, the list of devices is
// empty.
constexpr const char* kTestDevicesKey = "AdmobTestDevices";
// Read as a number: 0 turns test ads off and any other value turns them on, whichever default the
// build has.
constexpr const char* kTestAdsKey = "AdsTestMode";
#ifdef NDEBUG
constexpr int kTestAdsByDefault = 0;
#else
constexpr int kTestAdsByDefault = 1;
#endif

// Cuts the text at its commas and drops empty pieces, so "a,,b" gives a and b, and an empty text
// gives no items. Spaces are kept as part of an item.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    // With no comma left, find returns npos, which min brings down to the text's length so that
    // the last piece is taken too. For "ab,c" the pieces are 0 to 2 and 3 to 4; start then becomes
    // 5, past the length of 4, and the loop ends.
    const size_t end = std::min(text.find(',', start), text.size());
    if (end > start) items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// The games service gets its ids and step totals from the same entries as the board, so the two
// cannot disagree about an achievement.
std::vector<AchievementDefinition> AchievementDefinitions() {
  std::vector<AchievementDefinition> definitions;
  for (const AchievementEntry& entry : BoardEntries()) {
    definitions.push_back({std::string(entry.id), entry.totalSteps});
  }
  return definitions;
}

// Creates the five local service clients and hands them to one OnlineServices component. It runs
// before the rest of the online objects are built, and the links later fetch the clients from that
// component.
void BuildServices(Scene& scene, GameObject* managers) {
  // The services share this way of handing work to the scene's own queue. It holds the scene by
  // reference, so nothing may be posted once the scene is gone.
  ServicePoster post = [&scene](std::function<void()> work) { scene.Post(std::move(work)); };
  Platform& platform = scene.platform();
  auto backend =
      std::make_unique<LocalBackend>(platform.dataFolder, post, kBackendTables, StandInContent());
  // The backend reports a file it has set aside through this callback, whenever that happens.
  backend->onSetAside = [&platform](const std::filesystem::path& p) { platform.NoteSetAside(p); };
  auto games = std::make_unique<LocalGamesService>(platform.dataFolder, post, platform.clock,
                                                   AchievementDefinitions());
  // The games service is asked just once, right after construction, for a store it has set aside.
  if (auto aside = games->StoreSetAside()) platform.NoteSetAside(*aside);
  auto downloads = std::make_unique<Downloads>(
      post, LocalImageHost{kStandInImageHost, platform.resources.root() / "sprites"});
  // The ads, like the store below, are told whether the run is headless, where there is no window
  // to show a video or a dialog in.
  auto ads = std::make_unique<LocalAds>(platform.dataFolder, post, platform.headless);
  auto store = std::make_unique<LocalStore>(platform.dataFolder, post, platform.headless);
  // Ownership of all five clients moves into the component. The local pointers are empty
  // afterwards, so anything set on a client directly must be set above this line.
  scene.Create("OnlineServices", managers)
      ->AddComponent<OnlineServices>(OnlineServices::Clients{std::move(backend), std::move(games),
                                                             std::move(downloads), std::move(ads),
                                                             std::move(store)});
}

}  // namespace

// Creates the service clients, the managers and their views, without connecting them. Some view
// builders take their manager by reference, so that manager must be created first; connections
// between managers wait for LinkOnlineScene.
void BuildOnlineScene(Scene& scene) {
  GameObject* managers = scene.Find("Managers");
  GameObject* canvas = scene.Find("Canvas");
  BuildServices(scene, managers);
  // BackEndInitialize comes before BackEndFederationAuth: its first frame starts the client
  // that the stored-token login needs.
  GameObject* initialize = scene.Create("BackEndInitialize", managers);
  initialize->AddComponent<BackEndInitialize>();
  // Shares the object with BackEndInitialize, and the notice view below fetches it from there.
  initialize->AddComponent<BackEndNotice>();
  auto* event = AddManager<BackEndEvent>(scene, "BackEndEvent");
  AddManager<BackEndCoupon>(scene, "BackEndCoupon");
  AddManager<BackEndGameInfoTest>(scene, "BackEndGameInfoTest");
  AddManager<BackEndFederationAuth>(scene, "BackEndFederationAuth");
  AddManager<GoogleManager>(scene, "GoogleManager");
  AddManager<AchievementBoard>(scene, "AchievementBoard");
  BuildAchievementBoardView(scene, canvas);
  BuildTempNoticeView(scene, canvas);
  BuildNoticeView(scene, canvas, *initialize->GetComponent<BackEndNotice>());
  BuildEventView(scene, canvas, *event);
  // The manager is created while the arguments are evaluated, so it exists before its view is
  // built. The next line works the same way.
  BuildTestStoreView(scene, canvas, *AddManager<TestStoreDialog>(scene, "TestStoreDialog"));
  BuildAdVideoOverlayView(scene, canvas, *AddManager<AdVideoOverlay>(scene, "AdVideoOverlay"));
  AddManager<VideoAdsManager>(scene, "VideoAdsManager");
  AddManager<AdmobAdManager>(scene, "AdmobAdManager");
#ifndef NDEBUG
  // These managers exist in debug builds only, so code that looks them up needs the same
  // condition; LinkDeveloperTests has it.
  AddManager<BackEndAuthentication>(scene, "BackEndAuthentication");
  AddManager<BackEndGetUserInfo>(scene, "BackEndGetUserInfo");
  AddManager<BackEndNickname>(scene, "BackEndNickname");
  AddManager<BackEndPasswordUpdate>(scene, "BackEndPasswordUpdate");
  AddManager<BackEndPushNotice>(scene, "BackEndPushNotice");
  AddManager<BackEndToken>(scene, "BackEndToken");
  AddManager<BackEndGameInfo>(scene, "BackEndGameInfo");
  BuildDeveloperTestView(scene, canvas);
#endif
}

namespace {

// Connects both ad managers to the same ads client and gives them one shared test flag, so they
// cannot differ in serving test or live ads. Settings are read once here, so a later change takes
// effect only when the scene is linked again.
void LinkAds(Scene& scene, LocalAds& ads) {
  Settings& settings = scene.platform().settings;
  const bool testAds = settings.GetInt(kTestAdsKey, kTestAdsByDefault) != 0;
  auto* data = scene.FindComponent<DataController>();
  auto* phone = scene.FindComponent<PhoneManager>();
  auto* video = scene.FindComponent<VideoAdsManager>();
  video->dataC = data;
  video->phoneM = phone;
  video->ads = &ads;
  video->gameId = settings.GetString(kGameIdKey, kDefaultGameId);
  video->testMode = testAds;
  auto* admob = scene.FindComponent<AdmobAdManager>();
  admob->dataC = data;
  admob->phoneM = phone;
  admob->resumeM = scene.FindComponent<ResumeManager>();
  admob->scheDoingM = scene.FindComponent<ScheduleDoingManager>();
  admob->ads = &ads;
  admob->isTestVersion = testAds;
  admob->testDevices = SplitList(settings.GetString(kTestDevicesKey, ""));
  for (const AdUnitSetting& unit : kAdUnits) {
    // For the row of AdmobRewardUnit this writes one_RewardAppId: the value from the settings, or
    // "local-rewarded" when there is none.
    admob->*unit.field = settings.GetString(unit.key, unit.fallback);
  }
  auto* overlay = scene.FindComponent<AdVideoOverlay>();
  // The client does not know the overlay: it calls this function and learns the result through
  // onDone, which is handed on to the overlay.
  ads.playVideo = [overlay](std::function<void(ShowResult)> onDone) {
    overlay->Play(std::move(onDone));
  };
}

}  // namespace

#ifndef NDEBUG
namespace {

// Gives the debug-only managers their backend and settings. It looks each one up and uses it at
// once, so it may run only in a build where BuildOnlineScene has created them.
void LinkDeveloperTests(Scene& scene, BackendClient* backend, BackEndGameInfoTest* gameInfo) {
  Settings& settings = scene.platform().settings;
  auto* auth = scene.FindComponent<BackEndAuthentication>();
  auth->backend = backend;
  auth->backEndGameInfoTest = gameInfo;
  // Only the path is set here; the file is not opened during linking.
  auth->developerSettings = scene.platform().dataFolder / kDeveloperSettingsFile;
  scene.FindComponent<BackEndGetUserInfo>()->backend = backend;
  scene.FindComponent<BackEndNickname>()->backend = backend;
  scene.FindComponent<BackEndPasswordUpdate>()->backend = backend;
  scene.FindComponent<BackEndPushNotice>()->backend = backend;
  scene.FindComponent<BackEndToken>()->backend = backend;
  auto* game = scene.FindComponent<BackEndGameInfo>();
  game->backend = backend;
  // The game info test takes its row keys from the other table test, which exists in release
  // builds too.
  game->rowKeys = gameInfo;
  // One reading fills both fields, so the two tests aim at the same row.
  game->deleteKey = gameInfo->deleteKey = settings.GetString(kDeleteKeyKey);
  game->gamerIndateKey = settings.GetString(kGamerKeyKey);
}

}  // namespace
#endif

// Connects the online managers with the service clients, the windows and other subsystems. It runs
// after every subsystem is built, because it uses components of the shell, schedule, story and
// state parts.
void LinkOnlineScene(Scene& scene) {
  auto* services = scene.FindComponent<OnlineServices>();
  // This pointer and the next borrow from OnlineServices, which keeps ownership; the managers that
  // receive them must not delete them.
  LocalBackend* backend = &services->backend();
  LocalGamesService* games = &services->games();
  auto* gameInfo = scene.FindComponent<BackEndGameInfoTest>();
  gameInfo->backend = backend;
  scene.FindComponent<BackEndInitialize>()->backend = backend;
  Settings& settings = scene.platform().settings;
  // Read once and given to notices and events alike, so their pictures come from one host. The
  // default is the very name the local image host was set up with.
  const std::string imageHost = settings.GetString(kImageHostKey, kStandInImageHost);
  auto* notice = scene.FindComponent<BackEndNotice>();
  notice->backend = backend;
  notice->downloads = &services->downloads();
  // Windows are found by path, so the names here must stay the same as those the view builders
  // create.
  notice->tmpNoticePop = scene.Find("Canvas/TmpNoticePop");
  notice->noticePop = scene.Find("Canvas/NoticePop");
  notice->imageHost = imageHost;
  notice->noticeKey = settings.GetString(kNoticeKeyKey, kDefaultNoticeKey);
  auto* event = scene.FindComponent<BackEndEvent>();
  event->backend = backend;
  event->downloads = &services->downloads();
  event->eventPop = scene.Find("Canvas/EventPop");
  event->imageHost = imageHost;
  auto* coupon = scene.FindComponent<BackEndCoupon>();
  coupon->backend = backend;
  // The coupon field belongs to the options window. It is copied here, so OptionManager must
  // already have it; BuildScene links the shell before the online part.
  coupon->couponNum = scene.FindComponent<OptionManager>()->couponField;
  auto* auth = scene.FindComponent<BackEndFederationAuth>();
  auth->backend = backend;
  auth->games = games;
  auth->backEndGameInfoTest = gameInfo;
  scene.FindComponent<GoogleManager>()->games = games;
  auto* board = scene.FindComponent<AchievementBoard>();
  board->window = scene.Find("Canvas/AchievementBoard");
  // The games service supplies the states and the board only shows them, so the service needs no
  // knowledge of the window.
  games->showBoard = [board](const std::vector<AchievementState>& states) { board->Show(states); };
  LinkAds(scene, services->ads());
  auto* dialog = scene.FindComponent<TestStoreDialog>();
  // The store waits for an answer instead of getting a return value: the dialog receives onAnswer
  // and reports the player's choice through it.
  services->store().confirmPurchase = [dialog](const StoreProduct& product,
                                               std::function<void(bool)> onAnswer) {
    dialog->Ask(product, std::move(onAnswer));
  };
#ifndef NDEBUG
  LinkDeveloperTests(scene, backend, gameInfo);
#endif
  // Comes after the views are built, as both the windows and their buttons are looked up by path.
  // The temporary notice has a null button, which is passed on as a null target and not treated as
  // a missing one.
  NameBackTargets(scene, kOnlineBackTargets);
}
