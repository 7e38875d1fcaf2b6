/*
 * Owns the timed callbacks in a map by id and leaves the waiting to the controller. Registering
 * stores a callback before the controller gets a reference to it; when the wait ends, the fire
 * handler leads to OnCallbackDue, which takes the callback out of the map and fires it.
 */
#include "game/time/time_system.hpp"

namespace burrow {

TimeSystem::TimeSystem(ITimeController& timeController) : _timeController(&timeController) {
  // Chained rather than replaced: a handler already on the controller still gets each callback
  // first.
  ITimeController::FireHandler previous = timeController.GetFireTimeCallback();
  timeController.SetFireTimeCallback([previous, this](TimeCallback& callback) {
    if (previous) previous(callback);
    OnCallbackDue(callback);
  });
  Model();
}

ITimeModel& TimeSystem::Model() {
  if (_model == nullptr) {
    // Created on first use; the constructor asks for it at once, so the model follows the second
    // tick from the start.
    _model = &Register(std::make_unique<TimeModel>());
    _model->SetController(*_timeController);
  }
  return *_model;
}

std::string TimeSystem::RegisterCallback(float callbackTime, TimeCallback::Action callback) {
  auto timed = std::make_unique<TimeCallback>(callbackTime, std::move(callback));
  TimeCallback& kept = *timed;
  std::string id = kept.Id();
  _timedCallbacks.emplace(id, std::move(timed));
  _timeController->RegisterCallback(kept);
  return id;
}

void TimeSystem::RescheduleCallback(const std::string& id, float callbackTime) {
  if (id.empty()) return;
  auto it = _timedCallbacks.find(id);
  if (it == _timedCallbacks.end()) return;
  TimeCallback& callback = *it->second;
  // The old wait must end before the new one is registered, as the controller keeps one handle per
  // callback.
  _timeController->CancelCallback(callback);
  callback.Reschedule(callbackTime);
  _timeController->RegisterCallback(callback);
}

void TimeSystem::CancelCallback(const std::string& id, bool fireEarly) {
  if (id.empty()) return;
  auto node = _timedCallbacks.extract(id);
  if (node.empty()) return;
  // Out of the table first: the callback may schedule or cancel others while it runs.
  TimeCallback& callback = *node.mapped();
  if (fireEarly) callback.Fire(GetTime());
  // The extracted node still owns the callback here, so the reference stays valid until this
  // function returns.
  _timeController->CancelCallback(callback);
}

void TimeSystem::OnCallbackDue(TimeCallback& callback) {
  auto node = _timedCallbacks.extract(callback.Id());
  if (node.empty()) return;  // not ours (another handler's), or already forgotten
  node.mapped()->Fire(GetTime());
}

void TimeSystem::OnClean() {
  // The controller holds raw pointers to these callbacks, so their waits are cancelled before the
  // map frees them.
  for (auto& [id, callback] : _timedCallbacks) _timeController->CancelCallback(*callback);
  _timedCallbacks.clear();
  BaseGameSystem::OnClean();
}

}  // namespace burrow
