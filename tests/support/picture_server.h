// An HTTP server on 127.0.0.1 that a test starts itself, serving pictures and the ways a
// picture download goes wrong: a missing file, a slow reply, a body that is no picture, a body
// too large and a picture too large.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class PictureServer {
 public:
  // Paths served: "/flower.svg" and "/flower.png" (pictures), "/missing.png" (404),
  // "/slow.png" (answers only when the server stops), "/text.png" (not a picture),
  // "/huge.png" (`hugeBytes` bytes), "/wide.png" (a PNG header of 100000 x 10 pixels).
  explicit PictureServer(size_t hugeBytes = 3 * 1024 * 1024);
  ~PictureServer();
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  // "http://127.0.0.1:PORT/"
  std::string host() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

// A small flat SVG picture and the same as PNG, as the server sends them.
std::string FlowerSvg();
std::string FlowerPng();
