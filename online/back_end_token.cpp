// BackEndToken: the token test handlers.
#ifndef NDEBUG

#include "online/back_end_token.h"

#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/backend_client.h"

// Sends a token refresh without looking at its result, and tests the token by comparing the
// reply's message with the exact text "Success".
void BackEndToken::OnClickRefreshToken() {
  if (backend != nullptr) backend->RefreshTheBackendToken();
}

// Without a backend the token counts as not alive.
bool BackEndToken::OnClickIsTokenAlive() {
  return backend != nullptr && backend->IsAccessTokenAlive().message == "Success";
}

void BackEndToken::OnClickIsTokenAlive2() { Log::Info(OnClickIsTokenAlive() ? "True" : "False"); }

void BackEndToken::DeclareLinks(LinkList& links) const { links.Required({{"backend", backend}}); }

#endif  // NDEBUG
