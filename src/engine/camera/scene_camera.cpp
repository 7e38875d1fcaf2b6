#include "engine/camera/scene_camera.hpp"

#include "engine/scene/scene.hpp"

namespace burrow {

void SceneCamera::SyncPose() const {
  const Transform& t = transform();
  _camera.SetPositionAndRotation(t.position(), t.rotation());
}

Camera& SceneCamera::camera() {
  SyncPose();
  return _camera;
}

const Camera& SceneCamera::camera() const {
  SyncPose();
  return _camera;
}

SceneCamera* SceneCamera::Main(const Scene& scene) {
  // A walk over the objects rather than a registry: scenes hold one or two cameras and the app asks
  // once a frame, and a registry would have to be kept per scene.
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy() || object->IsDestroying()) continue;
    auto* camera = object->GetComponent<SceneCamera>();
    if (camera != nullptr && camera->enabled() && camera->_main) return camera;
  }
  return nullptr;
}

}  // namespace burrow
