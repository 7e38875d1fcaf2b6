#pragma once
// Base of everything that lives in a scene (game objects and their components). Each object owns a
// generational id in the process-wide registry, so weak references can tell when it has gone.

#include <cstdint>

namespace burrow {

// An index plus a generation; 0 means none. A slot reused by a later object gets a new generation,
// so an old id never finds the newcomer.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNone() const { return generation == 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return _id; }

  // Resolves an id to its live object, or null once it was destroyed.
  static Object* Find(ObjectId id);

 private:
  ObjectId _id;
};

}  // namespace burrow
