#pragma once
// The queue of things the camera is asked to show (a gate just unlocked, a quest giver, a hero drop).
// Requests wait by priority and are handed to the camera one at a time, every late frame; while one
// runs, the hero's movement is locked, enemies leave the hero alone and windows are hidden (those
// parts follow OnNavigationChanged or ask IsNavigating).
//
// A request made while no camera listens to OnNavigateTo is ignored and returns no event. A request
// whose target is destroyed completes at once. Main thread only.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "game/camera/navigate_to_event.hpp"
#include "game/camera/navigation_priority.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/i_late_update_system.hpp"
#include "game/mvvm/signal.hpp"
#include "game/time/linked_list_priority_queue.hpp"

namespace burrow {

class GameObject;

class NavigationSystem final : public BaseSystem, public ILateUpdateSystem {
 public:
  // Seconds a request stays in view, counted from the camera's departure, until the camera sets its
  // own (travel time + focus time) when it starts.
  static constexpr float INITIAL_NAVIGATION_TIME = 3.0f;

  // Whether navigation is active (a request running or the camera still travelling), on every change
  // of the queue service; it may repeat the last value.
  ISignal<bool>& OnNavigationChanged() { return _onNavigationChanged; }
  // A request handed to the camera. The camera observes it; nobody else should.
  ISignal<NavigateToEventPtr>& OnNavigateTo() { return _onNavigateTo; }

  bool IsNavigating() const { return _isNavigating || _isCameraRunning; }
  bool HasNavigationQueue() const { return _queue.Count() > 0; }
  float DefaultNavigationTime() const { return _defaultNavigationTime; }
  void SetDefaultNavigationTime(float seconds) { _defaultNavigationTime = seconds; }

  // Shows the object (its CameraTargetProvider's target when it has one, popping it in when asked)
  // with the default priority and time.
  NavigateToEventPtr NavigateTo(GameObject& target);
  NavigateToEventPtr NavigateTo(Transform& target, NavigationPriority priority = NavigationPriority::Default);
  // navigationTime: seconds from the camera's departure; 0 or less keeps it until released.
  NavigateToEventPtr NavigateTo(Transform& target, float navigationTime);
  // Queues a request (started at a later late frame); null when no camera listens.
  NavigateToEventPtr NavigateTo(Transform& target, glm::vec2 screenPosition, float navigationTime,
                                NavigationPriority priority);
  // Requests that stay in view until released (Release() on the event, or ReleaseAllNavigation()).
  NavigateToEventPtr NavigateWithManualRelease(Transform& target, NavigationPriority priority);
  NavigateToEventPtr NavigateWithManualRelease(Transform& target, glm::vec2 screenPosition,
                                               NavigationPriority priority);

  // Whether the running request or a waiting one looks at the object (at its camera target).
  bool IsNavigationTarget(GameObject& target) const;
  // Ends every request: each is released and its camera-entry actions run; the queue is emptied and
  // the running one forgotten (the camera finishes it and comes back).
  void ReleaseAllNavigation();
  // The camera reports its travels (to targets and back to the player).
  void SetNavigationImplRunning(bool running);

  // Completes waiting requests whose targets are gone, then hands the next one to the camera when
  // none runs.
  void OnLateUpdate(float time, float deltaTime) override;

  // The running request (null when none).
  const NavigateToEventPtr& CurrentEvent() const { return _currentEvent; }

 protected:
  void OnClean() override;

 private:
  NavigateToEventPtr MakeEvent(Transform& target, glm::vec2 screenPosition, float navigationTime,
                               NavigationPriority priority);
  void StartEvent(NavigateToEventPtr navigateToEvent, bool firstInSequence);
  void OnEventCompleted(const NavigateToEvent& completed);
  void CompleteEventsWithoutTarget();
  // Empties the queue into a list, head first.
  std::vector<NavigateToEventPtr> TakeQueue();
  void ResetQueueService();

  Signal<bool> _onNavigationChanged;
  Signal<NavigateToEventPtr> _onNavigateTo;
  bool _isNavigating = false;
  bool _isCameraRunning = false;
  LinkedListPriorityQueue<NavigateToEventPtr> _queue;
  NavigateToEventPtr _currentEvent;
  float _defaultNavigationTime = INITIAL_NAVIGATION_TIME;
};

}  // namespace burrow
