#pragma once
// Base of every system: keeps the two lifecycle flags and offers the three hooks a system fills in.
//   OnInit    - create models, read saved state (every injected field is set, earlier systems are
//               initialised, later ones are not yet).
//   OnConnect - subscribe to other systems' models and signals (every system is initialised).
//   OnClean   - release subscriptions, destroy models (once, at the end of the level).

#include "game/frame/i_system.hpp"

namespace burrow {

class BaseSystem : public ISystem {
 public:
  // Abstract: only concrete systems are registered.
  ~BaseSystem() override = 0;

  bool Initialized() const final { return _initialized; }
  bool Connected() const final { return _connected; }

  // OnInit(), then Initialized is set.
  void Initialize() override;
  // OnConnect(), then Connected is set.
  void Connect() override;
  // OnClean(); the flags keep their values.
  void Clean() override;

 protected:
  BaseSystem() = default;

  virtual void OnInit() {}
  virtual void OnConnect() {}
  virtual void OnClean() {}

 private:
  bool _initialized = false;
  bool _connected = false;
};

}  // namespace burrow
