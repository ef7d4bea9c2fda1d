// The game binary: command line, then either a window played with the mouse or a headless run
// on virtual time (optionally driven by a script of player actions).
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/script_runner.h"
#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/frame_pacer.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/ui_pass.h"

namespace {

// Turns the command line into a GameSession and plays it in one of two ways. The windowed loop
// feeds SDL events into the scene's input and advances it by measured time; the headless run plays
// a script, then a number of virtual frames, either of which may be absent. Both take the
// screenshot after the last frame and before Quit, while the scene is still running. The exit code
// is 2 when the data folder or the script cannot be opened, and 1 when no window can be made or a
// headless run has failures.
struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::optional<uint64_t> seed;
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
  float windowScale = 0.6f;
  std::optional<std::filesystem::path> script;
  bool verbose = false;
};

// Feeds one SDL event into the scene's input for the next frame. Returns false on quit.
bool HandleEvent(const SDL_Event& e, Scene& scene, const Renderer& renderer, bool& mouseDown) {
  InputQueue& in = scene.input();
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        mouseDown = true;
        in.pointer.push_back(
            {PointerPhase::Down, renderer.WindowToCanvas({float(e.button.x), float(e.button.y)})});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here, so the scene gets no Up without its Down.
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
        mouseDown = false;
        in.pointer.push_back(
            {PointerPhase::Up, renderer.WindowToCanvas({float(e.button.x), float(e.button.y)})});
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion matters only as a drag; moving the mouse with no button held queues nothing.
      if (mouseDown)
        in.pointer.push_back(
            {PointerPhase::Move, renderer.WindowToCanvas({float(e.motion.x), float(e.motion.y)})});
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The position is asked for separately, because only the scroll amount is taken from the
      // event.
      SDL_GetMouseState(&x, &y);
      // Several wheel events can arrive before one frame, so their amounts add up.
      in.wheel += static_cast<float>(e.wheel.y);
      in.wheelPosition = renderer.WindowToCanvas({float(x), float(y)});
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        in.backKeyDown = true;
      else if (e.key.keysym.sym == SDLK_BACKSPACE)
        ++in.backspaces;
      else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        in.enter = true;
      break;
    case SDL_TEXTINPUT:
      in.typedText += e.text.text;
      // Committed text ends the composition; left in place, the unfinished text would stay beside
      // the typed one.
      in.composition.clear();
      break;
    case SDL_TEXTEDITING:
      // Each editing event carries the current unfinished text, so it replaces the former one.
      in.composition = e.edit.text;
      break;
    default:
      break;
  }
  return true;
}

int RunWindowed(GameSession& session, const Options& options) {
  // The default scale of 0.6 turns the 720x1280 canvas into a 432x768 window.
  int height = static_cast<int>(kCanvasHeight * options.windowScale);
  int width = static_cast<int>(kCanvasWidth * options.windowScale);
  auto renderer = Renderer::CreateWindowed(game_settings::kName, width, height,
                                           session.platform().resources, session.platform().text);
  if (!renderer) {
    Log::Error("no window: " + renderer.error().message);
    return 1;
  }
  Renderer& r = **renderer;
  // The handler refers to the renderer owned by this function, so it is usable only while the
  // loop's renderer lives.
  session.platform().resolutionHandler = [&r](int w, int h) { r.SetWindowSize(w, h); };
  SDL_StartTextInput();
  bool mouseDown = false;
  bool running = true;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  FramePacer pacer(r.RefreshRate());
  int frame = 0;
  // Without --frames the loop runs until a quit; with --frames 0 it runs no frame at all.
  while (running && !session.quitRequested() && !(options.frames && frame >= *options.frames)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // A window event can mean that the picture on screen was lost or resized, so the next frame
      // is painted even if the scene did not change.
      if (e.type == SDL_WINDOWEVENT) r.ForgetShownFrame();
      if (!HandleEvent(e, session.scene(), r, mouseDown)) running = false;
    }
    // Leaves before another update, so a closed window gets no further frame.
    if (!running) break;
    Uint64 now = SDL_GetPerformanceCounter();
    // Measured from the same point of the previous round, so painting and sleeping are part of the
    // time the scene advances.
    double dt = static_cast<double>(now - last) / ticks;
    last = now;
    session.Frame(dt);
    // A frame that would look as the one shown is not painted: an idle screen costs its update.
    RenderSceneIfChanged(session.scene(), r);
    ++frame;
    const double sleep =
        pacer.SleepAfterFrame(static_cast<double>(SDL_GetPerformanceCounter()) / ticks);
    // The wait is cut to whole milliseconds: 0.0049 s becomes 4.
    if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep * 1000));
  }
  if (options.screenshot) {
    auto saved = session.Screenshot(*options.screenshot);
    if (!saved) Log::Error(saved.error().message);
  }
  session.Quit();
  return 0;
}

int RunHeadless(GameSession& session, const Options& options) {
  int failures = 0;
  if (options.script) {
    std::ifstream in(*options.script);
    if (!in) {
      std::cerr << "cannot read the script " << options.script->string() << "\n";
      return 2;
    }
    // The script's failures are counted, not fatal: the extra frames and the screenshot still
    // follow, and the count decides the exit code.
    failures = RunScript(session, in, std::cerr);
  }
  if (options.frames) session.RunFrames(*options.frames);
  if (options.screenshot) {
    auto saved = session.Screenshot(*options.screenshot);
    if (!saved) {
      std::cerr << "screenshot failed: " << saved.error().message << "\n";
      ++failures;
    }
  }
  session.Quit();
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the log or any save is created, since it affects only files made afterwards.
  RestrictNewFilesToOwner();
  Options options;
  CLI::App cli{game_settings::kName};
  cli.add_option("--data-dir", options.dataDir, "Folder of saves, settings and service data");
  cli.add_option("--seed", options.seed, "Fixes the random sequence");
  cli.add_flag("--headless", options.headless, "No window, no audio device, virtual time");
  cli.add_option("--frames", options.frames, "Run this many frames, then quit")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", options.screenshot, "Render the last frame to this PNG file");
  cli.add_option("--window-scale", options.windowScale, "Window size relative to 720x1280")
      ->check(CLI::Range(0.2f, 2.0f));
  cli.add_option("--script", options.script, "Driver commands to run (implies --headless)");
  cli.add_flag("--verbose", options.verbose, "Every log line on stderr (else warnings and errors)");
  CLI11_PARSE(cli, argc, argv);
  // Must be settled before the session is built, because the platform takes the headless choice at
  // construction.
  if (options.script) options.headless = true;

  // The log is opened in this folder, so a failure here can be reported only on stderr.
  auto folder = ResolveDataFolder(options.dataDir, game_settings::kDataFolderName);
  if (!folder) {
    std::cerr << folder.error().message << "\n";
    return 2;
  }
  Log::Init(*folder, options.verbose ? Log::Echo::kEverything : Log::Echo::kWarnings);
  SessionOptions session;
  // The resources root, fake clock and frame time keep their defaults: packaged resources, the
  // real clock and 1/60 s.
  session.dataFolder = *folder;
  session.seed = options.seed;
  session.headless = options.headless;
  GameSession game(session);
  return options.headless ? RunHeadless(game, options) : RunWindowed(game, options);
}
