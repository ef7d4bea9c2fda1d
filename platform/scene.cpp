// The scene: object ownership, the lifecycle calls and the phases of one frame.
#include "platform/scene.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"

Scene::Scene(Platform& platform)
    : platform_(platform), root_(std::make_unique<GameObject>(this, "")) {}

Scene::~Scene() {
  routines_.StopAll();
  components_.clear();
  root_.reset();
}

GameObject* Scene::Create(std::string name, GameObject* parent) {
  if (parent == nullptr) parent = root_.get();
  auto object = std::make_unique<GameObject>(this, std::move(name));
  object->parent_ = parent;
  GameObject* raw = object.get();
  parent->children_.push_back(std::move(object));
  return raw;
}

// Copies an object and its subtree; `copies` maps each original to its copy so that references
// inside the subtree (a scroll view's content) can point at the copies.
GameObject* Scene::CopyTree(const GameObject* original, GameObject* parent,
                            std::unordered_map<const GameObject*, GameObject*>& copies) {
  GameObject* copy = Create(original->name, parent);
  copy->transform = original->transform;
  copy->active_ = original->active_;
  ++activeGeneration_;
  copies[original] = copy;
  for (const auto& component : original->components()) {
    std::unique_ptr<Component> clone = component->Clone();
    if (clone == nullptr) {
      Log::Warn("Instantiate: a component of " + original->name + " cannot be copied");
      continue;
    }
    clone->awoken_ = false;
    clone->started_ = false;
    copy->AttachComponent(std::move(clone));
  }
  for (GameObject* child : original->children()) CopyTree(child, copy, copies);
  return copy;
}

GameObject* Scene::Instantiate(const GameObject* original, GameObject* parent) {
  if (original == nullptr) return nullptr;
  std::unordered_map<const GameObject*, GameObject*> copies;
  GameObject* copy = CopyTree(original, parent, copies);
  for (ScrollRect* scroll : copy->GetComponentsInChildren<ScrollRect>(true)) {
    if (auto it = copies.find(scroll->content); it != copies.end()) scroll->content = it->second;
    if (scroll->verticalScrollbar != nullptr) {
      auto it = copies.find(scroll->verticalScrollbar->gameObject);
      scroll->verticalScrollbar =
          it != copies.end() ? it->second->GetComponent<Scrollbar>() : nullptr;
    }
  }
  return copy;
}

void Scene::Destroy(GameObject* object) {
  if (object == nullptr || object->pendingDestroy_ || object == root_.get()) return;
  bool wasActive = object->activeInHierarchy();
  object->pendingDestroy_ = true;
  ++activeGeneration_;
  if (wasActive) OnDeactivated(object);
  pendingDestroy_.push_back(object);
}

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

void Scene::Register(Component* component) {
  components_.push_back(component);
  byClass_[std::type_index(typeid(*component))].push_back(component);
  if (component->hasStart_)
    pendingStarts_.push_back(component);
  else
    component->started_ = true;
  if (component->hasUpdate_) updaters_.push_back(component);
  if (component->hasFixedUpdate_) fixedUpdaters_.push_back(component);
  if (component->hasLayout_) layouters_.push_back(component);
  if (awoken_) {
    component->awoken_ = true;
    component->Awake();
  }
}

namespace {

// The objects from the root down to `object`, each with its index among its siblings.
std::vector<int> TreePosition(const GameObject* object) {
  std::vector<int> position;
  for (const GameObject* o = object; o->parent() != nullptr; o = o->parent())
    position.push_back(o->siblingIndex());
  std::reverse(position.begin(), position.end());
  return position;
}

// Whether `a` comes before `b` in tree order (depth first, parent first, children in order; on
// one object, in the order the components were added).
bool BeforeInTree(const Component* a, const Component* b) {
  if (a->gameObject == b->gameObject) {
    for (const auto& c : a->gameObject->components()) {
      if (c.get() == a) return true;
      if (c.get() == b) return false;
    }
    return false;
  }
  return TreePosition(a->gameObject) < TreePosition(b->gameObject);
}

}  // namespace

Component* Scene::FirstInTree(bool (*is)(const Component*)) const {
  Component* first = nullptr;
  for (const auto& [type, list] : byClass_) {
    if (list.empty() || !is(list.front())) continue;
    for (Component* c : list)
      if (first == nullptr || BeforeInTree(c, first)) first = c;
  }
  return first;
}

void Scene::AwakeAll() {
  // By index: an Awake may create further objects, which are awoken in their turn.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->awoken_) continue;
    c->awoken_ = true;
    try {
      c->Awake();
    } catch (const std::exception& e) {
      Log::Error("Awake of " + c->gameObject->name + " failed: " + e.what());
    }
  }
  awoken_ = true;
}

// A subtree went inactive: its components' routines stop and they hear OnDisable.
void Scene::OnDeactivated(GameObject* object) {
  for (Component* c : object->GetComponentsInChildren<Component>(true)) {
    routines_.StopOwnedBy(c);
    if (c->enabled && c->awoken_) c->OnDisable();
  }
  for (GameObject* o = pointer_.pressed; o != nullptr; o = o->parent())
    if (o == object) pointer_ = PointerState{};
}

void Scene::RunStarts() {
  // By index: a Start may add components, which wait for their own turn.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  std::erase_if(pendingStarts_, [](Component* c) { return c->started_ || c->destroyed_; });
}

void Scene::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Scene::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

void Scene::AddEndOfFrameHook(std::function<void()> hook) {
  endOfFrameHooks_.push_back(std::move(hook));
}

void Scene::ProcessInput() {
  backKeyDown_ = input_.backKeyDown;
  // Taps are hit-tested on a fresh layout; frames without pointer input need none.
  if (!input_.pointer.empty() || input_.wheel != 0) LayoutPass(*this);
  RouteInput(*this, input_, pointer_);
  input_.Clear();
}

void Scene::Frame(double deltaTime) {
  double dt = std::clamp(deltaTime, 0.0, kMaxFrameTime);
  time_ += dt;
  deltaTime_ = static_cast<float>(dt);
  ++frame_;
  routines_.BeginFrame(time_, frame_);
  RunStarts();

  // (a) fixed steps
  fixedAccumulator_ += dt;
  while (fixedAccumulator_ >= kFixedStep - 1e-9) {
    fixedAccumulator_ -= kFixedStep;
    ++fixedSteps_;
    for (size_t i = 0; i < fixedUpdaters_.size(); ++i) {
      Component* c = fixedUpdaters_[i];
      if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    routines_.ResumeFixedStep(fixedSteps_);
  }

  // (b) input
  RunPosted();
  ProcessInput();

  // (c) updates; components switched on by the input above start first
  RunStarts();
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    if (!c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
    c->Update();
  }

  // (d) routines
  routines_.ResumeFrame();

  // (e) end of frame
  EndOfFrame();
}

void Scene::EndOfFrame() {
  std::vector<GameObject*> doomed;
  doomed.swap(pendingDestroy_);
  // An object whose ancestor goes too is freed with that ancestor.
  std::erase_if(doomed, [](GameObject* object) {
    for (GameObject* o = object->parent_; o != nullptr; o = o->parent_)
      if (o->pendingDestroy_) return true;
    return false;
  });
  for (GameObject* object : doomed) {
    for (Component* c : object->GetComponentsInChildren<Component>(true)) {
      c->destroyed_ = true;
      routines_.StopOwnedBy(c);
    }
  }
  if (!doomed.empty()) {
    const auto gone = [](Component* c) { return c->destroyed_; };
    for (auto* list : {&components_, &pendingStarts_, &updaters_, &fixedUpdaters_, &layouters_})
      std::erase_if(*list, gone);
    for (auto& [type, list] : byClass_) std::erase_if(list, gone);
  }
  for (GameObject* object : doomed) {
    if (GameObject* parent = object->parent_) {
      std::erase_if(parent->children_,
                    [object](const std::unique_ptr<GameObject>& c) { return c.get() == object; });
    }
  }
  for (auto& hook : endOfFrameHooks_) hook();
  // After the hooks: the saved run is committed there first, and these keys mirror it.
  platform_.settings.FlushAtEndOfFrame();
  Log::Flush();
}

void Scene::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnApplicationQuit();
  platform_.settings.Flush();
  Log::Flush();
}
