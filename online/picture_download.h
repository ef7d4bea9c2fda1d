// A picture download that a routine waits for frame by frame, and how the picture reaches an
// image of a popup: it is drawn under a sprite name of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/downloads.h"

class GameObject;
class Platform;

class PictureWait {
 public:
  PictureWait(Downloads& downloads, std::string url);

  bool done() const { return result_->has_value(); }
  // Once done: on success the picture is drawn under `sprite` from now on and true is returned;
  // on failure the reason is logged as an error and false is returned.
  bool Take(Platform& platform, const char* sprite) const;

 private:
  std::shared_ptr<std::optional<PictureDownload>> result_;
};

// Puts the sprite on the image at `path` under `popup` and shows that image.
void ShowPicture(GameObject* popup, const char* path, const std::string& sprite);
