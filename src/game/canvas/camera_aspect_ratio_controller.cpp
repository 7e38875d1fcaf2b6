/*
 * Measures the screen shape once in Awake and derives the zoom factor that ResModifier applies to
 * camera offsets. It also finds the camera used to place floating widgets, remembering the main
 * camera for the current frame.
 */
#include "game/canvas/camera_aspect_ratio_controller.hpp"

#include <cmath>

#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {
namespace {

CameraAspectRatioController* gInstance = nullptr;

}  // namespace

CameraAspectRatioController* CameraAspectRatioController::Instance() {
  return gInstance;
}

void CameraAspectRatioController::Awake() {
  gInstance = this;
  if (!(std::isfinite(_baseAspectRatio) && _baseAspectRatio > 0.0f)) {
    // A zero or broken reference would send the camera off to infinity; fall back to the 16:9 phone.
    Debug::LogWarningF("{0}: _baseAspectRatio {1} is not a positive number; using {2}", gameObject().name(),
                       _baseAspectRatio, kDefaultBaseAspectRatio);
    _baseAspectRatio = kDefaultBaseAspectRatio;
  }
  // Screen never reports a width below one pixel, so this division is safe.
  _aspectRatio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  // Zero at the reference shape, negative on taller screens, positive on wider ones: 2340 by 1080
  // gives 1 - 2.167 / 1.777, about -0.22, so ResModifier turns an offset of 10 into about -2.2.
  _zoomMultiplier = 1.0f - _aspectRatio / _baseAspectRatio;
}

void CameraAspectRatioController::OnDestroy() {
  // A controller that woke later may have taken the place; it must stay.
  if (gInstance == this) gInstance = nullptr;
}

glm::vec3 CameraAspectRatioController::ResModifier(const glm::vec3& vector, float multiplier) const {
  return vector * (_zoomMultiplier * multiplier);
}

const SceneCamera* CameraAspectRatioController::ProjectingCamera() const {
  if (const SceneCamera* camera = GameSpaceCamera.Get()) return camera;
  const Engine* engine = Engine::Current();
  // Without an engine there is no frame to compare, and -1 turns the cache off.
  const int64_t frame = engine != nullptr ? engine->time().frameCount() : -1;
  if (const SceneCamera* cached = _mainCamera.Get();
      cached != nullptr && frame >= 0 && frame == _mainCameraFrame && cached->isMain() && cached->enabled() &&
      cached->gameObject().activeInHierarchy() && !cached->gameObject().IsDestroying()) {
    return cached;
  }
  // A null result is not reused: the next call searches again.
  SceneCamera* found = SceneCamera::Main(gameObject().scene());
  _mainCamera = Ref<SceneCamera>(found);
  _mainCameraFrame = frame;
  return found;
}

}  // namespace burrow
