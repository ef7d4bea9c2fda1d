// What the game asks of the application: open a web page, quit, size the window.
#pragma once

#include <string_view>

class Platform;
class Scene;

namespace Application {
// Opens http and https addresses in the system browser (headless: recorded only). Any other
// scheme is refused and logged. Returns whether the address was accepted.
bool OpenURL(Platform& platform, std::string_view url);
// Runs every component's OnApplicationQuit, then ends the application after this frame.
void Quit(Scene& scene);
// Sizes the window to the given height and 9:16 width (ignored headless).
void SetResolution(Platform& platform, int width, int height);
}  // namespace Application
