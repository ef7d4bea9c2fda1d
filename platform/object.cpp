// GameObject and Component: tree, active flags, look-ups.
#include "platform/object.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/scene.h"

// Keeps the object tree through owning child pointers and answers whether an object is active from
// a cached value. The cache is stamped with the scene's activeGeneration_; SetActive raises that
// counter, so the next query walks up the parents again. Components reach routines, services and
// frame time through gameObject and its scene, so those calls need an attached component.
Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
  return enabled && !destroyed_ && gameObject != nullptr && gameObject->activeInHierarchy();
}

Scene& Component::scene() const { return gameObject->scene(); }
RectTransform& Component::rectTransform() const { return gameObject->transform; }

RoutineHandle Component::StartRoutine(Routine routine) {
  return scene().routines().Start(std::move(routine), this);
}
void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }
void Component::StopAllRoutines() { scene().routines().StopOwnedBy(this); }

Settings& Component::settings() const { return scene().platform().settings; }
Clock& Component::clock() const { return scene().platform().clock; }
Random& Component::random() const { return scene().platform().random; }
float Component::deltaTime() const { return scene().deltaTime(); }

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

int GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  // Ownership is taken out first, so the erase drops an empty pointer instead of destroying this
  // object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  siblings.push_back(std::move(self));
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes: an object already inactive through its parent sends no
  // OnDeactivated when its own flag is cleared.
  bool wasActive = activeInHierarchy();
  active_ = active;
  ++scene_->activeGeneration_;
  if (wasActive && !activeInHierarchy()) scene_->OnDeactivated(this);
}

bool GameObject::activeInHierarchy() const {
  // pendingDestroy_ and parent_ feed the cached value too, so a change to either shows only once
  // the counter moves.
  uint64_t generation = scene_->activeGeneration_;
  if (activeStamp_ != generation) {
    activeCached_ =
        active_ && !pendingDestroy_ && (parent_ == nullptr || parent_->activeInHierarchy());
    activeStamp_ = generation;
  }
  return activeCached_;
}

// An empty path gives this object, and inactive children are found. Each step takes the first
// child of that name without backtracking: with two children "A" where only the second holds "B",
// "A/B" gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->pendingDestroy_ && c->name == name) {
        next = c.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  // The root adds no name, so its child "Canvas" has the path "Canvas", without a leading slash.
  if (parent_ == nullptr) return {};
  std::string up = parent_->Path();
  return up.empty() ? name : up + "/" + name;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before Register, so the scene receives a component already attached to its
  // object.
  c->gameObject = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
  return c;
}
