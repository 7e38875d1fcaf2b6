#pragma once
// A component with a lifecycle the engine drives: Awake when created (on an active object), OnEnable /
// OnDisable as it becomes live or not, Start once before its first Update, Update / LateUpdate /
// FixedUpdate every frame or physics step while live, trigger messages from colliders, OnDestroy when
// its object is destroyed at the end of a frame, OnApplicationQuit when the game quits.

#include <cstdint>

#include "engine/scene/component.hpp"

namespace burrow {

class Collider;

class Behaviour : public Component {
 public:
  bool enabled() const { return _enabled; }
  // Enabling or disabling delivers OnEnable / OnDisable at once when the object is active.
  void setEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lower runs earlier in every pass (the level controller runs before everything else). Read once,
  // when the behaviour joins the scene.
  virtual int ExecutionOrder() const { return 0; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults tell the scene they are empty, so it stops calling them: most behaviours
  // never update, and walking them every pass is what a crowd of ten thousand enemies paid for.
  virtual void Update() { _emptyPasses |= kUpdatePass; }
  virtual void LateUpdate() { _emptyPasses |= kLateUpdatePass; }
  virtual void FixedUpdate() { _emptyPasses |= kFixedUpdatePass; }
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class GameObject;
  friend class BehaviourMessages;

  enum : std::uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };

  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;  // OnEnable delivered and no OnDisable since
  bool _destroyed = false;
  std::uint8_t _emptyPasses = 0;  // the passes whose callback turned out to be the empty default
  int _executionOrder = 0;
  uint64_t _sequence = 0;
};

// The engine's own systems (collision, animation) deliver messages to behaviours through this door.
class BehaviourMessages {
 public:
  static void TriggerEnter(Behaviour& b, Collider& other) { b.OnTriggerEnter(other); }
  static void TriggerStay(Behaviour& b, Collider& other) { b.OnTriggerStay(other); }
  static void TriggerExit(Behaviour& b, Collider& other) { b.OnTriggerExit(other); }
};

}  // namespace burrow
