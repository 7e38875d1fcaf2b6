#pragma once
// Runs the live SceneCanvases of one running game: after every frame's late update (and the services
// that move things, so world-anchored widgets read final positions) each canvas takes the Screen's
// size and lays out its layout groups; at the end of the frame, after drawing, it frees the nodes
// destroyed during the frame. Canvases are run in the order they went live. One per engine
// (UiRuntime::Get); SceneCanvas joins and leaves by itself.

#include <cstddef>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace burrow {

class Engine;
class SceneCanvas;

class UiRuntime final : public EngineService {
 public:
  // After the agents (1000) and the animators' hook, before the render world (6000) decides what is
  // visible; later than every service that runs game code, so joining on first use disturbs nobody.
  static constexpr int kOrder = 5500;

  UiRuntime() = default;
  ~UiRuntime() override;
  UiRuntime(const UiRuntime&) = delete;
  UiRuntime& operator=(const UiRuntime&) = delete;

  // The engine's UI runtime, added on first use.
  static UiRuntime& Get(Engine& engine);

  int Order() const override { return kOrder; }
  void OnAfterLateUpdate(Engine& engine) override;
  void OnEndOfFrame(Engine& engine) override;
  void OnQuit(Engine& engine) override;

  // Live canvases now.
  size_t count() const { return _count; }

 private:
  friend class SceneCanvas;
  void Register(SceneCanvas& canvas);
  void Unregister(SceneCanvas& canvas);
  void Compact();

  std::vector<SceneCanvas*> _canvases;  // join order; null where one left during a pass
  size_t _count = 0;
};

}  // namespace burrow
