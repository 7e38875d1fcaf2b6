#pragma once
// What the player's screen shows of the world: the scene's main camera when it has one (the camera
// rig moves it), else the desktop's own high view over the map. The render world judges every
// renderer's `isVisible` from it, in a window and headless alike, so a headless run plays the same
// game as one on screen.

#include "engine/camera/camera.hpp"
#include "engine/core/engine_service.hpp"

namespace burrow {

class Engine;

class SceneView final : public EngineService {
 public:
  // After the camera rigs (they move in LateUpdate) and before the render world's visibility pass
  // (RenderWorld::kOrder) in the same hook.
  static constexpr int kOrder = 1000;

  // The engine's view, added on first use, with the render world (added too if need be) judging
  // visibility from it. Call before the frames begin.
  static SceneView& AttachTo(Engine& engine);

  int Order() const override { return kOrder; }
  void OnAfterLateUpdate(Engine& engine) override { Update(engine); }
  // The render world stops judging visibility by a camera that is going away.
  void OnQuit(Engine& engine) override;

  // Takes the scene's main camera as it stands now, or the desktop view when the scene has none.
  void Update(Engine& engine);
  // A copy of the camera chosen last, so the render world never points at a destroyed one.
  const Camera& camera() const { return _camera; }
  bool usesSceneCamera() const { return _sceneCamera; }

 private:
  Camera _desktopView;
  Camera _camera;
  bool _sceneCamera = false;
  bool _chosen = false;  // whether a choice was made (and logged) yet
};

}  // namespace burrow
