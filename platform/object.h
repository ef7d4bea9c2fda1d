// Scene objects and components: the tree every window and manager of the game lives in.
//
// A GameObject has a name, an active flag, a parent, ordered children and components. Every
// object carries a RectTransform; objects outside the canvas simply ignore it. Objects are made
// and destroyed through their Scene (scene.h), which also runs the components' lifecycle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"
#include "platform/routine.h"

class Scene;
class GameObject;
class LinkList;
class Settings;
class Clock;
class Random;

// Placement of a UI object inside its parent's rectangle. Anchors and pivot are fractions of the
// parent (0,0 top-left; 1,1 bottom-right); the object's size is the anchor span plus sizeDelta.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 localScale{1, 1};

  // A fixed-size box whose pivot sits at `position` from the anchor point (anchors = pivot = a).
  static RectTransform Box(Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform t;
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return t;
  }
  // Fills the parent, inset by the given margins.
  static RectTransform Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0) {
    RectTransform t;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0, 0};
    t.anchoredPosition = {left, top};
    t.sizeDelta = {-(left + right), -(top + bottom)};
    return t;
  }
};

// What the scene's UI passes (ui_pass.h) see in a component: each UI class of ui.h sets its own
// role when it is made, so the passes that visit every object each frame need no run-time type
// look-up. Every other component has none.
enum class UiRole : uint8_t {
  kNone,
  kImage,
  kText,
  kButton,
  kInputField,
  kSlider,
  kScrollbar,
  kScrollRect
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* gameObject = nullptr;
  bool enabled = true;

  // Lifecycle, called by the scene (see scene.h for the order).
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationQuit() {}
  // Called by the scene's layout pass, innermost objects first (list layouts, scroll views).
  virtual void OnLayout() {}
  // A copy for Instantiate; components that cannot be copied return null and are left out.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // The link fields the scene sets on this component, for the check that runs once they are
  // set (platform/links.h). Components without links declare nothing.
  virtual void DeclareLinks(LinkList& /*links*/) const {}

  bool isActiveAndEnabled() const;
  UiRole uiRole() const { return uiRole_; }
  Scene& scene() const;
  RectTransform& rectTransform() const;
  template <class T>
  T* GetComponent() const;

  // Routines belong to the component that starts them (routine.h).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // The platform services of the scene.
  Settings& settings() const;
  Clock& clock() const;
  Random& random() const;
  float deltaTime() const;

 protected:
  explicit Component(UiRole role) : uiRole_(role) {}

 private:
  friend class Scene;
  friend class GameObject;
  UiRole uiRole_ = UiRole::kNone;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  // Which lifecycle calls the concrete class has: the scene only walks the components that do.
  bool hasStart_ = true;
  bool hasUpdate_ = true;
  bool hasFixedUpdate_ = true;
  bool hasLayout_ = true;
};

// Base for copyable components: Clone copies the whole component, handlers included.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

class GameObject {
 public:
  GameObject(Scene* scene, std::string name) : name(std::move(name)), scene_(scene) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  RectTransform transform;

  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  // Children in order, destroyed ones included until the end of the frame.
  std::vector<GameObject*> children() const;
  int siblingIndex() const;
  void SetAsLastSibling();

  void SetActive(bool active);
  bool activeSelf() const { return active_; }
  // Cached until the next change of any active flag in the scene: every pass asks it often.
  bool activeInHierarchy() const;
  bool destroyed() const { return pendingDestroy_; }

  // A direct child by name, or a path of names separated by '/': null when absent.
  GameObject* Find(std::string_view path) const;
  // "Canvas/MainWindow/ScheduleButton": the names from the scene root down to this object.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // This object and its descendants in tree order (depth first, parent before children).
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool pendingDestroy_ = false;
  mutable uint64_t activeStamp_ = 0;
  mutable bool activeCached_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // &T::Update names Component's own function, of type void (Component::*)(), exactly when
  // neither T nor a base between them declares one.
  using Call = void (Component::*)();
  component->hasStart_ = !std::is_same_v<decltype(&T::Start), Call>;
  component->hasUpdate_ = !std::is_same_v<decltype(&T::Update), Call>;
  component->hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), Call>;
  component->hasLayout_ = !std::is_same_v<decltype(&T::OnLayout), Call>;
  return static_cast<T*>(AttachComponent(std::move(component)));
}

// A UI class is told by its role (every one of its objects carries it), any other by its type.
template <class T>
T* AsComponent(Component* c) {
  if constexpr (requires { T::kUiRole; }) {
    return c->uiRole() == T::kUiRole ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = AsComponent<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
  if (!includeInactive && !active_) return;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = AsComponent<T>(c.get())) out.push_back(t);
  }
  for (const auto& child : children_) child->CollectInChildren(includeInactive, out);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  CollectInChildren(includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}
