#pragma once
// Draws one frame into the window's back buffer at the engine's render step: the 3D world (the
// level's ground, every visible renderer of the scene), then the UI tree and the joystick over it.
// The world is seen from the scene's main camera when it has one (the camera rig moves it), else
// from the desktop's own high view over the map. Measures its own time so the frame statistics can
// tell simulation from rendering.

#include <optional>

#include "app/shell/gpu_mesh.hpp"
#include "app/shell/level_ground.hpp"
#include "app/shell/world_drawer.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/engine_service.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class DynamicJoystick;
class GlRenderer;
class ImGuiLayer;
class PointerRouter;
class Window;

class FrameRenderer final : public EngineService {
 public:
  // Everything passed in must outlive the renderer (the app owns them side by side).
  FrameRenderer(Window& window, GlRenderer& renderer, ImGuiLayer& imgui, PointerRouter& router,
                DynamicJoystick& joystick);

  // The level's ground and walls; without any, a plain reference ground is drawn so the world
  // still reads.
  void SetGround(const LevelGround& ground);

  // Drawn after every other render hook; the camera is chosen before the render world's
  // visibility pass (RenderWorld::kOrder) in the same hook.
  int Order() const override { return 1000; }
  void OnAfterLateUpdate(Engine& engine) override { ChooseCamera(engine); }
  void OnRender(Engine& engine) override { Draw(engine); }
  // The render world stops judging visibility by a camera that is going away.
  void OnQuit(Engine& engine) override;

  // Makes the render world decide `isVisible` from the camera this renderer draws with. Call once,
  // before the level starts (adds the engine's RenderWorld if it has none yet).
  void AttachTo(Engine& engine);
  // The camera of the last frame: a copy of the scene's main camera, or the desktop's view.
  const Camera& camera() const { return _camera; }
  bool drawsSceneCamera() const { return _sceneCamera; }

  // Draws the current state of the scene (also used for a last picture when the game quits).
  void Draw(Engine& engine);
  // Seconds the last Draw took.
  double lastDrawSeconds() const { return _lastDrawSeconds; }
  // Renderers drawn and skipped by culling in the last Draw.
  size_t lastDrawn() const { return _drawn; }
  size_t lastCulled() const { return _culled; }

 private:
  // Takes the scene's main camera as it stands now, or the view camera when the scene has none.
  void ChooseCamera(Engine& engine);
  void DrawGround();
  // The scene's main canvas (if any), the joystick and the safe area over the world.
  void DrawUi(Engine& engine);

  Window* _window;
  GlRenderer* _renderer;
  ImGuiLayer* _imgui;
  PointerRouter* _router;
  DynamicJoystick* _joystick;
  Camera _viewCamera;
  // A copy, so the render world never points at a camera the scene has destroyed.
  Camera _camera;
  bool _sceneCamera = false;
  bool _cameraChosen = false;  // whether the choice was made (and logged) once
  WorldDrawer _world;
  GpuMesh _surfaces;
  GpuMesh _walls;
  bool _hasGround = false;
  double _lastDrawSeconds = 0.0;
  size_t _drawn = 0;
  size_t _culled = 0;
};

}  // namespace burrow
