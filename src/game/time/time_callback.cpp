/*
 * Gives each callback a fresh GUID id and tracks whether it has fired; rescheduling keeps the id
 * and clears that mark.
 */
#include "game/time/time_callback.hpp"

#include "engine/random/guid.hpp"

namespace burrow {

TimeCallback::TimeCallback(float callbackTime, Action callback)
    : _callbackTime(callbackTime), _id(Guid::NewGuidText()), _callback(std::move(callback)) {}

void TimeCallback::Fire(float currentTime) {
  // An empty callback is skipped, yet still counts as fired.
  if (_callback) _callback(currentTime);
  _hasFired = true;
}

void TimeCallback::Reschedule(float callbackTime) {
  _callbackTime = callbackTime;
  _hasFired = false;
}

}  // namespace burrow
