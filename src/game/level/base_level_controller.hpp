#pragma once
// The level's entry point: a scene behaviour that runs before every other one. When it is created it
// builds and publishes the level's Context (three overridable steps), then forwards the engine's
// frame, late-frame and physics-step callbacks to the systems that asked for them, and cleans every
// system when the application quits.

#include <chrono>
#include <climits>
#include <list>
#include <memory>

#include "engine/scene/behaviour.hpp"
#include "game/frame/context.hpp"
#include "game/frame/i_fixed_update_system.hpp"
#include "game/frame/i_late_update_system.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/level/level_context.hpp"

namespace burrow {

// A wall-clock stopwatch started at construction; the start-up log reports cumulative times.
class Stopwatch {
 public:
  Stopwatch() : _start(std::chrono::steady_clock::now()) {}
  long long ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point _start;
};

class BaseLevelController : public Behaviour {
 public:
  ~BaseLevelController() override;

  // Before everything else in every pass.
  int ExecutionOrder() const override { return INT_MIN / 2; }

  // The running level's context, or null when the start failed (or before it).
  Context* GetLevelContext() const { return _context.get(); }
  bool IsLoaded() const { return _levelContext != nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnApplicationQuit() override;

  virtual void InternalPreContextLoad(Stopwatch& stopWatch) = 0;
  // Builds and initialises the context; null stops the level start (the reason is logged).
  virtual std::unique_ptr<Context> InternalContextLoad(Stopwatch& stopWatch) = 0;
  virtual void InternalPostContextLoad(Stopwatch& stopWatch, Context& context) = 0;

  std::list<IUpdateSystem*> _updateSystems;
  std::list<ILateUpdateSystem*> _lateUpdateSystems;
  std::list<IFixedUpdateSystem*> _fixedUpdateSystems;
  std::unique_ptr<LevelContext> _levelContext;

 private:
  void ReleaseLevel();

  std::unique_ptr<Context> _context;
};

}  // namespace burrow
