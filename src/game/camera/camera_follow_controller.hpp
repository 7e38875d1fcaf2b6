#pragma once
// The camera rig: keeps the player's look-ahead point at the centre of the screen and, when the
// navigation system hands it a request, travels to the target, holds it in view (telling the request
// when the target reaches the middle of the screen), then travels back to the player once nothing is
// left to show.
//
// The camera keeps its rotation and its height (the offset's y above the world's origin plane); only
// its position moves, every late frame. With a camera pivot set, the pivot is what moves: the camera
// sits below it (at its position when at rest), so whatever sits in between -- the shake of a blow --
// still shows on top of the placement instead of being overwritten by it. The player manager hands itself
// over with SetPlayer when it starts and sets the field of view for each mode with SetTargetFoV.

#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/camera/i_camera_follow_target.hpp"
#include "game/camera/navigate_to_event.hpp"
#include "game/camera/viewport_rect.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class NavigationSystem;

class CameraFollowController final : public BaseGameEntityController {
 public:
  static constexpr glm::vec2 DEFAULT_SCREEN_POSITION = NavigateToEvent::DEFAULT_SCREEN_POSITION;
  // The middle of the screen, where a navigation target counts as seen.
  static constexpr ViewportRect DEFAULT_FOCUS_RECT{0.33f, 0.33f, 0.34f, 0.34f};
  static constexpr float FOV_TWEEN_DURATION = 1.0f;

  // Scene data, in declaration order. Without a camera set, the first one on this object or below.
  Ref<SceneCamera> _camera;
  // Placed where the camera belongs at rest; the camera must be on it or below it, else (reported
  // once) the camera itself is placed. Without one, the camera itself.
  Ref<Transform> _cameraPivot;
  glm::vec3 _offset{0.0f, 12.0f, 0.0f};
  float _navigationTravelTime = 1.5f;
  float _navigationFocusTime = 1.5f;
  float _navigationDelayTime = 0.5f;

  void Inject(Injector& in) override;

  // The player manager hands itself over; it is held weakly (a destroyed player leaves the camera on
  // the point where the rig started). Player is a scene component that gives the look-at point.
  template <typename Player>
  void SetPlayer(Player& player) {
    static_assert(std::is_base_of_v<Component, Player> && std::is_base_of_v<ICameraFollowTarget, Player>,
                  "the player is a scene component that gives the camera its target");
    _playerComponent = Ref<Component>(&player);
    _player = &player;
  }
  // Tweens the camera's field of view to `fov` degrees over 1 s (ease in-out cubic); a new call
  // replaces a running one.
  void SetTargetFoV(float fov);

  // Where the camera looks now, and where on the screen that point sits.
  const glm::vec3& LookAtPoint() const { return _lookAtPoint; }
  glm::vec2 ScreenPosition() const { return _screenPosition; }

 protected:
  void OnStart() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroyImplementation() override;

 private:
  enum class Phase { Idle, Delay, Travel, Focus, Return };

  void OnNavigateTo(const NavigateToEventPtr& navigateToEvent);
  glm::vec3 PlayerTarget() const;
  Camera* FindCamera();

  // The navigation routine, one step per late frame.
  void StepRoutine(float now);
  void ServeNextEvent(float now);
  void BeginTravel(float now);
  void StepTravel(float now);
  void StepFocus(float now);
  void BeginReturn(float now);
  void StepReturn(float now);
  float Progress(float now, float duration) const;

  void PlaceCamera();
  Transform& PlacedTransform(Transform& camera);
  void CheckCameraEntry();

  NavigationSystem* _navigationSystem = nullptr;
  Ref<Component> _playerComponent;
  ICameraFollowTarget* _player = nullptr;
  glm::vec3 _restPoint{0.0f};
  glm::vec3 _lookAtPoint{0.0f};
  glm::vec2 _screenPosition = DEFAULT_SCREEN_POSITION;
  // The latest request handed over; the routine takes it when it is ready for the next one.
  NavigateToEventPtr _currentEvent;
  // The request the routine is serving.
  NavigateToEventPtr _routineEvent;
  Phase _phase = Phase::Idle;
  float _phaseStart = 0.0f;
  glm::vec3 _fromLookAt{0.0f};
  glm::vec2 _fromScreenPosition = DEFAULT_SCREEN_POSITION;
  Tween _fovTween;
  bool _loggedMissingCamera = false;
  bool _loggedBadRay = false;
  bool _loggedStrayPivot = false;
};

}  // namespace burrow
