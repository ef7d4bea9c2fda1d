// Picture downloads: libcurl on a worker thread per download; the result reaches the game on
// the main thread, in a later frame, through the scene's queue. Only http and https addresses
// are fetched, the body is capped, every download times out, and a picture is decoded with
// the guarded decoder (PNG or SVG) before the game sees it.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/pictures.h"
#include "platform/services/service_queue.h"

struct DownloadLimits {
  size_t maxBytes = 2 * 1024 * 1024;
  long timeoutMs = 10000;
  int maxSide = 2048;
};

// The image host of the local stand-ins: addresses under `urlPrefix` are served from files in
// `folder` (a plain file name after the prefix), without a network. The prefix names a host
// under ".invalid", which no network resolves, so a real request can never go there.
struct LocalImageHost {
  std::string urlPrefix;
  std::filesystem::path folder;
};

struct PictureDownload {
  SurfacePtr picture;  // null when the download failed
  std::string error;   // why it failed, for the log
};

class Downloads {
 public:
  Downloads(ServicePoster post, std::optional<LocalImageHost> localHost);
  // Stops the downloads still running and waits for their threads; their results are dropped.
  ~Downloads();
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;

  void SetLimits(const DownloadLimits& limits) { limits_ = limits; }
  const DownloadLimits& limits() const { return limits_; }

  // Fetches and decodes a picture; `onDone` runs on the main thread in a later frame, once.
  void DownloadPicture(std::string url, std::function<void(PictureDownload)> onDone);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  PictureDownload Fetch(const std::string& url, const DownloadLimits& limits) const;
  std::expected<std::string, Error> FetchLocal(const std::string& key,
                                               const DownloadLimits& limits) const;
  std::expected<std::string, Error> FetchRemote(const std::string& url,
                                                const DownloadLimits& limits) const;
  void JoinFinished();

  ServicePoster post_;
  std::optional<LocalImageHost> localHost_;
  DownloadLimits limits_;
  std::atomic<bool> stopping_ = false;
  std::vector<Worker> workers_;
};

// Whether an address is an http or https one (the only schemes the game opens or fetches).
bool IsWebAddress(std::string_view url);
// The text with every byte but letters, digits and "-._~" written as %XX, fit for one step of
// an address path.
std::string PercentEncode(std::string_view text);
