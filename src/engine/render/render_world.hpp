#pragma once
// The live renderers of one running game, for the app to draw without walking the scene: every
// enabled renderer on an active object, in the order they went live (so frames draw and runs repeat
// the same way). Once per frame, after LateUpdate (and after the navigation agents), it advances the
// effects (particles, trails) and then decides each renderer's isVisible against its camera. One per
// engine (RenderWorld::Get).

#include <cstddef>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace burrow {

class Camera;
class Engine;
class Renderer;

class RenderWorld final : public EngineService {
 public:
  // Late in the after-LateUpdate hook (after the agents have moved) and later than every service
  // that runs game code, so adding it on first use from inside another hook disturbs nobody.
  static constexpr int kOrder = 6000;

  RenderWorld() = default;
  ~RenderWorld() override;
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  // The engine's render world, added on first use.
  static RenderWorld& Get(Engine& engine);

  int Order() const override { return kOrder; }
  void OnAfterLateUpdate(Engine& engine) override;
  void OnQuit(Engine& engine) override;

  // The live renderers in join order. The reference is valid until a renderer joins or leaves.
  const std::vector<Renderer*>& renderers();
  size_t count() const { return _count; }

  // The camera whose view decides isVisible; null (the default) makes nothing visible. Not owned:
  // whoever sets it clears it before the camera goes.
  void setCamera(const Camera* camera) { _camera = camera; }
  const Camera* camera() const { return _camera; }
  // Decides isVisible of every live renderer now (the frame does it after advancing the effects).
  void UpdateVisibility();

 private:
  friend class Renderer;
  void Register(Renderer& renderer);
  void Unregister(Renderer& renderer);
  void Compact();

  std::vector<Renderer*> _renderers;  // join order; null where one left
  size_t _count = 0;
  const Camera* _camera = nullptr;
};

}  // namespace burrow
