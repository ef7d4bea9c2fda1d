// Opening links, quitting and window sizing, as the application does them.
#include "platform/application.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace Application {

// Passes requests on to the system browser, the scene and the platform's handlers. The quit and
// resolution handlers are optional, so each is tested before it is called. OpenURL checks an
// address and records it before the browser is involved.
bool OpenURL(Platform& platform, std::string_view url) {
  std::string address(url);
  bool web = address.starts_with("https://") || address.starts_with("http://");
  if (!web || address.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Log::Warn("refused to open a link that is not a web address");
    return false;
  }
  platform.openedUrls.push_back(address);
  // A browser that fails to open is only logged; the address was accepted, so the result is still
  // true.
  if (!platform.headless && SDL_OpenURL(address.c_str()) != 0)
    Log::Warn(std::string("could not open the link: ") + SDL_GetError());
  return true;
}

void Quit(Scene& scene) {
  scene.Quit();
  if (scene.platform().quitHandler) scene.platform().quitHandler();
}

void SetResolution(Platform& platform, int width, int height) {
  if (platform.resolutionHandler) platform.resolutionHandler(width, height);
}

}  // namespace Application
