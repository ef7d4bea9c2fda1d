// Picture downloads waited for by routines.
#include "online/picture_download.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "platform/ui.h"

PictureWait::PictureWait(Downloads& downloads, std::string url)
    : result_(std::make_shared<std::optional<PictureDownload>>()) {
  // The result may come after the routine has stopped: it is kept by the shared slot alone.
  downloads.DownloadPicture(std::move(url), [result = result_](PictureDownload download) {
    *result = std::move(download);
  });
}

bool PictureWait::Take(Platform& platform, const char* sprite) const {
  PictureDownload& download = **result_;
  if (download.picture == nullptr) {
    Log::Error(download.error);
    return false;
  }
  platform.resources.pictures.Set(sprite, std::move(download.picture));
  return true;
}

void ShowPicture(GameObject* popup, const char* path, const std::string& sprite) {
  GameObject* object = popup != nullptr ? popup->Find(path) : nullptr;
  Image* image = object != nullptr ? object->GetComponent<Image>() : nullptr;
  if (image == nullptr) return;
  image->sprite = sprite;
  object->SetActive(true);
}
