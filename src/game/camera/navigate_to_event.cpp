#include "game/camera/navigate_to_event.hpp"

#include <utility>

namespace burrow {

NavigateToEvent::NavigateToEvent(Transform& target, glm::vec2 screenPosition, float focusTime,
                                 int32_t priority, CompletedAction onCompleted)
    : _transform(&target),
      _screenPosition(screenPosition),
      _focusTime(focusTime),
      _priority(priority),
      _onCompleted(std::move(onCompleted)) {}

NavigateToEvent& NavigateToEvent::SetFirstInSequence(bool first) {
  _isFirstEventInSequence = first;
  return *this;
}

void NavigateToEvent::AddOnCameraEntry(Action action) {
  if (action) _onCameraEntry.push_back(std::move(action));
}

bool NavigateToEvent::CaresAboutCameraEntry() const {
  return !_isOnCamera && !_onCameraEntry.empty();
}

void NavigateToEvent::HandleCameraEntry() {
  if (!_isOnCamera) RunCameraEntryActions();
  _isOnCamera = true;
}

bool NavigateToEvent::IsComplete(float now) {
  if (_focusTime > 0.0f && now > _focusStartTime + _focusTime) _isComplete = true;
  return _isComplete;
}

void NavigateToEvent::Clean() {
  RunCameraEntryActions();
}

void NavigateToEvent::NotifyCompleted() {
  // Taken out first: the handler starts the next request, and a request completes only once.
  CompletedAction onCompleted = std::move(_onCompleted);
  _onCompleted = nullptr;
  if (onCompleted) onCompleted(*this);
}

void NavigateToEvent::RunCameraEntryActions() {
  // Taken out first: an action may add another (it runs at the next entry or clean-up, not now).
  std::vector<Action> actions = std::move(_onCameraEntry);
  _onCameraEntry.clear();
  for (const Action& action : actions) action();
}

}  // namespace burrow
