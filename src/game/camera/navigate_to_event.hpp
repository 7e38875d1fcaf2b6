#pragma once
// One request to show something with the camera: what to look at, where on the screen it should sit,
// for how long, and what to do when it comes into view and when the camera is done with it.
//
// The request is shared by whoever asked for it (to add a camera-entry action or to release it), the
// navigation queue and the camera; whichever lets go last frees it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class NavigateToEvent final {
 public:
  using Action = std::function<void()>;
  using CompletedAction = std::function<void(NavigateToEvent&)>;

  // The centre of the screen, in normalised screen coordinates (0..1 from the bottom-left corner).
  static constexpr glm::vec2 DEFAULT_SCREEN_POSITION{0.5f, 0.5f};

  // focusTime: seconds counted from the start of the camera's travel to the target; 0 or less keeps
  // the target in view until Release(). onCompleted: called with this request when the camera is
  // done with it.
  NavigateToEvent(Transform& target, glm::vec2 screenPosition, float focusTime, int32_t priority,
                  CompletedAction onCompleted);
  NavigateToEvent(const NavigateToEvent&) = delete;
  NavigateToEvent& operator=(const NavigateToEvent&) = delete;

  // The target; tests false once its object was destroyed.
  const Ref<Transform>& GetTransform() const { return _transform; }
  bool HasTarget() const { return static_cast<bool>(_transform); }
  glm::vec2 ScreenPosition() const { return _screenPosition; }
  int32_t Priority() const { return _priority; }
  float FocusTime() const { return _focusTime; }
  bool IsFirstEventInSequence() const { return _isFirstEventInSequence; }
  NavigateToEvent& SetFirstInSequence(bool first);

  // Adds an action to run once, when the target first comes into the centre of the screen (or, at
  // the latest, when the request is cleaned up). Actions run in the order added.
  void AddOnCameraEntry(Action action);
  // Not yet seen on camera, and somebody waits for it.
  bool CaresAboutCameraEntry() const;
  // The first call runs the camera-entry actions; every call marks the target seen.
  void HandleCameraEntry();
  bool IsOnCamera() const { return _isOnCamera; }

  // Game time (seconds) at which the camera set off towards the target.
  void SetFocusStartTime(float time) { _focusStartTime = time; }
  // With a positive focus time, the request completes once `now` is past focus start + focus time;
  // a release completes it at any time.
  bool IsComplete(float now);
  // Whether it was released or already found complete (reads no clock).
  bool IsReleased() const { return _isComplete; }
  void Release() { _isComplete = true; }

  // Runs the camera-entry actions that have not run, so they run once even when the target never came
  // into view; safe to call again.
  void Clean();
  // The camera is done with the request: runs the completion action, once.
  void NotifyCompleted();

 private:
  void RunCameraEntryActions();

  Ref<Transform> _transform;
  glm::vec2 _screenPosition;
  float _focusTime;
  int32_t _priority;
  CompletedAction _onCompleted;
  std::vector<Action> _onCameraEntry;
  float _focusStartTime = 0.0f;
  bool _isFirstEventInSequence = false;
  bool _isComplete = false;
  bool _isOnCamera = false;
};

using NavigateToEventPtr = std::shared_ptr<NavigateToEvent>;

}  // namespace burrow
