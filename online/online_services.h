// OnlineServices: owns the local backend, the games service and the downloads of this run, so that
// they live as long as the scene whose queue their callbacks go through.
#pragma once

#include <memory>

#include "platform/object.h"
#include "platform/services/downloads.h"
#include "platform/services/local_backend.h"
#include "platform/services/local_games_service.h"

class OnlineServices : public Component {
 public:
  OnlineServices(std::unique_ptr<LocalBackend> backend, std::unique_ptr<LocalGamesService> games,
                 std::unique_ptr<Downloads> downloads)
      : backend_(std::move(backend)), games_(std::move(games)), downloads_(std::move(downloads)) {}

  LocalBackend& backend() const { return *backend_; }
  LocalGamesService& games() const { return *games_; }
  Downloads& downloads() const { return *downloads_; }

 private:
  std::unique_ptr<LocalBackend> backend_;
  std::unique_ptr<LocalGamesService> games_;
  std::unique_ptr<Downloads> downloads_;
};
