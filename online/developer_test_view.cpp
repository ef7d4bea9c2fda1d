// The developer test screen: one button per test handler, in a scrolling list.
#ifndef NDEBUG

#include "online/developer_test_view.h"

#include <functional>
#include <string>
#include <vector>

#include "online/back_end_authentication.h"
#include "online/back_end_coupon.h"
#include "online/back_end_federation_auth.h"
#include "online/back_end_game_info.h"
#include "online/back_end_game_info_test.h"
#include "online/back_end_get_user_info.h"
#include "online/back_end_nickname.h"
#include "online/back_end_password_update.h"
#include "online/back_end_push_notice.h"
#include "online/back_end_token.h"
#include "online/online_views.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

// Builds the debug-only window from which backend calls are pressed by hand.
// BuildDeveloperTestView lays out the input fields, gives the account components pointers to them,
// and then makes one button per entry of the handler list. A press runs the entry's closure, which
// calls a component that was found in the scene during the build. The components must therefore be
// in the scene before the build and live as long as the window.
constexpr float kRowHeight = 64;
constexpr float kRowSpacing = 10;
constexpr const char* kTitle = "개발자 테스트";
// Three entries pass this table name; Test_OnClickInsertData names its own table instead.
constexpr const char* kCustomTable = "custom";

// The name is both the button's caption and its object name, so it must be unique for a lookup by
// kDeveloperButtonsPath plus name to find one button.
struct Handler {
  const char* name;
  std::function<void()> run;
};

// The name becomes the object's name, and LinkFields finds the field by it, so a renamed row needs
// the same change there.
struct FieldRow {
  const char* name;
  const char* placeholder;
  bool password;
};

// The order sets the place on screen: two to a line, left to right, so these seven rows take four
// lines and the last stands alone at the left.
constexpr FieldRow kFields[] = {
    {"Id", "아이디", false},
    {"Password", "비밀번호", true},
    {"Reason", "탈퇴 사유", false},
    {"Nickname", "닉네임", false},
    {"Email", "이메일", false},
    {"OldPassword", "지금 비밀번호", true},
    {"NewPassword", "새 비밀번호", true},
};

// Looks up each component once; the closures capture the raw pointers and use them without a null
// test. The Test_ prefix separates entries where the game and test components have a method of the
// same name, such as OnClickPrivateContents; without it two buttons would share one path.
std::vector<Handler> Handlers(Scene& scene) {
  auto* auth = scene.FindComponent<BackEndAuthentication>();
  auto* federation = scene.FindComponent<BackEndFederationAuth>();
  auto* info = scene.FindComponent<BackEndGetUserInfo>();
  auto* nickname = scene.FindComponent<BackEndNickname>();
  auto* password = scene.FindComponent<BackEndPasswordUpdate>();
  auto* push = scene.FindComponent<BackEndPushNotice>();
  auto* token = scene.FindComponent<BackEndToken>();
  auto* coupon = scene.FindComponent<BackEndCoupon>();
  auto* game = scene.FindComponent<BackEndGameInfo>();
  auto* test = scene.FindComponent<BackEndGameInfoTest>();
  return {
      {"OnClickSignUp", [auth] { auth->OnClickSignUp(); }},
      {"OnClickLogin", [auth] { auth->OnClickLogin(); }},
      {"OnClickLoginDemo", [auth] { auth->OnClickLoginDemo(); }},
      {"AutoLogin", [auth] { auth->AutoLogin(); }},
      {"OnClickSignOut", [auth] { auth->OnClickSignOut(); }},
      {"OnClickLogOut", [auth] { auth->OnClickLogOut(); }},
      {"OnClickUpdateEmail", [federation] { federation->OnClickUpdateEmail(); }},
      {"OnClickCheckUserAuthenticate",
       [federation] { federation->OnClickCheckUserAuthenticate(); }},
      {"OnClickChangeCustomToFederation",
       [federation] { federation->OnClickChangeCustomToFederation(); }},
      {"OnClickGetUserInfo", [info] { info->OnClickGetUserInfo(); }},
      {"OnClickCreateName", [nickname] { nickname->OnClickCreateName(); }},
      {"OnClickUpdateName", [nickname] { nickname->OnClickUpdateName(); }},
      {"OnClickSaveUserEmail", [password] { password->OnClickSaveUserEmail(); }},
      {"OnClickResetPassword", [password] { password->OnClickResetPassword(); }},
      {"OnClickUpdatePassword", [password] { password->OnClickUpdatePassword(); }},
      {"OnClickPushNotice", [push] { push->OnClickPushNotice(); }},
      {"OnClickRefreshToken", [token] { token->OnClickRefreshToken(); }},
      {"OnClickIsTokenAlive2", [token] { token->OnClickIsTokenAlive2(); }},
      {"OnClickCouponList", [coupon] { coupon->OnClickCouponList(); }},
      {"OnClickUseCoupon", [coupon] { coupon->OnClickUseCoupon(); }},
      {"OnClickInsertData", [game] { game->OnClickInsertData(); }},
      {"OnClickInsertData_Schedule", [game] { game->OnClickInsertData_Schedule(); }},
      {"OnClickInsertData_Cash", [game] { game->OnClickInsertData_Cash(); }},
      {"OnClickGetTableList", [game] { game->OnClickGetTableList(); }},
      {"OnClickPublicContents", [game] { game->OnClickPublicContents(); }},
      {"OnClickPublicContents_Cash", [game] { game->OnClickPublicContents_Cash(); }},
      {"OnClickPrivateContents", [game] { game->OnClickPrivateContents(kCustomTable); }},
      {"OnClickPublicContentsNext", [game] { game->OnClickPublicContentsNext(); }},
      {"OnClickGetPrivateContents", [game] { game->OnClickGetPrivateContents(); }},
      {"OnClickGetPublicContentsByGamerIndate",
       [game] { game->OnClickGetPublicContentsByGamerIndate(); }},
      {"OnClickGameInfoUpdate", [game] { game->OnClickGameInfoUpdate(); }},
      {"OnClickGameInfoDelete", [game] { game->OnClickGameInfoDelete(); }},
      {"Test_OnClickPublicContentsh", [test] { test->OnClickPublicContentsh(kCustomTable); }},
      {"Test_OnClickPrivateContents", [test] { test->OnClickPrivateContents(kCustomTable); }},
      {"Test_OnClickPrivateContents_Schedule", [test] { test->OnClickPrivateContents_Schedule(); }},
      {"Test_OnClickInsertData_Schedule", [test] { test->OnClickInsertData_Schedule(); }},
      {"Test_OnClickInsertData_Schedule_Test", [test] { test->OnClickInsertData_Schedule_Test(); }},
      {"Test_OnClickGameInfoUpdate_Schedule", [test] { test->OnClickGameInfoUpdate_Schedule(); }},
      {"Test_OnClickPrivateContents_Status", [test] { test->OnClickPrivateContents_Status(); }},
      {"Test_OnClickInsertData_Status", [test] { test->OnClickInsertData_Status(); }},
      {"Test_OnClickGameInfoUpdate_Status", [test] { test->OnClickGameInfoUpdate_Status(); }},
      {"Test_OnClickInsertData", [test] { test->OnClickInsertData("CashTable"); }},
      {"Test_OnClickGameInfoUpdate", [test] { test->OnClickGameInfoUpdate(); }},
      {"Test_OnClickGameInfoDelete", [test] { test->OnClickGameInfoDelete(); }},
  };
}

InputField* Field(Scene& scene, GameObject* parent, const FieldRow& row, int index) {
  const float x = index % 2 == 0 ? 0 : 0.51f;
  const float y = 0.25f * static_cast<float>(index / 2);
  Image* face = Panel(scene, parent, row.name, Area(x, y, x + 0.49f, y + 0.22f), kWhite, 16);
  auto* field = face->gameObject->AddComponent<InputField>();
  field->placeholder = row.placeholder;
  field->password = row.password;
  field->fontSize = kSmallSize;
  return field;
}

// Must run after all the fields are made, because each lookup result is used at once without a
// null test. The authentication and password components share the one Id field.
void LinkFields(Scene& scene, GameObject* fields) {
  auto field = [fields](const char* name) {
    return fields->Find(name)->GetComponent<InputField>();
  };
  auto* auth = scene.FindComponent<BackEndAuthentication>();
  auth->idInput = field("Id");
  auth->paInput = field("Password");
  auth->reasonInput = field("Reason");
  scene.FindComponent<BackEndNickname>()->nickNameInput = field("Nickname");
  auto* password = scene.FindComponent<BackEndPasswordUpdate>();
  password->emailInput = field("Email");
  password->idInput = field("Id");
  password->oldPaInput = field("OldPassword");
  password->newPaInput = field("NewPassword");
}

}  // namespace

GameObject* BuildDeveloperTestView(Scene& scene, GameObject* canvas) {
  GameObject* window =
      Popup(scene, canvas, "DeveloperTestWindow", Area(0.03f, 0.03f, 0.97f, 0.97f));
  GameObject* panel = PanelOf(window);
  Label(scene, panel, "Title", Area(0, 0.01f, 1, 0.05f), kTitle, kTitleSize)->bold = true;
  // The fields hang under the window itself, not its panel, as paths like Fields/Id require. Their
  // area is in fractions of the window, while the title, list and close button are measured in the
  // panel.
  GameObject* fields = Node(scene, window, "Fields", Area(0.07f, 0.08f, 0.93f, 0.28f));
  int index = 0;
  for (const FieldRow& row : kFields) Field(scene, fields, row, index++);
  LinkFields(scene, fields);

  GameObject* content = ScrollingList(scene, panel, Area(0.05f, 0.29f, 0.95f, 0.9f), kRowSpacing);
  // The list is a temporary that lives until the loop ends; the names in it are string literals
  // and outlast it.
  for (const Handler& handler : Handlers(scene)) {
    TextButton(scene, content, handler.name, RectTransform::Box({0, 0}, {0, 0}, {0, kRowHeight}),
               handler.name, false, kSmallSize)
        ->onClick.AddListener(handler.run);
  }
  // Closing only hides the window, so the components' pointers to the fields stay valid for the
  // next opening.
  TextButton(scene, panel, "CloseButton", Area(0.3f, 0.92f, 0.7f, 0.98f), "닫기", true)
      ->onClick.AddListener([window] { window->SetActive(false); });
  return window;
}

#endif  // NDEBUG
