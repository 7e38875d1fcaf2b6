/*
 * Enabling a camera appends it to one list shared by all scenes; disabling or destroying it takes
 * it out, so the list holds no dead pointers. Main filters that list and walks the scene's objects
 * just when two or more cameras qualify. Poses flow one way, from the object's transform into the
 * inner camera, on each camera() call.
 */
#include "engine/camera/scene_camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// Every enabled camera of every scene, in the order they were enabled.
std::vector<SceneCamera*>& EnabledCameras() {
  static std::vector<SceneCamera*> cameras;
  return cameras;
}

}  // namespace

SceneCamera::~SceneCamera() {
  Forget();
}

void SceneCamera::OnEnable() {
  // Removing first keeps a repeated enable from listing the camera twice, which would count as two
  // candidates in Main.
  Forget();
  EnabledCameras().push_back(this);
}

void SceneCamera::OnDisable() {
  Forget();
}

void SceneCamera::Forget() {
  std::erase(EnabledCameras(), this);
}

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
  SceneCamera* only = nullptr;
  int candidates = 0;
  for (SceneCamera* camera : EnabledCameras()) {
    const GameObject& object = camera->gameObject();
    if (&object.scene() != &scene || !camera->_main || !object.activeInHierarchy() || object.IsDestroying())
      continue;
    only = camera;
    ++candidates;
  }
  if (candidates <= 1) return only;
  // Several live main cameras: the first in scene order wins, as switching cameras expects.
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy() || object->IsDestroying()) continue;
    auto* camera = object->GetComponent<SceneCamera>();
    if (camera != nullptr && camera->enabled() && camera->_main) return camera;
  }
  return nullptr;
}

}  // namespace burrow
