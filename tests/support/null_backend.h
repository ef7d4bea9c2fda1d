// A backend for tests that fake only a few calls: every call it does not override answers 501.
#pragma once

#include "platform/services/backend_client.h"

// Gives tests a backend that does no network work and fails in a predictable way. Each call that
// returns a reply ignores its arguments and hands back the one built by NotImplemented, so a test
// derives from this class and overrides just the calls it is about. A call the test did not expect
// then shows up as an error reply reading "not faked" rather than passing as a success. The two
// calls that take a callback have no reply to return and do nothing.
class NullBackend : public BackendClient {
 public:
  // Static and without state, so a derived class can also return it from its own overrides, for
  // example for a table it does not fake. Each call builds a new reply, so changing one does not
  // affect the next. The status is text: compare it with "501", not with a number.
  static BackendReply NotImplemented() {
    BackendReply reply;
    reply.statusCode = "501";
    reply.errorCode = "NotImplemented";
    reply.message = "not faked";
    return reply;
  }

  // The callback is dropped without being run. A test of code that goes on from this callback must
  // override the method and call it.
  void Initialize(std::function<void()>) override {}
  // True from the start, even though Initialize does nothing, so code that checks this first still
  // goes on to the calls and meets their 501 replies.
  bool IsInitialized() const override { return true; }
  BackendReply LoginWithTheBackendToken() override { return NotImplemented(); }
  BackendReply AuthorizeFederation(std::string_view, FederationType, std::string_view) override {
    return NotImplemented();
  }
  BackendReply CustomSignUp(std::string_view, std::string_view, std::string_view) override {
    return NotImplemented();
  }
  BackendReply CustomLogin(std::string_view, std::string_view, std::string_view) override {
    return NotImplemented();
  }
  BackendReply SignOut(std::string_view) override { return NotImplemented(); }
  BackendReply Logout() override { return NotImplemented(); }
  BackendReply UpdateFederationEmail(std::string_view, FederationType) override {
    return NotImplemented();
  }
  BackendReply CheckUserInBackend(std::string_view, FederationType) override {
    return NotImplemented();
  }
  BackendReply ChangeCustomToFederation(std::string_view, FederationType) override {
    return NotImplemented();
  }
  BackendReply GetUserInfo() override { return NotImplemented(); }
  BackendReply CreateNickname(std::string_view) override { return NotImplemented(); }
  BackendReply UpdateNickname(std::string_view) override { return NotImplemented(); }
  BackendReply UpdateCustomEmail(std::string_view) override { return NotImplemented(); }
  BackendReply ResetPassword(std::string_view, std::string_view) override {
    return NotImplemented();
  }
  BackendReply UpdatePassword(std::string_view, std::string_view) override {
    return NotImplemented();
  }
  BackendReply PutDeviceToken() override { return NotImplemented(); }
  BackendReply DeleteDeviceToken() override { return NotImplemented(); }
  BackendReply RefreshTheBackendToken() override { return NotImplemented(); }
  BackendReply IsAccessTokenAlive() override { return NotImplemented(); }
  BackendReply GetCouponList() override { return NotImplemented(); }
  BackendReply UseCoupon(std::string_view) override { return NotImplemented(); }
  BackendReply GetTableList() override { return NotImplemented(); }
  BackendReply GetPrivateContents(std::string_view) override { return NotImplemented(); }
  BackendReply GetPublicContents(std::string_view, int, std::string_view) override {
    return NotImplemented();
  }
  BackendReply GetPublicContentsByGamerIndate(std::string_view, std::string_view) override {
    return NotImplemented();
  }
  BackendReply Insert(std::string_view, const BackendParams&) override { return NotImplemented(); }
  BackendReply Update(std::string_view, std::string_view, const BackendParams&) override {
    return NotImplemented();
  }
  BackendReply Delete(std::string_view, std::string_view) override { return NotImplemented(); }
  BackendReply GetNoticeList() override { return NotImplemented(); }
  BackendReply GetNotice(std::string_view) override { return NotImplemented(); }
  BackendReply GetEventList() override { return NotImplemented(); }
  BackendReply GetEvent(std::string_view) override { return NotImplemented(); }
  // With no reply to return, this cannot answer 501: the callback is never run, and the caller
  // sees silence instead of an error.
  void GetTempNotice(std::function<void(std::string)>) override {}
};
