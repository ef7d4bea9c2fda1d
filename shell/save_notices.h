// The notices of trouble with the saves. SaveFailureNotice: when the run's state cannot be
// committed (a full disk, a folder that cannot be written), the game stops behind a notice that
// says so, with a retry and a way out; quitting continues next time from the last commit.
// SetAsideNotice: saves or stores found unreadable at start-up were set aside (never
// overwritten); the title says which, once.
#pragma once

#include "platform/object.h"

class Button;
class PlayerLiveData;

class SaveFailureNotice : public Component {
 public:
  static constexpr const char* kTitle = "저장하지 못했어요";
  static constexpr const char* kText =
      "저장 공간이 부족하거나 저장 폴더에 쓸 수 없어서\n진행 상황을 저장하지 못했어요.\n"
      "공간을 확보한 뒤 다시 시도해 주세요.\n지금 끝내면 마지막으로 저장된 곳부터 이어져요.";

  // Links and window objects, set in the scene.
  PlayerLiveData* liveData = nullptr;
  GameObject* noticePopup = nullptr;

  // Shows the notice once a commit has failed.
  void DeclareLinks(LinkList& links) const override;
  void Update() override;
  void OnClickRetry();
  void OnClickQuit();
};

class SetAsideNotice : public Component {
 public:
  static constexpr const char* kText =
      "읽을 수 없는 저장 파일이 있어서\n따로 보관해 두었어요.\n{}\n남아 있는 기록으로 이어서 할 수 "
      "있어요.";

  GameObject* noticePopup = nullptr;

  // Shows what the platform set aside at start-up, if anything.
  void DeclareLinks(LinkList& links) const override;
  void Start() override;
  void OnClickClose();
};

// The notices, over every window but the fade.
void BuildSaveFailureView(Scene& scene, SaveFailureNotice& notice);
void BuildSetAsideView(Scene& scene, SetAsideNotice& notice);
