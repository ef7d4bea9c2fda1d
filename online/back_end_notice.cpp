// BackEndNotice: the temporary notice. Nothing in the game closes it: its button quits.
#include "online/back_end_notice.h"

#include <nlohmann/json.hpp>

#include "platform/application.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"
#include "platform/ui.h"

namespace {
constexpr const char* kNoNotice = "등록된 임시 공지가 없습니다.";
constexpr const char* kNoPublicNotice = "공개 상태인 임시 공지가 없습니다.";
}  // namespace

void BackEndNotice::TempNotice() {
  if (backend == nullptr) return;
  backend->GetTempNotice([this](const std::string& reply) { OnTempNotice(reply); });
}

void BackEndNotice::OnTempNotice(const std::string& reply) {
  // A reply that is not JSON is no notice either.
  const nlohmann::json body = nlohmann::json::parse(reply, nullptr, false);
  if (!body.is_object() || !body.contains("isUse") || !body["isUse"].is_boolean() ||
      !body.contains("contents")) {
    Log::Info(kNoNotice);
    return;
  }
  const bool isUse = body["isUse"].get<bool>();
  const nlohmann::json& contents = body["contents"];
  const std::string text = contents.is_string() ? contents.get<std::string>() : contents.dump();
  if (!isUse) {
    Log::Info(kNoPublicNotice);
    return;
  }
  GameObject* content = tmpNoticePop ? tmpNoticePop->Find("content") : nullptr;
  GameObject* buttonObject = tmpNoticePop ? tmpNoticePop->Find("Button") : nullptr;
  Text* label = content ? content->GetComponentInChildren<Text>(true) : nullptr;
  Button* button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr;
  if (label == nullptr || button == nullptr) {
    Log::Info(kNoNotice);
    return;
  }
  label->text = text;
  // Quitting goes the application's way, so every at-quit save still runs.
  button->onClick.AddListener([this] { Application::Quit(scene()); });
  tmpNoticePop->SetActive(true);
}

void BackEndNotice::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}, {"tmpNoticePop", tmpNoticePop}});
}
