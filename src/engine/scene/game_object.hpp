#pragma once
// A thing in the scene: a name, a layer, an active switch, one Transform and any other components.
// Game objects are created and owned by their Scene and destroyed at the end of a frame.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  // Collision layer index, 0..31.
  int layer() const { return _layer; }
  void setLayer(int layer) { _layer = layer & 31; }
  const std::string& tag() const { return _tag; }
  void setTag(std::string tag) { _tag = std::move(tag); }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Activating wakes and enables the behaviours of the subtree that became live; deactivating
  // disables them. Takes effect at once.
  void SetActive(bool active);

  Transform& transform() { return *_transform; }
  const Transform& transform() const { return *_transform; }
  Scene& scene() const { return *_scene; }
  // Destroy was asked for; the object still works until the end of the frame.
  bool IsDestroying() const { return _destroying; }

  // Adds a component built from the arguments. A behaviour on an active object gets Awake and
  // OnEnable before this returns (unless the scene is building a prefab, which delays them until
  // the build is done, so components can find each other in Awake).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
  }
  // Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (Transform* child : _transform->children()) {
      if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : _transform->children()) {
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = _transform; t != nullptr; t = t->parent()) {
      if (auto* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void RemoveComponent(Component& component);
  // Children are refreshed from a copy kept on the stack when there are at most this many.
  static constexpr size_t kInlineChildren = 16;
  // Re-evaluates activeInHierarchy down the subtree after a switch or a re-parent.
  void RefreshActive();
  void RefreshChildren(Transform* const* children, size_t count);

  Scene* _scene;
  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  size_t _sceneIndex = 0;
};

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace burrow
