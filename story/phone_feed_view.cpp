// The feed window: a scrolling list over two pools of post objects (text posts and photo posts,
// each with the poster's picture and name, the text, the photo, share and like), the refresh
// button and the two popups of the week's refresh.
#include <array>

#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "story/phone_manager.h"
#include "story/phone_views.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

using phone_view::kScreenH;
using phone_view::kScreenW;

// The eleven photos of the feed's photo posts, by the photo codes of the post table.
constexpr std::array<const char*, 11> kPhotoSprites{
    "sns_jaehyeon_emblem",  "sns_jaehyeon_ramen", "sns_jaehyeon_sky", "sns_jaehyeon_shop",
    "sns_jaehyeon_plaster", "sns_jaehyeon_rose",  "sns_hamin_cat1",   "sns_hamin_cat2",
    "sns_hamin_rose",       "sns_hamin_cake",     "sns_hamin_cat3"};
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kFeedGround = Color::Rgb(0xFBEFEA);
constexpr float kListTop = 100;
// Serves both as the viewport's height and as the smallest height of the content, so a feed with
// few or no posts still fills the viewport.
constexpr float kListHeight = kScreenH - kListTop;
// A post: the card's margins, the header with picture and name, the text, the photo, the buttons.
constexpr float kCardTop = 10, kCardBottom = 10, kTextTop = 112, kTextHeight = 118;
constexpr float kPhotoSize = 440;
constexpr float kButtonsHeight = 60, kButtonsGap = 20;
// Measured from the card's top: 112 + 118 + 6 = 236. A text post has its buttons here; a photo
// post has its photo here instead.
constexpr float kTextButtonsTop = kTextTop + kTextHeight + 6;
// The buttons move below the photo: 236 + 440 + 16 = 692.
constexpr float kPhotoButtonsTop = kTextButtonsTop + kPhotoSize + 16;
// The whole object with both card margins, since PlaceNext stacks posts by this height alone: 10 +
// 236 + 60 + 20 + 10 = 336.
constexpr float kTextPostHeight =
    kCardTop + kTextButtonsTop + kButtonsHeight + kButtonsGap + kCardBottom;
// By the same sum, 10 + 692 + 60 + 20 + 10 = 792. A text post followed by a photo post thus stand
// at 0 and 336, in a content of at least 1128.
constexpr float kPhotoPostHeight =
    kCardTop + kPhotoButtonsTop + kButtonsHeight + kButtonsGap + kCardBottom;

// A post's button: its icon and its word, the whole pressed.
Button* IconButton(Scene& scene, GameObject* card, const char* name, RectTransform rect,
                   const char* word, Image** icon) {
  // The face is invisible but keeps its size, so it is the press area for icon and word together;
  // the icon gives up its own raycast target for that reason.
  Image* face = Panel(scene, card, name, rect, kClear, 0);
  Button* button = face->gameObject->AddComponent<Button>();
  *icon = Panel(scene, face->gameObject, "Icon", Px(0, 8, 44, 44), kWhite, 0);
  (*icon)->raycastTarget = false;
  Label(scene, face->gameObject, "Label", Px(52, 0, 120, 60), word, 26, TextAnchor::MiddleLeft);
  return button;
}

// Builds one pool object and stores its widgets in view. The texts stay empty here, because
// ShowPost fills them each time the object is taken for a post.
void BuildPost(Scene& scene, GameObject* content, std::string_view name, bool photo,
               SnsPostView& view, PhoneManager& p) {
  // Anchored across the content's full width, with a fixed height. PlaceNext later sets only the
  // vertical position.
  RectTransform place;
  place.anchorMin = {0, 0};
  place.anchorMax = {1, 0};
  place.pivot = {0, 0};
  place.sizeDelta = {0, photo ? kPhotoPostHeight : kTextPostHeight};
  view.post = Node(scene, content, name, place);
  Image* card = Panel(scene, view.post, "Card",
                      RectTransform::Stretch(16, kCardTop, 24, kCardBottom), kWhite, 24);
  card->raycastTarget = false;
  GameObject* c = card->gameObject;
  view.profile = phone_view::RoundPhoto(scene, c, "Profile", Px(20, 20, 76, 76), kWhite);
  view.name = Label(scene, c, "Name", Px(112, 20, 300, 76), "", kBodySize, TextAnchor::MiddleLeft);
  view.name->bold = true;
  view.text =
      Label(scene, c, "Text", Px(24, kTextTop, 496, kTextHeight), "", 28, TextAnchor::UpperLeft);
  view.text->lineSpacing = 1.2f;
  // A text post keeps a null photo, which is how ShowPost knows to skip the picture.
  if (photo) {
    view.photo =
        Panel(scene, c, "Photo", Px(52, kTextButtonsTop, kPhotoSize, kPhotoSize), kWhite, 16);
    view.photo->raycastTarget = false;
  }
  const float buttons = photo ? kPhotoButtonsTop : kTextButtonsTop;
  view.share = IconButton(scene, c, "ShareButton", Px(24, buttons, 150, kButtonsHeight), "공유",
                          &view.shareImage);
  // The listeners hold references to view and p, so both must stay at their addresses as long as
  // the buttons live. The view is an element of p's fixed array, and PostPosition finds the post
  // by that same address.
  view.share->onClick.AddListener([&p, &view] { p.OnClickPostShareButton(view); });
  view.mind = IconButton(scene, c, "MindButton", Px(184, buttons, 180, kButtonsHeight), "좋아요",
                         &view.mindImage);
  view.mind->onClick.AddListener([&p, &view] { p.OnClickPostMindButton(view); });
  // Objects wait hidden in the pool until PlaceNext activates them.
  view.post->SetActive(false);
}

// Builds the scrolling list and gives PhoneManager the measures it stacks posts with. These must
// be set before the first post is shown, or the posts would all be placed at 0.
void BuildList(Scene& scene, GameObject* page, PhoneManager& p) {
  Image* viewport =
      Panel(scene, page, "Viewport", Px(0, kListTop, kScreenW, kListHeight), kFeedGround, 0);
  ScrollRect* scroll = viewport->gameObject->AddComponent<ScrollRect>();
  RectTransform contentRect;
  contentRect.anchorMin = {0, 0};
  contentRect.anchorMax = {1, 0};
  contentRect.pivot = {0, 0};
  contentRect.sizeDelta = {0, kListHeight};
  GameObject* content = Node(scene, viewport->gameObject, "Content", contentRect);
  scroll->content = content;
  ScrollBar(scene, page, "Scrollbar", Px(kScreenW - 12, kListTop + 10, 8, kListHeight - 20),
            *scroll);
  p.snsScrollRect = scroll;
  p.snsScrollView_Content = content;
  // SetContentHeight takes this as its lower limit and HideSnsPosts returns to it.
  p.snsContentHeight = kListHeight;
  p.snsPostHeight = kTextPostHeight;
  p.snsPhotoHeight = kPhotoPostHeight;
  // A week draws at most one post for each of four characters, so with four objects either pool
  // can hold them all, even when they are of one kind.
  for (size_t i = 0; i < p.snsObject_Post.size(); ++i) {
    BuildPost(scene, content, fmt::format("Post{}", i), false, p.snsObject_Post[i], p);
  }
  for (size_t i = 0; i < p.snsObject_Photo.size(); ++i) {
    BuildPost(scene, content, fmt::format("Photo{}", i), true, p.snsObject_Photo[i], p);
  }
}

// The popups are children of the phone window, not of the feed page, so closing the page does not
// hide them; ClosePhoneWindow does that by name.
void BuildRefreshPopups(Scene& scene, GameObject* window, PhoneManager& p) {
  QuestionPopup offer = BuildQuestionPopup(
      scene, window,
      {.name = "SnsRefreshAdNoticePopup",
       .text = "광고를 보고 피드를 새로 고칠까요?\n새로 고침은 일주일에 한 번 할 수 있어요.",
       .height = 400,
       .width = 580},
      "아니요", "광고 보기");
  offer.noButton->onClick.AddListener([&p] { p.OnClickSnsRefreshNoButton(); });
  // This handler also closes the offer, whether or not a video was shown.
  offer.yesButton->onClick.AddListener([&p] { p.OnClickSnsRefreshAdButton(); });
  p.refreshAdNoticePopup = offer.popup;
  MessagePopup warning = BuildMessagePopup(
      scene, window,
      {.name = "SnsWarningPopup",
       .text = "이번 주에는 이미 피드를 새로 고쳤어요.\n다음 주에 새 글이 올라와요.",
       .height = 400,
       .width = 580});
  warning.closeButton->onClick.AddListener([&p] { p.CloseSnsWarningPopup(); });
  p.snsWarningPopup = warning.popup;
}

}  // namespace

// Creates the feed page and fills the feed's fields in p. It shows no post itself; that waits for
// a new or a restored feed. The listeners keep a reference to p, which must outlive the window.
void BuildPhoneFeedView(Scene& scene, GameObject* window, PhoneManager& p) {
  Button* back = nullptr;
  GameObject* page = phone_view::Page(scene, window, "SnsWindow", "피드", &back);
  p.snsWindow = page;
  back->onClick.AddListener([&p] { p.CloseSnsWindow(); });
  TextButton(scene, page, "RefreshButton", Px(kScreenW - 160, 16, 144, phone_view::kHeaderHeight),
             "새로 고침", false, kSmallSize)
      ->onClick.AddListener([&p] { p.OnClickSnsRefreshButton(); });
  BuildList(scene, page, p);
  // GetSnsPhotoSprite returns the first name that contains the photo code, so the order matters if
  // a code fits more than one name. The names are appended, so a second build would list them
  // twice.
  for (size_t i = 0; i < kPhotoSprites.size(); ++i) p.snsPhotoSprite.emplace_back(kPhotoSprites[i]);
  // ShowPost picks from these pairs by the saved marks: 1 shows the "on" sprite and locks the
  // button.
  p.shareOffSprite = "snsShare_off";
  p.shareOnSprite = "snsShare_on";
  p.mindOffSprite = "snsLike_off";
  p.mindOnSprite = "snsLike_on";
  BuildRefreshPopups(scene, window, p);
}
