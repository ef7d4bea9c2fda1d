// BackEndCoupon: coupons. The options window's coupon popup uses a code through it; the
// developer test screen also lists the coupons (debug builds only). A used coupon grants
// nothing: the service keeps the use, the game only tells the outcome.
#pragma once

#include <string>

#include "platform/object.h"

class BackendClient;
class LinkList;
class InputField;

class BackEndCoupon : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene.
  BackendClient* backend = nullptr;
  InputField* couponNum = nullptr;

  // How a use ended, as the coupon popup tells it.
  enum class Outcome { Used, SerialUsed, AllUsed, UsedBefore, Failed };

  void OnClickUseCoupon();
  // Uses the code of `couponNum`, logs the reply and its text, and tells how it ended.
  Outcome UseCoupon();
#ifndef NDEBUG
  void OnClickCouponList();
#endif
};
