/*
 * Keeps delayed callbacks in reusable slots, while two lists of index and generation pairs hold
 * the order in which they were asked for. The wait functions all go through Add, which fills a
 * slot; the after-update and end-of-frame hooks then hand their list to RunDue, which frees each
 * due slot and calls its callback. Cancelling only frees the slot: the list entry left behind no
 * longer matches the slot's generation and is dropped by the next pass.
 */
#include "engine/scheduler/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/engine.hpp"

namespace burrow {

Scheduler::Scheduler(Engine& engine) : _engine(engine) {}

Scheduler::~Scheduler() = default;

Scheduler& Scheduler::Get(Engine& engine) {
  if (auto* existing = engine.GetService<Scheduler>()) return *existing;
  return engine.AddService<Scheduler>(engine);
}

namespace {
// A NaN or negative wait ends on the next frame; +inf never ends.
double SanitizedSeconds(float seconds) {
  return seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}
}  // namespace

ScheduleHandle Scheduler::WaitForSeconds(float seconds, Callback callback) {
  // The due time is absolute on its clock: 2.5 seconds asked for at game time 12.0 is due at 14.5.
  return Add(Clock::Game, _engine.time().time() + SanitizedSeconds(seconds), std::move(callback));
}

ScheduleHandle Scheduler::WaitForSecondsRealtime(float seconds, Callback callback) {
  return Add(Clock::Unscaled, _engine.time().unscaledTime() + SanitizedSeconds(seconds), std::move(callback));
}

ScheduleHandle Scheduler::NextFrame(Callback callback) {
  return Add(Clock::Frame, 0.0, std::move(callback));
}

ScheduleHandle Scheduler::EndOfFrame(Callback callback) {
  return Add(Clock::EndOfFrame, 0.0, std::move(callback));
}

ScheduleHandle Scheduler::Add(Clock clock, double due, Callback callback) {
  if (!callback) return {};
  uint32_t index;
  if (!_free.empty()) {
    // The most recently freed slot is reused first, so the slot array grows only when no slot is
    // free.
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& slot = _slots[index];
  slot.used = true;
  slot.clock = clock;
  slot.due = due;
  slot.frame = _engine.time().frameCount();
  slot.callback = std::move(callback);
  (clock == Clock::EndOfFrame ? _endOfFrame : _waits).push_back(Entry{index, slot.generation});
  ++_pending;
  return ScheduleHandle{index, slot.generation};
}

void Scheduler::Release(uint32_t index) {
  Slot& slot = _slots[index];
  slot.used = false;
  slot.callback = nullptr;
  // The bump makes old handles and list entries stale before the slot is reused. After the maximum
  // it wraps to 1, since 0 means no handle.
  slot.generation = slot.generation == std::numeric_limits<uint32_t>::max() ? 1 : slot.generation + 1;
  _free.push_back(index);
  --_pending;
}

bool Scheduler::IsPending(ScheduleHandle handle) const {
  if (handle.IsNone() || handle.index >= _slots.size()) return false;
  const Slot& slot = _slots[handle.index];
  return slot.used && slot.generation == handle.generation;
}

bool Scheduler::Cancel(ScheduleHandle handle) {
  if (!IsPending(handle)) return false;
  Release(handle.index);
  return true;
}

template <typename IsDue>
void Scheduler::RunDue(std::vector<Entry>& list, IsDue isDue) {
  // Fixing the count leaves entries appended by callbacks for the next pass.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because a callback that schedules can reallocate the list.
    const Entry entry = list[i];
    Slot& slot = _slots[entry.index];
    if (!slot.used || slot.generation != entry.generation || !isDue(slot)) continue;
    // The slot is freed before the call, so the callback may schedule (and grow the slots) or
    // cancel its own, now stale, handle.
    Callback callback = std::move(slot.callback);
    // From here `slot` must not be used: the callback may grow `_slots` and leave the reference
    // dangling.
    Release(entry.index);
    callback();
  }
  std::erase_if(list, [this](const Entry& e) {
    const Slot& slot = _slots[e.index];
    return !slot.used || slot.generation != e.generation;
  });
}

void Scheduler::OnAfterUpdate(Engine& engine) {
  const Time& time = engine.time();
  const int64_t frame = time.frameCount();
  const double gameTime = time.time();
  const double unscaledTime = time.unscaledTime();
  RunDue(_waits, [&](const Slot& slot) {
    // A call asked for in frame 10 is refused in frame 10's pass and first considered in frame 11.
    if (slot.frame >= frame) return false;
    switch (slot.clock) {
      case Clock::Game:
        return gameTime >= slot.due;
      case Clock::Unscaled:
        return unscaledTime >= slot.due;
      default:
        return true;
    }
  });
}

void Scheduler::OnEndOfFrame(Engine&) {
  RunDue(_endOfFrame, [](const Slot&) { return true; });
}

void Scheduler::OnQuit(Engine&) {
  for (const auto* list : {&_waits, &_endOfFrame}) {
    for (const Entry& e : *list) {
      // Entries of cancelled calls are skipped, so no slot is freed or counted down twice.
      if (_slots[e.index].used && _slots[e.index].generation == e.generation) Release(e.index);
    }
  }
  _waits.clear();
  _endOfFrame.clear();
}

}  // namespace burrow
