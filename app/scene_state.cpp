// The objects of the state subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "online/back_end_game_info_test.h"
#include "online/google_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_album_data.h"
#include "state/xml_call_dialouge_data.h"
#include "state/xml_event_dialouge_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_player_status_data.h"
#include "state/xml_room_item_data.h"
#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"
#include "ui/ui_helpers.h"

// The content tables and save classes come before the live record and DataController, so what
// they hold is loaded by the time anything reads it.
void BuildStateScene(Scene& scene) {
  // These managers have no windows, and their pointers are not kept: the linkers find them by
  // type. A new table or save class belongs above PlayerLiveData, so that it is there before the
  // live record and DataController are created.
  AddManager<XmlScheduleData>(scene, "XmlScheduleData");
  AddManager<XmlScheduleStoreData>(scene, "XmlScheduleStoreData");
  AddManager<XmlEventDialougeData>(scene, "XmlEventDialougeData");
  AddManager<XmlCallDialougeData>(scene, "XmlCallDialougeData");
  AddManager<XmlGameItemData>(scene, "XmlGameItemData");
  AddManager<XmlAlbumData>(scene, "XmlAlbumData");
  AddManager<XmlPlayerSnsData>(scene, "XmlPlayerSnsData");
  AddManager<XmlRoomItemData>(scene, "XmlRoomItemData");
  AddManager<XmlPlayerStatusData>(scene, "XmlPlayerStatusData");
  AddManager<XmlPlayerScheduleData>(scene, "XmlPlayerScheduleData");
  AddManager<PlayerLiveData>(scene, "PlayerLiveData");
  AddManager<DataController>(scene, "DataController");
}

// Only DataController receives links here. It reaches into the online and schedule subsystems and
// the main window, so those must be built first, although the state objects themselves are made
// without them. Its phoneM is set later by LinkPhone.
void LinkStateScene(Scene& scene) {
  auto* status = scene.FindComponent<XmlPlayerStatusData>();
  auto* live = scene.FindComponent<PlayerLiveData>();

  auto* data = scene.FindComponent<DataController>();
  data->xmlPlayerStatData = status;
  data->liveData = live;
  data->googleM = scene.FindComponent<GoogleManager>();
  data->backEndGameInfoTest = scene.FindComponent<BackEndGameInfoTest>();
  data->scheM = scene.FindComponent<ScheduleManager>();
  data->scheDataC = scene.FindComponent<ScheduleDataController>();
  data->xmlGameItemD = scene.FindComponent<XmlGameItemData>();
  // Takes the Button components, while the title manager holds the objects that carry them. Both
  // use the same paths, so a renamed button has to be changed in both places.
  data->b_money = UiHelpers::ComponentOf<Button>(scene.Find("Canvas/MainWindow/MoneyButton"));
  data->b_cash = UiHelpers::ComponentOf<Button>(scene.Find("Canvas/MainWindow/CashButton"));
}
