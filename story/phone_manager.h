// PhoneManager: the heroine's phone, opened from the main screen. Its home page shows the week's
// weather, the season, a temperature and a fortune to read once a week; its contacts list each
// character once his or her affection has first reached 100, in that order, with the parents one
// row below; a character can be called once after each finished event (+20 affection), the
// parents always (a random call of the mother, and money); incoming calls ring by affection band.
// Its feed shows one post a week of each character working where the heroine is hired, to share
// and like, redrawn every week.
//
// What the phone holds of a run (the contact order, the call counts, the feed and its marks, the
// week's refresh count) is its section of the commit record; "PlayerSnsData.xml" and the settings
// keys ("FeelingOrder", "CallCount0".., "CallReceiveCount0"..,"SnsRefreshCount") follow it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/object.h"
#include "platform/routine.h"
#include "state/xml_call_dialouge_data.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_sns_dialouge_data.h"
#include "story/phone_tables.h"

class Button;
class ButtonManager;
class DataController;
class Image;
class PlayerLiveData;
class ScrollRect;
class SoundManager;
class Text;
class VideoAdsManager;

// One row of the contact window, bound when the window is built.
struct ContactRow {
  GameObject* row = nullptr;
  Image* profile = nullptr;
  Text* name = nullptr;
  Text* status = nullptr;
  Button* call = nullptr;
  Image* callPicture = nullptr;
  int contact = -1;  // the contact the row shows now
};

// One post object of the feed's pools, bound when the window is built.
struct SnsPostView {
  GameObject* post = nullptr;
  Image* profile = nullptr;
  Text* name = nullptr;
  Text* text = nullptr;
  Image* photo = nullptr;  // photo posts only
  Button* share = nullptr;
  Image* shareImage = nullptr;
  Button* mind = nullptr;
  Image* mindImage = nullptr;
};

class PhoneManager : public Component {
 public:
  static constexpr const char* kLiveSection = "PhoneManager";
  // The count an outgoing call compares with the finished events before the first call of a run:
  // the first call follows the third event.
  static constexpr int kFirstCallCount = 2;
  static constexpr int kPostPool = 4;

  // Links, set in the scene.
  DataController* dataC = nullptr;
  SoundManager* soundM = nullptr;
  ButtonManager* buttonM = nullptr;
  XmlCallDialougeData* xmlCallDialougeData = nullptr;
  XmlPlayerSnsData* xmlPlayerSnsData = nullptr;
  PlayerLiveData* liveData = nullptr;
  VideoAdsManager* videoAdM = nullptr;
  // The store page of the makers' other game (a setting of the scene).
  std::string storeUrl;

  // Contacts and counts (the run's).
  std::array<phone::CallData, phone::kContactCount> cd;
  std::string feelingOrder{phone::kNoContactOrder};
  // Per character: the finished events when he or she was last called, and the number of the
  // last incoming call taken or declined + 1.
  std::array<int, phone::kCharacterCount> callCount{};
  std::array<int, phone::kCharacterCount> callReceiveCount{};

  // The call being shown and its next line.
  const std::vector<CallDialouge>* currentDispatchCallDialouge = nullptr;
  int dispatchCallDialougeNum = 0;
  int receiveCallCharNum = -1;
  int receiveCallEventNum = -1;
  const std::vector<CallDialouge>* currnetCallReceiveDialouge = nullptr;
  int receiveCallDialougeNum = 0;

  // Home: the finished weeks when the phone was last opened, whether that week's weather is
  // drawn, 1 once its fortune was read. Not kept: a new start draws and reads them again.
  int weekNum = 0;
  bool isSetWeather = false;
  int fortuneCount = 0;

  // The feed: the posts of the four characters who post (lists 0 to 3 = characters 0 to 3), the
  // posts drawn with their marks, the post objects showing them (the n-th shows the n-th), the
  // objects taken from each pool, and the video refreshes used this week.
  SnsDialougeLists snsDialougeData;
  std::vector<PlayerSnsData> playerSnsDataList;
  std::vector<SnsPostView*> activeSnsObjList;
  int snsPostObjCount = 0;
  int snsPhotoObjCount = 0;
  int snsRefreshCount = 0;

  // The home page, set by the builder.
  GameObject* phoneWindow = nullptr;
  Image* weatherImage = nullptr;
  std::array<std::string, phone::WeatherData::kPictureCount> weatherSprite;
  Text* seasonText = nullptr;
  Text* temperatureText = nullptr;
  Button* fortuneButton = nullptr;
  GameObject* fortunePopup = nullptr;
  Text* fortuneText = nullptr;
  GameObject* cashCallPopup = nullptr;
  Text* cashCallText = nullptr;
  // The contact window.
  GameObject* contactWindow = nullptr;
  std::array<ContactRow, phone::kContactCount> callImage;
  std::array<std::string, phone::kContactCount> callProfilePhoto;
  std::string possibleCallSprite;
  std::string impossibleCallSprite;
  // The call window.
  GameObject* callWindow = nullptr;
  Image* callPhoto = nullptr;
  Text* callName = nullptr;
  Text* callState = nullptr;
  GameObject* callTextBox = nullptr;
  Text* callSpeaker = nullptr;
  Text* callDialouge = nullptr;
  Button* closeCall = nullptr;
  Button* startCall = nullptr;
  Button* closeCallInCall = nullptr;
  Button* closeCallInCallByReceive = nullptr;
  Button* dispatchTouch = nullptr;
  Button* receiveTouch = nullptr;
  // The feed window.
  GameObject* snsWindow = nullptr;
  GameObject* snsScrollView_Content = nullptr;
  ScrollRect* snsScrollRect = nullptr;
  std::array<SnsPostView, kPostPool> snsObject_Post;
  std::array<SnsPostView, kPostPool> snsObject_Photo;
  float snsPostHeight = 0;     // a text post's height
  float snsPhotoHeight = 0;    // a photo post's height
  float snsContentHeight = 0;  // the content's height with no post
  std::vector<std::string> snsPhotoSprite;
  std::string shareOffSprite, shareOnSprite, mindOffSprite, mindOnSprite;
  GameObject* refreshAdNoticePopup = nullptr;
  GameObject* snsWarningPopup = nullptr;

  void Awake() override;
  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  // Run set-up: New game (order, counts and feed start again) and Continue (the run's phone as
  // it was left, from the commit record, else from the settings and the feed file).
  void ClearPhoneData();
  void InitPhoneData();
  void InitCallWindowData();
  // The week's end: the fortune, the weather and the feed's refresh come back.
  void InitCount();
  // Character c reached 100 affection: the next row of the contacts, unless he or she has one.
  void SetGoodFeelingReachByOrder(int _charIndex);
  void SetCallCount(int _charNum, int _newNum);
  void SetCallReceiveCount(int _charNum, int _newNum);

  // Home page, fortune, the paid-call notice and the store link.
  void OpenPhoneWindow();
  void ClosePhoneWindow();
  void OpenFortunePopup();
  void CloseFortunePopup();
  void OpenCashCallPopup();
  void CloseCashCallPopup();
  void OnClickOpenToskel();

  // Contacts and outgoing calls.
  void OpenContectAddressWindow();
  void CloseContectAddressWindow();
  void OnClickCharacterCallButton(const ContactRow& _characterImage);
  void OnClickProcessingDispatchCallDialouge();
  void OnClickCloseCallinCall();
  // Whether character c can be called now.
  bool CanCall(int c) const;

  // Incoming calls.
  void CheckCallReceiveFunc();
  void OnClickStartCallByReceiveButton();
  void OnClickCloseCallByReceiveButton();
  void OnClickProcessingReceiveCallDialouge();
  void OnClickCloseCallInCallByReceive();
  // The incoming call character c would ring now (its number), if any.
  std::optional<int> DueReceiveCall(int c) const;

  // The feed.
  void OpenSnsWindow();
  void CloseSnsWindow();
  void InitSnsWindow();
  void ClearSnsWindow();
  void InitSnsWindowBySaveData();
  SnsPostView* InputSnsPostObject();
  SnsPostView* InputSnsPhotoObject();
  std::string GetSnsPhotoSprite(std::string_view _phothName) const;
  void OnClickPostShareButton(SnsPostView& _snsPostObj);
  void OnClickPostMindButton(SnsPostView& _snsPostObj);
  void OnClickSnsRefreshButton();
  void OnClickSnsRefreshNoButton();
  void OnClickSnsRefreshAdButton();
  void CloseSnsWarningPopup();

 private:
  enum class CallState { kNone, kConnecting, kOutgoing, kRinging, kIncoming };

  // Contacts.
  void SetContactOrder(std::string order);
  void ShowContactRow(ContactRow& row, int contact, bool possible);
  // Calls.
  Routine WaitTimerByConnectingCall(int c);
  void InitProcessingCallState(int c);
  void InitCallReceiveState(int c);
  void ShowCallWindow(int contact, const char* state);
  void ShowCallLine(const CallDialouge& line);
  void EndCall();
  void SetCallBackTarget(Button* target);
  const std::vector<CallDialouge>* DispatchCall(int c) const;
  const std::vector<CallDialouge>* ReceiveCall(int c, int k) const;
  // Home.
  void DrawWeather(int weeks);
  // The feed.
  void ShowPost(const SnsDialougeData& post, int list, const PlayerSnsData& marks);
  SnsPostView* PlaceNext(std::array<SnsPostView, kPostPool>& pool, int& taken);
  void HideSnsPosts();
  void SetContentHeight(float height);
  int PostPosition(const SnsPostView& post) const;
  const SnsDialougeData* FindPost(std::string_view code, int& list) const;
  // The commit record.
  void Changed();
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void DeriveLiveSection(pugi::xml_node section);

  CallState callState_ = CallState::kNone;
};
