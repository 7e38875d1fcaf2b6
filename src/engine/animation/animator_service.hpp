#pragma once
// Advances every live Animator of one running game once per frame, in the after-Update hook, in the
// order the animators went live (so runs repeat exactly). One per engine (AnimatorService::Get);
// animators join when they become live and leave when disabled, deactivated or destroyed.

#include <cstddef>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace burrow {

class Animator;
class Engine;

class AnimatorService final : public EngineService {
 public:
  // After the scheduler's waits and the tweens (they share the after-Update hook), and later than
  // every service that runs game code, so adding it on first use from inside another service's hook
  // (an instantiation completing, a trigger message) never makes that hook run twice.
  static constexpr int kOrder = 5000;

  AnimatorService() = default;
  ~AnimatorService() override;
  AnimatorService(const AnimatorService&) = delete;
  AnimatorService& operator=(const AnimatorService&) = delete;

  // The engine's animator service, added on first use.
  static AnimatorService& Get(Engine& engine);

  int Order() const override { return kOrder; }
  void OnAfterUpdate(Engine& engine) override;
  void OnQuit(Engine& engine) override;

  // Live animators now.
  size_t count() const { return _count; }

 private:
  friend class Animator;
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  void Compact();

  std::vector<Animator*> _animators;  // join order; null where one left
  size_t _count = 0;
};

}  // namespace burrow
