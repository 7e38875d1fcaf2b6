/*
 * Turns timed callbacks into scheduler waits and reads the engine clock once per frame. Each
 * running wait has its handle stored under its callback; when the wait ends, the entry is removed
 * and the callback goes to the fire handler. A separate one-second wait, begun in Awake, renews
 * itself to drive the tick handler, and OnDestroy cancels both kinds.
 */
#include "game/time/time_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"

namespace burrow {

Scheduler* TimeController::GetScheduler() const {
  Engine* engine = Engine::Current();
  return engine != nullptr ? &Scheduler::Get(*engine) : nullptr;
}

float TimeController::GetTime() {
  const Engine* engine = Engine::Current();
  // Without an engine the last time read stands; before any read, the initial -1 is given as 0.
  if (engine == nullptr) return _currentTime < 0.0f ? 0.0f : _currentTime;
  const int64_t frame = engine->time().frameCount();
  if (frame != _currentTick) {
    _currentTick = frame;
    _currentTime = static_cast<float>(engine->time().time());
  }
  return _currentTime;
}

void TimeController::RegisterCallback(TimeCallback& callback) {
  Scheduler* scheduler = GetScheduler();
  if (scheduler == nullptr) {
    Debug::LogError("TimeController: no engine is running; the callback can't wait");
    return;
  }
  // A wait of zero or less ends at the next frame (the scheduler never ends a wait in its own frame).
  const float wait = callback.CallbackTime() - GetTime();
  // For a callback due at 15 when the time is 12, the wait is 3 seconds.
  TimeCallback* key = &callback;
  _callbackDict[key] = scheduler->WaitForSeconds(wait, [this, key] {
    auto it = _callbackDict.find(key);
    if (it == _callbackDict.end()) return;
    // Erased before the handler runs, so a handler that registers the same callback again stores a
    // new entry that is not removed here.
    _callbackDict.erase(it);
    if (key->HasFired()) return;
    if (_fireTimeCallback) _fireTimeCallback(*key);
  });
}

void TimeController::CancelCallback(TimeCallback& callback) {
  auto it = _callbackDict.find(&callback);
  if (it == _callbackDict.end()) return;
  // The entry goes even when no engine is left to cancel the wait.
  if (Scheduler* scheduler = GetScheduler()) scheduler->Cancel(it->second);
  _callbackDict.erase(it);
}

void TimeController::Awake() {
  WaitForNextSecond();
}

void TimeController::WaitForNextSecond() {
  // A controller found disabled when a wait would start stops ticking for good.
  if (!isActiveAndEnabled()) return;
  Scheduler* scheduler = GetScheduler();
  if (scheduler == nullptr) return;
  _secondTick = scheduler->WaitForSeconds(1.0f, [this] {
    _secondTick = {};
    if (_secondTickCallback) _secondTickCallback();
    WaitForNextSecond();
  });
}

void TimeController::OnDestroy() {
  Scheduler* scheduler = GetScheduler();
  if (scheduler == nullptr) return;
  scheduler->Cancel(_secondTick);
  for (auto& [callback, handle] : _callbackDict) scheduler->Cancel(handle);
  _callbackDict.clear();
}

}  // namespace burrow
