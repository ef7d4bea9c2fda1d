// BackEndInitialize: the client's start-up and the one notice request that follows it.
#include "online/back_end_initialize.h"

#include "online/back_end_notice.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"

// Starts the client and passes its completion on to the frame loop: the callback only raises
// isInitialize, and the next Update lowers it and asks for the notice, so one successful start
// brings one request.
void BackEndInitialize::Start() {
  if (backend == nullptr) return;
  backend->Initialize([this] {
    Log::Info("뒤끝 클라이언트 초기화가 끝났습니다.");
    if (!backend->IsInitialized()) {
      Log::Error("초기화 실패");
      return;
    }
    isInitialize = true;
  });
}

void BackEndInitialize::Update() {
  if (!isInitialize) return;
  // Lowered before the lookup, so without a BackEndNotice the request is dropped, not repeated
  // every frame.
  isInitialize = false;
  if (auto* notice = GetComponent<BackEndNotice>()) notice->TempNotice();
}

void BackEndInitialize::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}});
}
