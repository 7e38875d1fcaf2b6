#pragma once
// A piece of a game object: the transform, a behaviour, a collider, a renderer... Components are
// owned by their game object and die with it.

#include <vector>

#include "engine/scene/object.hpp"

namespace burrow {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  // Searches of the owning object, as game code expects them on a component.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

}  // namespace burrow
