/*
 * Keeps one camera for the render world to judge visibility by, refreshed by value on each Update.
 * AttachTo hands out the address of _camera once, so later copies into it reach the render world
 * without another call.
 */
#include "app/shell/scene_view.hpp"

#include "app/shell/view_camera.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/render/render_world.hpp"

namespace burrow {

SceneView& SceneView::AttachTo(Engine& engine) {
  SceneView* view = engine.GetService<SceneView>();
  if (view == nullptr) {
    view = &engine.AddService<SceneView>();
    view->_desktopView = ViewCamera::HighAngle();
    view->_camera = view->_desktopView;
  }
  RenderWorld::Get(engine).setCamera(&view->_camera);
  return *view;
}

void SceneView::OnQuit(Engine& engine) {
  // Cleared only while it is still this view's camera; one set by somebody else stays.
  if (RenderWorld* world = engine.GetService<RenderWorld>();
      world != nullptr && world->camera() == &_camera) {
    world->setCamera(nullptr);
  }
}

void SceneView::Update(Engine& engine) {
  const SceneCamera* main = SceneCamera::Main(engine.scene());
  _camera = main != nullptr ? main->camera() : _desktopView;
  const bool scene = main != nullptr;
  // Logs the first choice and then only a switch between the two sources, not every frame.
  if (_chosen && scene == _sceneCamera) return;
  if (scene) {
    Debug::LogF("The scene is seen from its camera on '{0}'", main->gameObject().name());
  } else {
    Debug::Log("The scene has no main camera: seen from the desktop's view over the map");
  }
  _sceneCamera = scene;
  _chosen = true;
}

}  // namespace burrow
