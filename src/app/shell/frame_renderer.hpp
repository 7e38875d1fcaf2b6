#pragma once
// Draws one frame into the window's back buffer at the engine's render step: the 3D world (the
// level's ground, every visible renderer of the scene), then the UI tree and the joystick over it.
// The world is seen through the SceneView: the scene's main camera, or the desktop's own high view
// over the map. Measures its own time so the frame statistics can
// tell simulation from rendering.

#include <optional>

#include "app/shell/gpu_mesh.hpp"
#include "app/shell/level_ground.hpp"
#include "app/shell/scene_view.hpp"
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

  // Drawn after every other render hook.
  int Order() const override { return 1000; }
  void OnRender(Engine& engine) override { Draw(engine); }

  // Draws from the engine's SceneView (adding it, and the render world, if need be). Call once,
  // before the level starts.
  void AttachTo(Engine& engine);
  // The camera of the last frame: a copy of the scene's main camera, or the desktop's view.
  const Camera& camera() const;
  bool drawsSceneCamera() const;

  // Draws the current state of the scene (also used for a last picture when the game quits).
  void Draw(Engine& engine);
  // Seconds the last Draw took.
  double lastDrawSeconds() const { return _lastDrawSeconds; }
  // Renderers drawn and skipped by culling in the last Draw.
  size_t lastDrawn() const { return _drawn; }
  size_t lastCulled() const { return _culled; }

 private:
  void DrawGround();
  // The scene's main canvas (if any), the joystick and the safe area over the world.
  void DrawUi(Engine& engine);

  Window* _window;
  GlRenderer* _renderer;
  ImGuiLayer* _imgui;
  PointerRouter* _router;
  DynamicJoystick* _joystick;
  SceneView* _view = nullptr;
  WorldDrawer _world;
  GpuMesh _surfaces;
  GpuMesh _walls;
  bool _hasGround = false;
  double _lastDrawSeconds = 0.0;
  size_t _drawn = 0;
  size_t _culled = 0;
};

}  // namespace burrow
