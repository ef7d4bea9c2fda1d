// How the online services hand their callbacks back to the game: every callback is posted to the
// main thread's queue (the scene's) and runs there in a later frame, never inside the call.
#pragma once

#include <functional>

using ServicePoster = std::function<void(std::function<void()>)>;
