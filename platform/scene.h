// The scene: owns every object, runs the components' lifecycle and the frame.
//
// Lifecycle (the rules the game's managers rely on):
// - The scene builder creates every object and component; then AwakeAll() calls Awake() on every
//   component in creation order. A component added later is awoken when it is added.
// - Start() runs once, before the component's first Update(), in the first frame in which its
//   object is active and it is enabled.
// - One Frame(dt): (a) fixed steps at 50 Hz from an accumulator: FixedUpdate, then routines
//   waiting for a fixed step; (b) input: queued service callbacks, taps hit-tested and clicked,
//   the back key sampled; (c) Update() of active components in creation order; (d) routines
//   waiting a frame or seconds resume, in start order; (e) end of frame: destroyed objects go
//   and the end-of-frame hooks run (the saved run is committed there), then the settings
//   changed in the frame are written. Rendering is separate.
// - The frame time is clamped to 1/3 s.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/routine.h"

class Platform;

class Scene {
 public:
  explicit Scene(Platform& platform);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Platform& platform() const { return platform_; }

  // Objects. A null parent puts the object at the root (whose rectangle is the 720x1280 canvas).
  GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A copy of the whole subtree, components included, as the last child of `parent`.
  GameObject* Instantiate(const GameObject* original, GameObject* parent);
  // Takes effect at the end of the frame; the object is inactive from now on.
  void Destroy(GameObject* object);
  // Path of names from the root: "Canvas/MainWindow/ScheduleButton". Null when absent.
  GameObject* Find(std::string_view path) const;
  GameObject* root() const { return root_.get(); }
  // First component of type T anywhere in the scene, inactive objects included (tree order).
  // Found through the scene's register of components by class, not by walking the tree.
  template <class T>
  T* FindComponent() const {
    return dynamic_cast<T*>(
        FirstInTree([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
  }

  // Lifecycle.
  void AwakeAll();
  void Frame(double deltaTime);
  // Runs every component's OnApplicationQuit (creation order) and marks the scene as quitting.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // Time.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  int64_t frameCount() const { return frame_; }
  static constexpr double kFixedStep = 1.0 / 50.0;
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // Input for the next frame (from SDL events or the test driver).
  InputQueue& input() { return input_; }
  // Whether the back key went down in this frame.
  bool backKeyDown() const { return backKeyDown_; }

  // Work posted from any thread runs on the main thread at phase (b) of a later frame.
  void Post(std::function<void()> work);

  // Called at phase (e) of every frame, in the order added.
  void AddEndOfFrameHook(std::function<void()> hook);

  RoutineScheduler& routines() { return routines_; }
  // The components that lay out their objects (OnLayout), in creation order.
  const std::vector<Component*>& layoutComponents() const { return layouters_; }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* component);
  // The first registered component in tree order of the classes for which `is` holds.
  Component* FirstInTree(bool (*is)(const Component*)) const;
  void OnDeactivated(GameObject* object);
  void RunStarts();
  void ProcessInput();
  void RunPosted();
  void EndOfFrame();
  GameObject* CopyTree(const GameObject* original, GameObject* parent,
                       std::unordered_map<const GameObject*, GameObject*>& copies);

  Platform& platform_;
  std::unique_ptr<GameObject> root_;
  std::vector<Component*> components_;  // creation order
  // The same by their own class, each list in creation order.
  std::unordered_map<std::type_index, std::vector<Component*>> byClass_;
  // The components with a Start still to run, an Update or a FixedUpdate, in creation order.
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> layouters_;
  bool awoken_ = false;
  bool quitRequested_ = false;
  // Bumped whenever an active flag or a destruction changes what is active (see GameObject).
  uint64_t activeGeneration_ = 1;
  double time_ = 0;
  float deltaTime_ = 0;
  double fixedAccumulator_ = 0;
  int64_t frame_ = 0;
  int64_t fixedSteps_ = 0;
  InputQueue input_;
  PointerState pointer_;
  bool backKeyDown_ = false;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::function<void()>> endOfFrameHooks_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  RoutineScheduler routines_;
};
