// The stat-change popup over the play-out: a backdrop holding the eight rows, and the overlay
// that takes the taps while the bars move.
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/change_staus_display.h"
#include "schedule/schedule_views.h"
#include "ui/stat_bar.h"
#include "ui/view_kit.h"

namespace {
using namespace ViewKit;
// The backdrop is 600 wide and each row starts kPadding in from its left, so 600 - 2 * 34 = 532
// leaves the same margin on the right.
constexpr float kRowWidth = 600 - 2 * ChangeStausDisplay::kPadding;
}  // namespace

void BuildChangeStausDisplayView(Scene& scene, GameObject* playOut, ChangeStausDisplay& popup) {
  GameObject* root = Node(scene, playOut, "StatusDisplay", RectTransform::Stretch());
  popup.statusPopup = root;
  // This place and height last only until the first opening: SetStatusPosition sets the box anew
  // from the number of rows shown. The face is stretched inside it, so it follows.
  Image* edge = Panel(scene, root, "Backdrop", Px(60, 300, 600, 300), kBlush, kRadius);
  edge->raycastTarget = false;
  Image* face = Panel(scene, edge->gameObject, "Face", RectTransform::Stretch(3, 3, 3, 3),
                      WithAlpha(kWhite, 0.97f), kRadius - 3);
  face->raycastTarget = false;
  popup.backgroundImage = edge;
  for (int k = 0; k < status_rows::kRowCount; ++k) {
    status_rows::RowView row = status_rows::BuildRow(
        scene, edge->gameObject, k, Px(0, 0, kRowWidth, ChangeStausDisplay::kRowHeight));
    popup.statusObj[static_cast<size_t>(k)] = row.row;
    popup.statusSlider_Before[static_cast<size_t>(k)] = row.before;
    popup.statusSlider_After[static_cast<size_t>(k)] = row.after;
    row.row->SetActive(false);
  }
  popup.statBerSprite_increase = "statBer_increase";
  popup.statBerSprite_decrease = "statBer_decrease";
  root->SetActive(false);
  // The overlay hangs from playOut, not from the popup's root, and is switched on its own;
  // BarsMoving reads its active flag, so it must start inactive.
  Image* touch =
      Panel(scene, playOut, "TouchPanel", RectTransform::Stretch(), Color{0, 0, 0, 0}, 0);
  touch->gameObject->SetActive(false);
  popup.touchPanel = touch->gameObject;
}
