/*
 * Moves the camera each late frame so that a chosen world point appears at a chosen screen
 * position. At rest that point is the player's; a navigation request starts a routine that runs
 * Delay, Travel and Focus, then either serves the next request or runs Return back to Idle.
 * _currentEvent holds the latest request handed over and _routineEvent the one being served, and
 * they are often the same object. The phase steps only update the look-at point and screen
 * position; PlaceCamera turns those into a camera position.
 */
#include "game/camera/camera_follow_controller.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/navigation_system.hpp"

namespace burrow {
namespace {

// A view ray flatter than this never reaches the ground plane at a usable distance.
constexpr float MIN_DOWNWARD_RAY = 1e-4f;

// Eases in and out with zero speed at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives
// 0.5.
float Smooth(float t) {
  const float s = std::clamp(t, 0.0f, 1.0f);
  return s * s * (3.0f - 2.0f * s);
}

float Now() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? static_cast<float>(engine->time().time()) : 0.0f;
}

}  // namespace

void CameraFollowController::Inject(Injector& in) {
  in(_navigationSystem);
}

void CameraFollowController::SetTargetFoV(float fov) {
  if (FindCamera() == nullptr) return;
  SceneCamera& sceneCamera = *_camera.Get();
  // The old tween must stop first, or two would write the field of view at once.
  _fovTween.Kill();
  Tweens* tweens = Tweens::Current();
  // Without the tween service the new value applies immediately.
  if (tweens == nullptr) {
    sceneCamera.camera().setFieldOfView(fov);
    return;
  }
  // The tween's callbacks hold a Ref, since the camera can be destroyed before the tween ends.
  const Ref<SceneCamera> camera(&sceneCamera);
  _fovTween = tweens
                  ->To<float>([camera] { return camera ? camera->camera().fieldOfView() : 0.0f; },
                              [camera](float value) {
                                if (camera) camera->camera().setFieldOfView(value);
                              },
                              fov, FOV_TWEEN_DURATION)
                  .SetEase(Ease::InOutCubic)
                  .SetTarget(sceneCamera.gameObject());
}

void CameraFollowController::OnStart() {
  // The starting position is what PlayerTarget falls back to when there is no player.
  _restPoint = transform().position();
  _lookAtPoint = _restPoint;
  _screenPosition = DEFAULT_SCREEN_POSITION;
  if (_navigationSystem == nullptr) return;  // injection has said so
  Observe(_navigationSystem->OnNavigateTo(),
          Callback<void(const NavigateToEventPtr&)>::Bind<&CameraFollowController::OnNavigateTo>(this));
  // With the default values this is 1.5 + 1.5 = 3 seconds; the delay is not included.
  _navigationSystem->SetDefaultNavigationTime(_navigationFocusTime + _navigationTravelTime);
}

void CameraFollowController::LateUpdate() {
  if (!Started()) return;
  if (_phase == Phase::Idle) {
    _lookAtPoint = PlayerTarget();
  } else {
    StepRoutine(Now());
  }
  // The entry check must follow the placement, because it projects the target through the camera's
  // new position.
  PlaceCamera();
  CheckCameraEntry();
}

void CameraFollowController::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  // The level's systems are cleaned now; nothing may reach them from the teardown.
  _navigationSystem = nullptr;
  _currentEvent.reset();
  _routineEvent.reset();
  _phase = Phase::Idle;
}

void CameraFollowController::OnDestroyImplementation() {
  // Idle means that no request is held, so there is nothing to finish.
  if (_navigationSystem == nullptr || _phase == Phase::Idle) return;
  // Requests this camera holds would otherwise keep navigation on for the rest of the level.
  NavigateToEventPtr serving = std::move(_routineEvent);
  NavigateToEventPtr handed = std::move(_currentEvent);
  _routineEvent.reset();
  _currentEvent.reset();
  _phase = Phase::Idle;
  if (serving != nullptr) {
    serving->Release();
    serving->NotifyCompleted();
  }
  // Both pointers usually name the same request, which must be released and completed only once.
  if (handed != nullptr && handed != serving) {
    handed->Release();
    handed->NotifyCompleted();
  }
  _navigationSystem->SetNavigationImplRunning(false);
}

void CameraFollowController::OnNavigateTo(const NavigateToEventPtr& navigateToEvent) {
  _currentEvent = navigateToEvent;
  // A request arriving in any other phase just replaces _currentEvent and waits there.
  if (_phase != Phase::Idle) return;  // the running routine takes it when it is ready
  _navigationSystem->SetNavigationImplRunning(true);
  ServeNextEvent(Now());
}

glm::vec3 CameraFollowController::PlayerTarget() const {
  // The raw player pointer is used only while the Ref to the same object is alive.
  if (_player != nullptr && _playerComponent) return _player->CameraTarget();
  return _restPoint;
}

Camera* CameraFollowController::FindCamera() {
  // The search repeats while no camera is held, so one added later is picked up; the error is
  // logged once.
  if (!_camera) _camera = Ref<SceneCamera>(GetComponentInChildren<SceneCamera>());
  if (SceneCamera* sceneCamera = _camera.Get()) return &sceneCamera->camera();
  if (!_loggedMissingCamera) {
    Debug::LogErrorF("CameraFollowController: no camera on '{0}' or below; the view does not move",
                     gameObject().name());
    _loggedMissingCamera = true;
  }
  return nullptr;
}

void CameraFollowController::StepRoutine(float now) {
  if (_routineEvent != nullptr) {
    // A target destroyed on the way or in view: its request is over at once.
    if (!_routineEvent->HasTarget()) _routineEvent->Release();
    // A released request skips the rest of its delay or travel. The switch below then runs the
    // Focus step in this same frame, where the routine finishes requests.
    if (_routineEvent->IsReleased() && (_phase == Phase::Delay || _phase == Phase::Travel)) {
      _phase = Phase::Focus;
    }
  }
  switch (_phase) {
    case Phase::Delay:
      // A delay of zero passes on the first step.
      if (!(now - _phaseStart < _navigationDelayTime)) BeginTravel(now);
      break;
    case Phase::Travel:
      StepTravel(now);
      break;
    case Phase::Focus:
      StepFocus(now);
      break;
    case Phase::Return:
      StepReturn(now);
      break;
    case Phase::Idle:
      break;
  }
}

void CameraFollowController::ServeNextEvent(float now) {
  if (_currentEvent == nullptr) {
    BeginReturn(now);
    return;
  }
  _routineEvent = _currentEvent;
  // Later requests of a sequence travel straight from the current view. The first one waits, with
  // the look-at point held where the player was when the delay began.
  if (!_routineEvent->IsFirstEventInSequence()) {
    BeginTravel(now);
    return;
  }
  _lookAtPoint = PlayerTarget();
  _phase = Phase::Delay;
  _phaseStart = now;
}

void CameraFollowController::BeginTravel(float now) {
  _fromLookAt = _lookAtPoint;
  _fromScreenPosition = _screenPosition;
  // The clock starts as travel begins, not on arrival, in line with the default time from OnStart,
  // which covers travel and focus.
  _routineEvent->SetFocusStartTime(now);
  _phase = Phase::Travel;
  _phaseStart = now;
}

void CameraFollowController::StepTravel(float now) {
  const float t = Progress(now, _navigationTravelTime);
  // Read again each frame, so a moving target is still met exactly when t reaches 1.
  const glm::vec3 target = _routineEvent->GetTransform()->position();
  const glm::vec2 screenPosition = _routineEvent->ScreenPosition();
  if (t >= 1.0f) {
    _lookAtPoint = target;
    _screenPosition = screenPosition;
    _phase = Phase::Focus;
    return;
  }
  const float s = Smooth(t);
  _lookAtPoint = glm::mix(_fromLookAt, target, s);
  _screenPosition = glm::mix(_fromScreenPosition, screenPosition, s);
}

void CameraFollowController::StepFocus(float now) {
  if (!_routineEvent->IsComplete(now)) {
    _lookAtPoint = _routineEvent->GetTransform()->position();
    return;
  }
  // The local pointer keeps the request alive through NotifyCompleted after the fields are
  // cleared.
  NavigateToEventPtr done = std::move(_routineEvent);
  _routineEvent.reset();
  // Only our own: after a release the system may already have handed over the next request.
  if (_currentEvent == done) _currentEvent.reset();
  // The phase is still Focus here, so a request handed over during this call is only stored, and
  // ServeNextEvent then picks it up.
  done->NotifyCompleted();  // may hand over the next request at once
  ServeNextEvent(now);
}

void CameraFollowController::BeginReturn(float now) {
  _fromLookAt = _lookAtPoint;
  _fromScreenPosition = _screenPosition;
  _phase = Phase::Return;
  _phaseStart = now;
}

void CameraFollowController::StepReturn(float now) {
  const float t = Progress(now, _navigationTravelTime);
  if (t < 1.0f) {
    const float s = Smooth(t);
    // The end point is the player's present target, so the camera lands on a moving player without
    // a jump.
    _lookAtPoint = glm::mix(_fromLookAt, PlayerTarget(), s);
    _screenPosition = glm::mix(_fromScreenPosition, DEFAULT_SCREEN_POSITION, s);
    return;
  }
  // A request that came during the return is served only now, once the return time is over.
  if (_currentEvent != nullptr) {
    ServeNextEvent(now);  // handed over on the way back: the camera stays away
    return;
  }
  _phase = Phase::Idle;
  _lookAtPoint = PlayerTarget();
  _screenPosition = DEFAULT_SCREEN_POSITION;
  // Pairs with the true set in OnNavigateTo; navigation stays marked as running through the whole
  // sequence and the return.
  if (_navigationSystem != nullptr) _navigationSystem->SetNavigationImplRunning(false);
}

float CameraFollowController::Progress(float now, float duration) const {
  // A zero or negative duration counts as finished, which also avoids dividing by zero.
  if (!(duration > 0.0f)) return 1.0f;
  return std::clamp((now - _phaseStart) / duration, 0.0f, 1.0f);
}

void CameraFollowController::PlaceCamera() {
  Camera* camera = FindCamera();
  if (camera == nullptr) return;
  const Ray ray = camera->ViewportPointToRay(_screenPosition);
  if (!(ray.direction.y < -MIN_DOWNWARD_RAY)) {
    // Tilted up or level, the camera can't see the ground at that point from any height.
    if (!_loggedBadRay) {
      Debug::LogWarningF(
          "CameraFollowController: the view ray through screen point ({0}, {1}) does not point down; "
          "the camera stays where it is",
          _screenPosition.x, _screenPosition.y);
      _loggedBadRay = true;
    }
    return;
  }
  // The ray need not start at the camera itself, so this gap is added back to line up the ray, not
  // the camera, with the look-at point.
  const glm::vec3 originToCamera = camera->position() - ray.origin;
  // Chosen so that the camera's height always ends up at _offset.y. With height 12, a look-at
  // point at y 0, no gap and direction (0, -0.8, 0.6), k is 12 and the factor -15, which puts the
  // camera at (0, 12, -9) from the point.
  const float k = _offset.y - _lookAtPoint.y - originToCamera.y;
  Transform& cameraTransform = _camera->transform();
  PlacedTransform(cameraTransform)
      .setPosition(_lookAtPoint + originToCamera + ray.direction * (k / ray.direction.y));
}

// Picks what to move: the pivot when the camera hangs below it, otherwise the camera itself.
Transform& CameraFollowController::PlacedTransform(Transform& camera) {
  Transform* pivot = _cameraPivot.Get();
  if (pivot == nullptr) return camera;
  if (camera.IsChildOf(*pivot)) return *pivot;
  // Moving a pivot the camera is not under would leave the view behind for good.
  if (!_loggedStrayPivot) {
    Debug::LogErrorF(
        "CameraFollowController: camera pivot '{0}' does not hold the camera '{1}'; the camera is placed "
        "itself",
        pivot->gameObject().name(), camera.gameObject().name());
    _loggedStrayPivot = true;
  }
  return camera;
}

void CameraFollowController::CheckCameraEntry() {
  // Requests that ignore camera entry, or have lost their target, need no projection.
  if (_routineEvent == nullptr || !_routineEvent->CaresAboutCameraEntry() || !_routineEvent->HasTarget()) {
    return;
  }
  Camera* camera = FindCamera();
  if (camera == nullptr) return;
  const glm::vec3 viewport = camera->WorldToViewportPoint(_routineEvent->GetTransform()->position());
  // A point behind the camera can still project into the rectangle, so its depth must be positive
  // too.
  if (viewport.z > 0.0f && DEFAULT_FOCUS_RECT.Contains(glm::vec2(viewport)))
    _routineEvent->HandleCameraEntry();
}

}  // namespace burrow
