// The tests' own picture server.
#include "tests/support/picture_server.h"

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <fmt/format.h>

namespace {

// Serves fixed replies over HTTP on the loopback address, for tests of picture downloads. The
// constructor registers the routes, binds a port and then starts the thread that listens. Handlers
// run on the server's own threads and share just stopping_ with the destructor, under mutex_. A
// path without a route, such as "/missing.png", gets the library's 404.
constexpr const char* kLocalAddress = "127.0.0.1";

// A PNG signature and IHDR chunk that ask for a picture far larger than any the game takes.
std::string WidePngHeader() {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The lengths are given explicitly because these pieces contain zero bytes, which would
  // otherwise end the string early. The chunk length 0x0d is 13: the 8 bytes of width and height
  // plus the 5 after them.
  png += std::string("\0\0\0\x0dIHDR", 8);
  png += std::string("\x00\x01\x86\xa0\x00\x00\x00\x0a", 8);  // 100000 x 10
  png += std::string("\x08\x06\0\0\0", 5);
  return png + std::string(64, '\0');
}

}  // namespace

std::string FlowerSvg() {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">)"
         R"(<rect width="60" height="40" fill="#FFF8F0"/><circle cx="30" cy="20" r="12" )"
         R"(fill="#F4C2C2"/></svg>)";
}

std::string FlowerPng() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0xF4, 0xC2, 0xC2, 0xFF));
  // SDL cannot grow this buffer, so it must hold the whole PNG; 8 x 6 pixels of 4 bytes are just
  // 192 bytes before compression.
  std::string bytes(4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 keeps the stream open, so its position can be read next as the length of the PNG.
  IMG_SavePNG_RW(surface, out, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

PictureServer::PictureServer(size_t hugeBytes) : server_(std::make_unique<httplib::Server>()) {
  // Each route owns its body, but keeps only the pointer to the type, so pass a string literal
  // there.
  auto serve = [this](const char* path, std::string body, const char* type) {
    server_->Get(
        path, [body = std::move(body), type](const httplib::Request&, httplib::Response& response) {
          response.set_content(body, type);
        });
  };
  serve("/flower.svg", FlowerSvg(), "image/svg+xml");
  serve("/flower.png", FlowerPng(), "image/png");
  serve("/text.png", "<html>not a picture</html>", "image/png");
  serve("/huge.png", std::string(hugeBytes, 'x'), "image/png");
  serve("/wide.png", WidePngHeader(), "image/png");
  server_->Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return stopping_; });
    response.set_content(FlowerSvg(), "image/svg+xml");
  });
  port_ = server_->bind_to_any_port(kLocalAddress);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

PictureServer::~PictureServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Waiting "/slow.png" handlers must be released before the join, since the listening thread
  // waits for its workers to finish.
  released_.notify_all();
  server_->stop();
  thread_.join();
}

std::string PictureServer::host() const {
  return fmt::format("http://{}:{}/", kLocalAddress, port_);
}
