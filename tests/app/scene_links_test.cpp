// The scene's links: after the linkers every link a manager declares is set (or declared
// optional with its reason), and a link left unset is named with its manager and field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/links.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/title_manager.h"
#include "tests/support/game_driver.h"

namespace {

TEST(SceneLinks, EveryLinkAManagerDeclaresIsSet) {
  GameDriver d;
  EXPECT_THAT(UnsetLinks(d.scene()), testing::IsEmpty());
}

TEST(SceneLinks, ALinkLeftUnsetIsNamedWithItsManagerAndField) {
  GameDriver d;
  d.Get<ScheduleDoingManager>()->backMainButton = nullptr;
  d.Get<TitleManager>()->runSetUp = nullptr;
  EXPECT_THAT(
      UnsetLinks(d.scene()),
      testing::ElementsAre(
          "TitleManager (Managers/TitleManager): runSetUp is not set",
          "ScheduleDoingManager (Managers/ScheduleDoingManager): backMainButton is not set"));
}

}  // namespace
