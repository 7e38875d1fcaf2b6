/*
 * Queues requests to show something and hands them to the camera one at a time, by priority. The
 * overloads lead to the four-argument NavigateTo, which gives each request a completion action
 * that comes back to OnEventCompleted. A late frame starts the first request of a run; a
 * completion then starts the next one directly, without waiting for a frame. Entry actions and
 * listeners may call back into this system, so requests leave the queue and _currentEvent before
 * their actions run.
 */
#include "game/camera/navigation_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/camera_target_provider.hpp"
#include "game/camera/navigation_helper.hpp"

namespace burrow {
namespace {

// Not above zero, so NavigateToEvent::IsComplete skips its clock test and only Release() can end
// the request.
constexpr float MANUAL_RELEASE = -1.0f;

// Released first, so an entry action that asks already finds the request complete. Actions that
// ran before are gone from its list and do not run twice.
void ReleaseAndClean(const NavigateToEventPtr& navigateToEvent) {
  navigateToEvent->Release();
  navigateToEvent->Clean();
}

}  // namespace

// The provider's target replaces the object's own transform both for the camera and for the pop.
// The result is null when no camera listens.
NavigateToEventPtr NavigationSystem::NavigateTo(GameObject& target) {
  auto* provider = target.GetComponent<CameraTargetProvider>();
  if (provider == nullptr) return NavigateTo(target.transform(), NavigationPriority::Default);
  Transform& cameraTarget = provider->CameraTarget();
  NavigateToEventPtr navigateToEvent = NavigateTo(cameraTarget, NavigationPriority::Default);
  // Only with a camera to grow it back: shrunk without one, the target would stay invisible.
  if (navigateToEvent != nullptr && provider->PopWhenOnScreen()) {
    NavigationHelper::PopWhenOnScreen(*navigateToEvent, cameraTarget);
  }
  return navigateToEvent;
}

NavigateToEventPtr NavigationSystem::NavigateTo(Transform& target, NavigationPriority priority) {
  return NavigateTo(target, NavigateToEvent::DEFAULT_SCREEN_POSITION, _defaultNavigationTime, priority);
}

NavigateToEventPtr NavigationSystem::NavigateTo(Transform& target, float navigationTime) {
  return NavigateTo(target, NavigateToEvent::DEFAULT_SCREEN_POSITION, navigationTime,
                    NavigationPriority::Default);
}

// Nothing starts here, even with an empty queue: the request waits at least until the next
// OnLateUpdate or completion. Callers must be ready for null.
NavigateToEventPtr NavigationSystem::NavigateTo(Transform& target, glm::vec2 screenPosition,
                                                float navigationTime, NavigationPriority priority) {
  if (_onNavigateTo.Count() == 0) return nullptr;  // no camera in the scene
  NavigateToEventPtr navigateToEvent = MakeEvent(target, screenPosition, navigationTime, priority);
  _queue.Enqueue(navigateToEvent, navigateToEvent->Priority());
  return navigateToEvent;
}

NavigateToEventPtr NavigationSystem::NavigateWithManualRelease(Transform& target,
                                                               NavigationPriority priority) {
  return NavigateTo(target, NavigateToEvent::DEFAULT_SCREEN_POSITION, MANUAL_RELEASE, priority);
}

NavigateToEventPtr NavigationSystem::NavigateWithManualRelease(Transform& target, glm::vec2 screenPosition,
                                                               NavigationPriority priority) {
  return NavigateTo(target, screenPosition, MANUAL_RELEASE, priority);
}

// Must pick the transform the same way as NavigateTo(GameObject&), or an object with a provider
// would never match its own request.
bool NavigationSystem::IsNavigationTarget(GameObject& target) const {
  auto* provider = target.GetComponent<CameraTargetProvider>();
  const Ref<Transform> lookedAt(provider != nullptr ? &provider->CameraTarget() : &target.transform());
  if (_currentEvent != nullptr && _currentEvent->GetTransform() == lookedAt) return true;
  return std::any_of(_queue.begin(), _queue.end(),
                     [&](const NavigateToEventPtr& waiting) { return waiting->GetTransform() == lookedAt; });
}

// The running request goes to the front, so its actions run before those of the waiting ones. With
// _currentEvent empty, a later completion of it returns early in OnEventCompleted and cannot start
// anything.
void NavigationSystem::ReleaseAllNavigation() {
  std::vector<NavigateToEventPtr> released = TakeQueue();
  if (_currentEvent != nullptr) released.insert(released.begin(), std::move(_currentEvent));
  _currentEvent.reset();
  for (const NavigateToEventPtr& navigateToEvent : released) navigateToEvent->Release();
  ResetQueueService();
  // Cleaned here, not by the camera: the camera's completion of the running one no longer reaches the
  // queue, and waiting ones never reach the camera. Last, so an action may queue a new request.
  for (const NavigateToEventPtr& navigateToEvent : released) navigateToEvent->Clean();
}

// Kept apart from _isNavigating because the camera still travels back after the last request:
// listeners hear true until both flags are false.
void NavigationSystem::SetNavigationImplRunning(bool running) {
  _isCameraRunning = running;
  _onNavigationChanged.Notify(_isNavigating || _isCameraRunning);
}

// Requests without a target go first, so the one dequeued here still has something to show.
void NavigationSystem::OnLateUpdate(float, float) {
  CompleteEventsWithoutTarget();
  if (!_isNavigating && HasNavigationQueue()) StartEvent(_queue.Dequeue(), true);
}

void NavigationSystem::OnClean() {
  _currentEvent.reset();
  ResetQueueService();
}

// The handler holds this system but not the request, so a request does not keep itself alive.
NavigateToEventPtr NavigationSystem::MakeEvent(Transform& target, glm::vec2 screenPosition,
                                               float navigationTime, NavigationPriority priority) {
  return std::make_shared<NavigateToEvent>(
      target, screenPosition, navigationTime, static_cast<int32_t>(priority),
      [this](NavigateToEvent& completed) { OnEventCompleted(completed); });
}

// Expects a request already taken out of the queue.
void NavigationSystem::StartEvent(NavigateToEventPtr navigateToEvent, bool firstInSequence) {
  if (_onNavigateTo.Count() == 0) {
    // The camera went away after these were queued: nothing will ever show them.
    Debug::LogWarning("NavigationSystem: no camera to show the queued navigations; they are dropped");
    std::vector<NavigateToEventPtr> dropped = TakeQueue();
    // Back in front of the others, so the actions run in the order the requests would have been
    // shown.
    dropped.insert(dropped.begin(), std::move(navigateToEvent));
    _currentEvent.reset();
    _isNavigating = false;
    _onNavigationChanged.Notify(_isCameraRunning);
    for (const NavigateToEventPtr& each : dropped) ReleaseAndClean(each);
    return;
  }
  navigateToEvent->SetFirstInSequence(firstInSequence);
  // Set before the camera is told: OnEventCompleted ignores a request that is not _currentEvent,
  // so one completed during the notification would otherwise be lost.
  _currentEvent = navigateToEvent;
  _isNavigating = true;
  _onNavigationChanged.Notify(true);
  _onNavigateTo.Notify(navigateToEvent);
}

void NavigationSystem::OnEventCompleted(const NavigateToEvent& completed) {
  // A request forgotten by ReleaseAllNavigation: it was cleaned then, and the queue has moved on.
  if (_currentEvent.get() != &completed) return;
  // Keeps the request alive through its own clean-up, and leaves _currentEvent empty so that
  // ReleaseAllNavigation called from an action does not take it again.
  NavigateToEventPtr done = std::move(_currentEvent);
  _currentEvent.reset();
  done->Clean();
  // Stays true while others wait, so listeners get no false between two requests. With A running
  // and B queued, A's completion notifies true and then starts B with firstInSequence false.
  _isNavigating = HasNavigationQueue();
  _onNavigationChanged.Notify(HasNavigationQueue() || _isCameraRunning);
  // Asked again: the actions and listeners above may have queued or released requests.
  if (HasNavigationQueue() && _currentEvent == nullptr) {
    StartEvent(_queue.Dequeue(), false);
  } else if (_currentEvent == nullptr) {
    _isNavigating = false;
  }
}

// Rebuilds the queue only when some target is gone. For example A (priority 1), B (0, target gone)
// and C (0) become A and C, and B is released and cleaned.
void NavigationSystem::CompleteEventsWithoutTarget() {
  const bool anyGone = std::any_of(_queue.begin(), _queue.end(),
                                   [](const NavigateToEventPtr& waiting) { return !waiting->HasTarget(); });
  if (!anyGone) return;
  std::vector<NavigateToEventPtr> gone;
  for (NavigateToEventPtr& waiting : TakeQueue()) {
    // Head first, so equal priorities keep their order of arrival.
    if (waiting->HasTarget()) {
      // Read before the move: within one call the pointer could be emptied before Priority() is
      // asked.
      const int32_t priority = waiting->Priority();
      _queue.Enqueue(std::move(waiting), priority);
    } else {
      gone.push_back(std::move(waiting));
    }
  }
  // After the queue is whole again, so an action may add a request without disturbing the loop.
  for (const NavigateToEventPtr& each : gone) ReleaseAndClean(each);
}

std::vector<NavigateToEventPtr> NavigationSystem::TakeQueue() {
  std::vector<NavigateToEventPtr> taken;
  taken.reserve(static_cast<size_t>(_queue.Count()));
  while (_queue.Count() > 0) taken.push_back(_queue.Dequeue());
  return taken;
}

// The camera may still be travelling, so listeners are told its state rather than a plain false.
void NavigationSystem::ResetQueueService() {
  _isNavigating = false;
  _onNavigationChanged.Notify(_isCameraRunning);
  _queue.Clear();
}

}  // namespace burrow
