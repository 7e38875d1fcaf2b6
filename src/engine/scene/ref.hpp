#pragma once
// A weak reference to a scene object or component: tests false once its target was destroyed.
// Cheap to copy and compare; never keeps anything alive.

#include <type_traits>

#include "engine/scene/object.hpp"

namespace burrow {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _id(other.Id()) {}

  // The live target, or null once it was destroyed (or never set).
  T* Get() const { return static_cast<T*>(Object::Find(_id)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return _id; }
  void Reset() { _id = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

 private:
  ObjectId _id;
};

}  // namespace burrow
