// What the local backend publishes at a first start: notices, events and coupons in the game's
// own words. Their pictures are packaged sprites, named by file so the stand-in image host can
// serve them (see backend_images.h).
#pragma once

#include "platform/services/local_backend.h"

BackendContent StandInContent();
