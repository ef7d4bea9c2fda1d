// The resumption rules of routines that the game's screen changes rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

// Exercises coroutine routines on a test scene advanced frame by frame. Recorder's routines append
// to a log or store frame numbers as they pass their waits, and the tests compare those traces
// with the expected order. The fixture points the recorder at its log and awakes the scene before
// a routine starts. A second component, SelfStopper, stops its own routines from inside one.
class Recorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;

  // Takes the name by value so that the coroutine keeps its own copy; a reference to a caller's
  // temporary would dangle after the first wait.
  Routine Steps(std::string name, int waits) {
    log->push_back(name + ":start");
    for (int i = 0; i < waits; ++i) {
      co_await NextFrame();
      log->push_back(name + ":" + std::to_string(i + 1));
    }
    log->push_back(name + ":end");
  }

  Routine WaitFor(std::string name, RoutineHandle other) {
    log->push_back(name + ":waits");
    co_await other;
    log->push_back(name + ":resumed");
  }

  // Writes through the pointer after the wait, so the caller's variable must outlive the routine.
  Routine Seconds(double s, int64_t* resumedFrame) {
    co_await WaitSeconds(s);
    *resumedFrame = scene().frameCount();
  }

  Routine FixedSteps(int steps, std::vector<int64_t>* resumedFrames) {
    for (int i = 0; i < steps; ++i) {
      co_await NextFixedStep();
      resumedFrames->push_back(scene().frameCount());
    }
  }
};

struct RoutineTest : ::testing::Test {
  TestScene t;
  std::vector<std::string> log;
  Recorder* rec = nullptr;
  void SetUp() override {
    rec = t.scene.Create("Rec")->AddComponent<Recorder>();
    rec->log = &log;
    t.scene.AwakeAll();
  }
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndResumesInStartOrder) {
  rec->StartRoutine(rec->Steps("a", 2));
  rec->StartRoutine(rec->Steps("b", 1));
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start"}));
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:1", "b:1", "b:end"}));
  t.Frames(1);
  EXPECT_EQ(log.back(), "a:end");
}

TEST_F(RoutineTest, WaiterResumesInTheSameFrameRightAfterTheRoutineItWaitsFor) {
  RoutineHandle a = rec->StartRoutine(rec->Steps("a", 1));
  rec->StartRoutine(rec->WaitFor("w", a));
  rec->StartRoutine(rec->Steps("c", 1));
  // One frame covers the whole chain: a ends, w resumes at once, and c, started last, goes after
  // both.
  t.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "w:waits", "c:start", "a:1", "a:end",
                                           "w:resumed", "c:1", "c:end"}));
}

TEST_F(RoutineTest, WaitingForAFinishedRoutineDoesNotSuspend) {
  // With no waits the routine ends inside StartRoutine, so the handle is already finished when w
  // awaits it and no frame is needed.
  RoutineHandle done = rec->StartRoutine(rec->Steps("a", 0));
  rec->StartRoutine(rec->WaitFor("w", done));
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:end", "w:waits", "w:resumed"}));
}

TEST_F(RoutineTest, SecondsResumeInTheFirstFrameThatReachesThem) {
  int64_t resumed = -1;
  rec->StartRoutine(rec->Seconds(1.0, &resumed));
  t.Frames(59);
  EXPECT_EQ(resumed, -1);
  t.Frames(1);
  EXPECT_EQ(resumed, 60);
}

TEST_F(RoutineTest, FixedStepWaitsResumeOnlyInFramesThatRunAFixedStep) {
  std::vector<int64_t> resumed;
  rec->StartRoutine(rec->FixedSteps(3, &resumed));
  t.Frames(7, 1.0 / 100.0);  // a fixed step (1/50 s) in every second frame
  // Two frames of 0.01 s make up one step of 0.02 s, so steps fall in frames 2, 4 and 6; frame 7
  // adds half a step.
  EXPECT_EQ(resumed, (std::vector<int64_t>{2, 4, 6}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerDeactivatedOrOnRequest) {
  RoutineHandle h = rec->StartRoutine(rec->Steps("a", 3));
  EXPECT_TRUE(t.scene.routines().IsRunning(h));
  rec->gameObject->SetActive(false);
  EXPECT_FALSE(t.scene.routines().IsRunning(h));
  // Reactivating the object does not revive the stopped routine: five frames later the log still
  // has no a:1.
  rec->gameObject->SetActive(true);
  RoutineHandle k = rec->StartRoutine(rec->Steps("b", 3));
  rec->StopRoutine(k);
  t.Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start"}));
}

class SelfStopper : public Component {
 public:
  int steps = 0;
  Routine Run() {
    for (;;) {
      ++steps;
      if (steps == 2) StopAllRoutines();  // stops itself while running: ends at this wait
      co_await NextFrame();
    }
  }
};

TEST(RoutineSelfStop, ARoutineStoppingItselfEndsAtItsNextWait) {
  TestScene t;
  auto* s = t.scene.Create("S")->AddComponent<SelfStopper>();
  t.scene.AwakeAll();
  s->StartRoutine(s->Run());
  t.Frames(5);
  // StartRoutine makes the first step and frame 1 the second, where it stops; left running, five
  // frames would give 6.
  EXPECT_EQ(s->steps, 2);
  EXPECT_EQ(t.scene.routines().Count(), 0u);
}

}  // namespace
