// PhoneManager: the feed. Each week one post is drawn for each character who posts and works
// where the heroine is hired; the posts are shown by objects of two pools built with the window
// (text posts, photo posts), stacked in drawing order; a post is shared and liked once each (a
// like of 재현's or 서준's post is worth 1 affection); a video refreshes the feed once a week.
#include <array>

#include "online/video_ads_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/xml_fields.h"
#include "story/phone_manager.h"
#include "ui/ui_helpers.h"

namespace {

// The characters who post, by the shop that employs them: one post each when she is hired there.
struct FeedRow {
  int shop;
  int list;  // the feed list, which is the character
};
constexpr std::array<FeedRow, 4> kFeedRows{{{0, 0}, {1, 1}, {2, 2}, {2, 3}}};

// A like of their posts raises their affection.
struct LikeGain {
  char letter;
  int character;
  const char* log;
};
constexpr std::array<LikeGain, 2> kLikeGains{
    {{'a', 0, "SNS 좋아요 - 재현 호감도 상승"}, {'b', 1, "SNS 좋아요 - 서준 호감도 상승"}}};
constexpr int kLikeAffection = 1;

constexpr const char* kNoSuchPost = "선택한 포스트 내용과 동일한 포스트 오브젝트가 존재하지 않음";
// A post code: the list's letter, an underscore and three digits.
constexpr size_t kCodeLength = 5;

}  // namespace

void PhoneManager::OpenSnsWindow() {
  UiHelpers::SetActive(snsWindow, true);
  if (snsScrollRect != nullptr) snsScrollRect->SetVerticalNormalizedPosition(1);
}

void PhoneManager::CloseSnsWindow() { UiHelpers::SetActive(snsWindow, false); }

void PhoneManager::InitSnsWindow() {
  playerSnsDataList.clear();
  for (const FeedRow& row : kFeedRows) {
    if (dataC == nullptr || dataC->GetStore(row.shop) != 1) continue;
    if (row.list >= static_cast<int>(snsDialougeData.size()) ||
        snsDialougeData[static_cast<size_t>(row.list)].empty()) {
      Log::Warnf("feed list {} has no posts", row.list);
      continue;
    }
    const auto& posts = snsDialougeData[static_cast<size_t>(row.list)];
    const SnsDialougeData& post =
        posts[static_cast<size_t>(random().Range(0, static_cast<int>(posts.size())))];
    const PlayerSnsData marks{post.Code, 0, 0};
    ShowPost(post, row.list, marks);
    playerSnsDataList.push_back(marks);
  }
  Changed();
}

void PhoneManager::ClearSnsWindow() {
  Log::Infof("activeSnsObjList.Count = {}", activeSnsObjList.size());
  HideSnsPosts();
  InitSnsWindow();
  UiHelpers::SetActive(refreshAdNoticePopup, false);
}

// The saved posts drawn again as they were, marks included; an entry that names no post (a file
// of another version, or tampered with) is dropped.
void PhoneManager::InitSnsWindowBySaveData() {
  Log::Infof("playerSnsDataList.Count = {}", playerSnsDataList.size());
  HideSnsPosts();
  std::vector<PlayerSnsData> kept;
  for (PlayerSnsData saved : playerSnsDataList) {
    int list = 0;
    const SnsDialougeData* post = FindPost(saved.Code, list);
    if (post == nullptr) {
      Log::Warnf("saved feed post \"{}\" is not a post; dropped", saved.Code);
      continue;
    }
    saved.isShare = XmlFields::InRange(saved.isShare, 0, 1, "a post's share mark");
    saved.isMind = XmlFields::InRange(saved.isMind, 0, 1, "a post's like mark");
    ShowPost(*post, list, saved);
    kept.push_back(saved);
  }
  if (kept != playerSnsDataList) {
    playerSnsDataList = std::move(kept);
    Changed();
  }
}

const SnsDialougeData* PhoneManager::FindPost(std::string_view code, int& list) const {
  if (code.size() != kCodeLength || code[1] != '_') return nullptr;
  list = code[0] - 'a';
  if (list < 0 || list >= static_cast<int>(snsDialougeData.size())) return nullptr;
  int number = 0;
  for (char digit : code.substr(2)) {
    if (digit < '0' || digit > '9') return nullptr;
    number = number * 10 + (digit - '0');
  }
  const auto& posts = snsDialougeData[static_cast<size_t>(list)];
  if (number < 1 || number > static_cast<int>(posts.size())) return nullptr;
  const SnsDialougeData& post = posts[static_cast<size_t>(number - 1)];
  return post.Code == code ? &post : nullptr;
}

void PhoneManager::ShowPost(const SnsDialougeData& post, int list, const PlayerSnsData& marks) {
  SnsPostView* view = post.PhotoCode.empty() ? InputSnsPostObject() : InputSnsPhotoObject();
  if (view == nullptr) {
    Log::Warnf("no post object left for \"{}\"", post.Code);
    return;
  }
  UiHelpers::ShowImage(view->profile, callProfilePhoto[static_cast<size_t>(list)]);
  UiHelpers::SetText(view->name, cd[static_cast<size_t>(list)].characterName);
  UiHelpers::SetText(view->text, post.Dialouge);
  if (view->photo != nullptr) UiHelpers::SetSprite(view->photo, GetSnsPhotoSprite(post.PhotoCode));
  UiHelpers::SetSprite(view->shareImage, marks.isShare == 1 ? shareOnSprite : shareOffSprite);
  view->share->interactable = marks.isShare != 1;
  UiHelpers::SetSprite(view->mindImage, marks.isMind == 1 ? mindOnSprite : mindOffSprite);
  view->mind->interactable = marks.isMind != 1;
}

SnsPostView* PhoneManager::InputSnsPostObject() {
  return PlaceNext(snsObject_Post, snsPostObjCount);
}

SnsPostView* PhoneManager::InputSnsPhotoObject() {
  return PlaceNext(snsObject_Photo, snsPhotoObjCount);
}

// The next object of a pool, shown below every post already shown; the content grows to hold it.
SnsPostView* PhoneManager::PlaceNext(std::array<SnsPostView, kPostPool>& pool, int& taken) {
  if (taken >= static_cast<int>(pool.size())) return nullptr;
  SnsPostView& view = pool[static_cast<size_t>(taken)];
  view.post->SetActive(true);
  view.post->transform.anchoredPosition.y =
      snsPostHeight * snsPostObjCount + snsPhotoHeight * snsPhotoObjCount;
  ++taken;
  activeSnsObjList.push_back(&view);
  SetContentHeight(snsPostHeight * snsPostObjCount + snsPhotoHeight * snsPhotoObjCount);
  return &view;
}

void PhoneManager::SetContentHeight(float height) {
  if (snsScrollView_Content == nullptr) return;
  snsScrollView_Content->transform.sizeDelta.y = std::max(snsContentHeight, height);
}

void PhoneManager::HideSnsPosts() {
  for (auto* pool : {&snsObject_Post, &snsObject_Photo}) {
    for (SnsPostView& view : *pool) UiHelpers::SetActive(view.post, false);
  }
  activeSnsObjList.clear();
  snsPostObjCount = 0;
  snsPhotoObjCount = 0;
  SetContentHeight(snsContentHeight);
}

std::string PhoneManager::GetSnsPhotoSprite(std::string_view _phothName) const {
  Log::Infof("_phothName = {}", _phothName);
  for (const std::string& sprite : snsPhotoSprite) {
    if (sprite.find(_phothName) != std::string::npos) return sprite;
  }
  Log::Warnf("no feed photo named like \"{}\"", _phothName);
  return {};
}

int PhoneManager::PostPosition(const SnsPostView& post) const {
  for (size_t j = 0; j < activeSnsObjList.size() && j < playerSnsDataList.size(); ++j) {
    if (activeSnsObjList[j] == &post) return static_cast<int>(j);
  }
  Log::Warn(kNoSuchPost);
  return -1;
}

void PhoneManager::OnClickPostShareButton(SnsPostView& _snsPostObj) {
  const int j = PostPosition(_snsPostObj);
  if (j < 0 || playerSnsDataList[static_cast<size_t>(j)].isShare == 1) return;
  UiHelpers::SetSprite(_snsPostObj.shareImage, shareOnSprite);
  _snsPostObj.share->interactable = false;
  playerSnsDataList[static_cast<size_t>(j)].isShare = 1;
  Changed();
}

void PhoneManager::OnClickPostMindButton(SnsPostView& _snsPostObj) {
  const int j = PostPosition(_snsPostObj);
  if (j < 0 || playerSnsDataList[static_cast<size_t>(j)].isMind == 1) return;
  UiHelpers::SetSprite(_snsPostObj.mindImage, mindOnSprite);
  _snsPostObj.mind->interactable = false;
  PlayerSnsData& post = playerSnsDataList[static_cast<size_t>(j)];
  post.isMind = 1;
  Changed();
  for (const LikeGain& gain : kLikeGains) {
    if (post.Code.empty() || post.Code.front() != gain.letter) continue;
    dataC->AddGoodFeeling(gain.character, kLikeAffection);
    Log::Info(gain.log);
  }
}

// Refresh by video, once a week.

void PhoneManager::OnClickSnsRefreshButton() {
  UiHelpers::SetActive(snsRefreshCount != 0 ? snsWarningPopup : refreshAdNoticePopup, true);
}

void PhoneManager::OnClickSnsRefreshNoButton() {
  UiHelpers::SetActive(refreshAdNoticePopup, false);
}

// The week's refresh is used up only when a video is shown; the video manager redraws the feed
// (ClearSnsWindow) once it has been watched to its end.
void PhoneManager::OnClickSnsRefreshAdButton() {
  if (videoAdM->WatchSnsRefreshAd_RewardAd()) {
    ++snsRefreshCount;
    Changed();
  }
  OnClickSnsRefreshNoButton();
}

void PhoneManager::CloseSnsWarningPopup() { UiHelpers::SetActive(snsWarningPopup, false); }
