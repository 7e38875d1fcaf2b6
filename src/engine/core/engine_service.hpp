#pragma once
// An engine-wide facility that takes part in the frame (asset loading, collision, scheduler, tweens,
// navigation...). The engine calls the hooks in the frame order; within one hook, services run by
// ascending Order(), then in the order they were added.

namespace burrow {

class Engine;

class EngineService {
 public:
  virtual ~EngineService() = default;
  // Services that share a hook and must run in a set order say so here (the scheduler's waits run
  // before tweens, for instance). Read once, when the service is added.
  virtual int Order() const { return 0; }
  // Step 2: work requested in earlier frames completes (asset loads, instantiations).
  virtual void OnFrameStart(Engine&) {}
  // Step 3: after the behaviours' FixedUpdate of one physics step (collision, triggers).
  virtual void OnFixedStep(Engine&) {}
  // Step 5: after Update (scheduled waits, then tweens).
  virtual void OnAfterUpdate(Engine&) {}
  // Step 6: after LateUpdate (navigation agents).
  virtual void OnAfterLateUpdate(Engine&) {}
  // Step 7: drawing, in the app only.
  virtual void OnRender(Engine&) {}
  // Step 7: just before deferred destruction (end-of-frame callbacks).
  virtual void OnEndOfFrame(Engine&) {}
  // The game quits; the scene has received OnApplicationQuit but is still alive.
  virtual void OnQuit(Engine&) {}
};

}  // namespace burrow
