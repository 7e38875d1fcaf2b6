#pragma once
// A scene controller of the game: when its object starts (after the level context exists) it is
// injected from the level context, then OnStart runs, then Started is set. Subclasses set up in
// OnStart, never earlier: injected fields are empty before it.

#include "game/entities/base_entity_controller.hpp"
#include "game/frame/context.hpp"

namespace burrow {

class BaseGameEntityController : public BaseEntityController {
 public:
  bool Started() const { return _started; }
  // The level's context (null when no level runs).
  Context* GetContext() const;

  // Lists the fields to inject: `void Inject(Injector& in) override { in(_heroesSystem); }`.
  virtual void Inject(Injector&) {}

 protected:
  virtual void OnStart() {}
  void Start() final;

 private:
  bool _started = false;
};

}  // namespace burrow
