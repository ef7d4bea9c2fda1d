// OnlineServices: owns the local backend, the games service, the downloads, the ad networks and
// the test store of this run, so that they live as long as the scene whose queue their callbacks
// go through.
#pragma once

#include <memory>

#include "platform/object.h"
#include "platform/services/downloads.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_backend.h"
#include "platform/services/local_games_service.h"
#include "platform/services/local_store.h"

class OnlineServices : public Component {
 public:
  struct Clients {
    std::unique_ptr<LocalBackend> backend;
    std::unique_ptr<LocalGamesService> games;
    std::unique_ptr<Downloads> downloads;
    std::unique_ptr<LocalAds> ads;
    std::unique_ptr<LocalStore> store;
  };
  explicit OnlineServices(Clients clients) : clients_(std::move(clients)) {}

  LocalBackend& backend() const { return *clients_.backend; }
  LocalGamesService& games() const { return *clients_.games; }
  Downloads& downloads() const { return *clients_.downloads; }
  LocalAds& ads() const { return *clients_.ads; }
  LocalStore& store() const { return *clients_.store; }

 private:
  Clients clients_;
};
