// Object tree and component lifecycle: awake, start, update order, fixed steps, destroy,
// instantiate, look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/support/temp_folder.h"

namespace {

// Drives a test scene through its frames and records which component callbacks ran and in what
// order. Probe appends its tag and the callback's name to this shared list, except for fixed
// steps, which it counts per object. The list outlives a single test, so the fixture empties it
// before each one, and tests clear it again to look at a later phase alone.
std::vector<std::string> calls;

class Probe : public Cloneable<Probe> {
 public:
  std::string tag;
  int fixed = 0;
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void Start() override { calls.push_back(tag + ".Start"); }
  void Update() override { calls.push_back(tag + ".Update"); }
  void FixedUpdate() override { ++fixed; }
  void OnApplicationQuit() override { calls.push_back(tag + ".Quit"); }
};

Probe* MakeProbe(Scene& scene, const char* name, GameObject* parent = nullptr) {
  auto* p = scene.Create(name, parent)->AddComponent<Probe>();
  // Set after AddComponent, so Awake logs the tag only if it runs later, as it does through
  // AwakeAll.
  p->tag = name;
  return p;
}

struct LifecycleTest : ::testing::Test {
  TestScene t;
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, AwakeAllBeforeAnyStartAndStartOnceBeforeFirstUpdate) {
  MakeProbe(t.scene, "a");
  Probe* b = MakeProbe(t.scene, "b");
  b->gameObject->SetActive(false);
  t.scene.AwakeAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake"}));
  calls.clear();
  t.Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.Update"}));
  calls.clear();
  b->gameObject->SetActive(true);
  t.Frames(1);
  // b was awake but inactive, so its Start waited until now. It still comes before the frame's
  // updates, even that of a, which was created first.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, FixedStepsRunFiftyTimesASecondWhateverTheFrameRate) {
  Probe* a = MakeProbe(t.scene, "a");
  t.scene.AwakeAll();
  t.Frames(60, 1.0 / 60.0);
  EXPECT_EQ(a->fixed, 50);
  t.Frames(1, 5.0);  // a long stall is clamped to a third of a second
  EXPECT_NEAR(t.scene.deltaTime(), 1.0 / 3.0, 1e-6);
  // 1/3 s at 50 steps a second is 16.67, so 16 whole steps run on top of the 50 from the first
  // second.
  EXPECT_EQ(a->fixed, 50 + 16);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Probe* a = MakeProbe(t.scene, "a");
  t.scene.AwakeAll();
  t.Frames(1);
  t.scene.Destroy(a->gameObject);
  EXPECT_EQ(t.scene.Find("a"), nullptr);  // gone for look-ups at once
  calls.clear();
  t.Frames(1);
  // The object gets no update in the frame that removes it, and after that frame the root has no
  // child left.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(t.scene.root()->childCount(), 0u);
}

TEST_F(LifecycleTest, QuitRunsEveryOnApplicationQuitInCreationOrder) {
  MakeProbe(t.scene, "a");
  MakeProbe(t.scene, "b");
  t.scene.AwakeAll();
  calls.clear();
  t.scene.Quit();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Quit", "b.Quit"}));
  EXPECT_TRUE(t.scene.quitRequested());
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryAncestorChange) {
  GameObject* window = t.scene.Create("Window");
  GameObject* panel = t.scene.Create("Panel", window);
  GameObject* label = t.scene.Create("Label", panel);
  EXPECT_TRUE(label->activeInHierarchy());
  window->SetActive(false);
  EXPECT_FALSE(label->activeInHierarchy());
  window->SetActive(true);
  EXPECT_TRUE(label->activeInHierarchy());
  // Destroying the parent makes the label inactive at once, with no frame run in between.
  t.scene.Destroy(panel);
  EXPECT_FALSE(label->activeInHierarchy());
}

TEST_F(LifecycleTest, LookUpsFollowTreeOrder) {
  GameObject* root = t.scene.Create("Root");
  MakeProbe(t.scene, "x", root);
  GameObject* mid = t.scene.Create("Mid", root);
  MakeProbe(t.scene, "y", mid);
  MakeProbe(t.scene, "z", root)->gameObject->SetActive(false);
  EXPECT_EQ(t.scene.Find("Root/Mid/y")->name, "y");
  EXPECT_EQ(t.scene.Find("Root/Nope"), nullptr);
  EXPECT_EQ(t.scene.Find("Root/Mid/y")->Path(), "Root/Mid/y");
  std::vector<std::string> order;
  for (Probe* p : root->GetComponentsInChildren<Probe>(true)) order.push_back(p->tag);
  // y comes before z because Mid's contents are visited before the next child of Root. The
  // inactive z is listed here since the argument is true, and left out below.
  EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(false).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateCopiesTheSubtreeWithComponentsAndAwakesThem) {
  GameObject* tmpl = t.scene.Create("Line");
  tmpl->AddComponent<Text>()->text = "첫 줄";
  GameObject* label = t.scene.Create("Label", tmpl);
  label->AddComponent<Text>()->text = "안쪽";
  MakeProbe(t.scene, "p", tmpl);
  GameObject* list = t.scene.Create("List");
  t.scene.AwakeAll();
  calls.clear();
  // The copy is awoken inside this call, as no frame or AwakeAll follows. The one new entry,
  // p.Awake, also shows that the clone had its template's tag before Awake ran.
  GameObject* copy = t.scene.Instantiate(tmpl, list);
  EXPECT_EQ(copy->parent(), list);
  EXPECT_EQ(copy->GetComponent<Text>()->text, "첫 줄");
  EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->text, "안쪽");
  copy->GetComponent<Text>()->text = "바뀜";
  EXPECT_EQ(tmpl->GetComponent<Text>()->text, "첫 줄");
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake"}));
}

}  // namespace
