#pragma once
// One scheduled call at an absolute game time, known by a GUID text id.

#include <functional>
#include <string>

namespace burrow {

class TimeCallback {
 public:
  using Action = std::function<void(float currentTime)>;

  TimeCallback(float callbackTime, Action callback);

  float CallbackTime() const { return _callbackTime; }
  bool HasFired() const { return _hasFired; }
  const std::string& Id() const { return _id; }

  // Calls the callback with the current game time, then marks it fired.
  void Fire(float currentTime);
  // Due again at a new time, not fired.
  void Reschedule(float callbackTime);

 private:
  float _callbackTime;
  bool _hasFired = false;
  std::string _id;
  Action _callback;
};

}  // namespace burrow
