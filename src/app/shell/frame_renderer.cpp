/*
 * Runs a frame in a fixed order: refresh the view, clear the buffer, draw the ground and the
 * scene's renderers, flush the blended geometry, then lay the UI on top. Draw holds that sequence;
 * DrawGround relies on the renderer's BeginFrame having run, while DrawUi opens and closes its own
 * ImGui frame. The counts and the duration stored on the way stay readable until the next Draw.
 */
#include "app/shell/frame_renderer.hpp"

#include <algorithm>
#include <chrono>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "app/shell/gl_renderer.hpp"
#include "app/shell/imgui_layer.hpp"
#include "app/shell/pointer_router.hpp"
#include "app/shell/ui_drawer.hpp"
#include "app/shell/window.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {
namespace {

constexpr float kReferenceGroundHalf = 100.0f;  // the map is about 160 units across
constexpr float kGridStep = 10.0f;

}  // namespace

FrameRenderer::FrameRenderer(Window& window, GlRenderer& renderer, ImGuiLayer& imgui, PointerRouter& router,
                             DynamicJoystick& joystick)
    : _window(&window), _renderer(&renderer), _imgui(&imgui), _router(&router), _joystick(&joystick) {}

// Replaces both meshes; the move assignment frees the GPU buffers of any earlier ground. One
// non-empty mesh is enough to turn off the reference ground, and DrawMesh then skips the empty
// one.
void FrameRenderer::SetGround(const LevelGround& ground) {
  _surfaces = GpuMesh(ground.surfaces);
  _walls = GpuMesh(ground.walls);
  _hasGround = !_surfaces.empty() || !_walls.empty();
}

void FrameRenderer::AttachTo(Engine& engine) {
  _view = &SceneView::AttachTo(engine);
}

const Camera& FrameRenderer::camera() const {
  // Stands in until a view is attached; being static, it stays valid behind the returned
  // reference.
  static const Camera none;
  return _view != nullptr ? _view->camera() : none;
}

bool FrameRenderer::drawsSceneCamera() const {
  return _view != nullptr && _view->usesSceneCamera();
}

void FrameRenderer::Draw(Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  if (_view == nullptr) AttachTo(engine);
  // Again here: a picture taken outside the frame (the last one of a run) sees the scene as it is.
  _view->Update(engine);
  const Camera& camera = _view->camera();
  ViewSetup view;
  view.width = _window->drawableWidth();
  view.height = _window->drawableHeight();
  view.worldToCamera = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.cameraPosition = camera.position();
  _renderer->BeginFrame(view);
  DrawGround();
  // Reset first, so both counts read 0 when the engine has no render world.
  _drawn = 0;
  _culled = 0;
  // Never added from inside this hook: AttachTo made it before the frames began.
  if (RenderWorld* world = engine.GetService<RenderWorld>()) {
    const WorldDrawer::Counts counts = _world.Draw(*world, camera, *_renderer);
    _drawn = counts.drawn;
    _culled = counts.culled;
  }
  // Blended geometry writes no depth, so it has to wait for the solids: one drawn later behind it
  // would paint over it. The grid lines queued by DrawGround go out here too.
  _renderer->FlushTransparent();
  DrawUi(engine);
  // Time on the CPU's side only; GL may still be working through the submitted commands.
  _lastDrawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FrameRenderer::DrawGround() {
  const glm::mat4 identity(1.0f);
  if (_hasGround) {
    _renderer->DrawMesh(_surfaces, identity, DrawMaterial{});
    _renderer->DrawMesh(_walls, identity, DrawMaterial{});
    return;
  }
  // No level surfaces: neutral ground with a grid every 10 units, so positions and motion read.
  DrawMaterial ground;
  ground.color = {0.47f, 0.50f, 0.44f, 1.0f};
  const float scale = kReferenceGroundHalf * 2.0f;  // the plane primitive is 1 x 1
  // Y keeps a scale of 1 although the plane is flat: DrawMesh inverts the model matrix for the
  // normals, and a zero scale would leave it without an inverse.
  _renderer->DrawPrimitive(PrimitiveShape::Plane, glm::scale(identity, glm::vec3(scale, 1.0f, scale)),
                           ground);
  const glm::vec4 line{1.0f, 1.0f, 1.0f, 0.18f};
  const float half = 0.06f;
  // Runs from -100 to 100 in steps of 10, so 21 lines each way. Floats hold these values exactly,
  // so the middle line does meet at == 0.0f and gets the stronger colour.
  for (float at = -kReferenceGroundHalf; at <= kReferenceGroundHalf + 0.01f; at += kGridStep) {
    const glm::vec4 color = at == 0.0f ? glm::vec4(1.0f, 1.0f, 1.0f, 0.45f) : line;
    _renderer->AddQuad(
        {{at - half, 0.0f, -kReferenceGroundHalf}, color}, {{at - half, 0.0f, kReferenceGroundHalf}, color},
        {{at + half, 0.0f, kReferenceGroundHalf}, color}, {{at + half, 0.0f, -kReferenceGroundHalf}, color});
    _renderer->AddQuad(
        {{-kReferenceGroundHalf, 0.0f, at - half}, color}, {{kReferenceGroundHalf, 0.0f, at - half}, color},
        {{kReferenceGroundHalf, 0.0f, at + half}, color}, {{-kReferenceGroundHalf, 0.0f, at + half}, color});
  }
}

void FrameRenderer::DrawUi(Engine& engine) {
  _imgui->BeginFrame();
  UiDrawTarget target;
  target.drawList = &_imgui->drawList();
  target.font = _imgui->font();
  target.screenHeight = static_cast<float>(_window->drawableHeight());
  // Converts framebuffer pixels to window units: a 1280 wide window with a 2560 pixel framebuffer
  // gives 0.5. The max avoids dividing by a zero width.
  target.pixelsToDraw =
      static_cast<float>(_window->width()) / static_cast<float>(std::max(1, _window->drawableWidth()));
  // Picked again at every draw, so a canvas that went away is never drawn.
  if (const SceneCanvas* canvas = SceneCanvas::Main(engine.scene())) {
    UiDrawer::DrawCanvas(canvas->canvas(), target, _router->pressedButton());
  }
  UiDrawer::DrawJoystick(*_joystick, target);
  UiDrawer::DrawSafeArea(target);
  _imgui->Render();
}

}  // namespace burrow
