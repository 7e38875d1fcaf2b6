#pragma once
// Calls game code back later: after some seconds of game time (frozen while the time scale is 0) or of
// unscaled time, on the next frame, or at the end of this frame. Timers of the game (respawns, second
// ticks, delayed effects) are built on it. Waits are checked once per frame, after Update; end-of-frame
// calls run just before deferred destruction. Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/engine_service.hpp"

namespace burrow {

class Engine;

// A generational handle on one scheduled call: an index plus a generation, 0 meaning none. It stays
// safe to keep and to cancel after the call ran or was cancelled (it simply finds nothing).
struct ScheduleHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNone() const { return generation == 0; }
  explicit operator bool() const { return !IsNone(); }
  friend bool operator==(ScheduleHandle, ScheduleHandle) = default;
};

class Scheduler final : public EngineService {
 public:
  using Callback = std::function<void()>;

  // Waits run before tweens within the after-update hook.
  static constexpr int kOrder = 100;

  // Reads the clocks of this engine; Get adds it.
  explicit Scheduler(Engine& engine);
  ~Scheduler() override;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The engine's scheduler, added on first use. Add it at start-up (not from inside a service hook),
  // as every engine service.
  static Scheduler& Get(Engine& engine);

  // Calls back once `seconds` of scaled game time have passed, checked after Update of each frame and
  // never in the frame it was asked for (a wait of 0, a negative or a NaN wait ends on the next frame).
  // An infinite wait never ends by itself. An empty callback schedules nothing and returns none.
  ScheduleHandle WaitForSeconds(float seconds, Callback callback);
  // The same in unscaled time: runs while the game is paused (time scale 0).
  ScheduleHandle WaitForSecondsRealtime(float seconds, Callback callback);
  // Calls back after Update of the next frame.
  ScheduleHandle NextFrame(Callback callback);
  // Calls back at the end of the current frame, before deferred destruction; asked for from inside an
  // end-of-frame call (or outside a frame), at the end of the next frame.
  ScheduleHandle EndOfFrame(Callback callback);

  // Stops a pending call; returns whether one was pending. Cancelling a call that ran, was cancelled
  // or never existed is harmless.
  bool Cancel(ScheduleHandle handle);
  bool IsPending(ScheduleHandle handle) const;
  // Calls waiting, of every kind.
  int pendingCount() const { return _pending; }

  int Order() const override { return kOrder; }
  void OnAfterUpdate(Engine& engine) override;
  void OnEndOfFrame(Engine& engine) override;
  // The game is over: pending calls are dropped without being called.
  void OnQuit(Engine& engine) override;

 private:
  enum class Clock : uint8_t { Game, Unscaled, Frame, EndOfFrame };
  struct Slot {
    uint32_t generation = 1;
    bool used = false;
    Clock clock = Clock::Game;
    double due = 0.0;   // seconds of its clock at which the call is due
    int64_t frame = 0;  // the frame it was asked in: waits never end in that frame
    Callback callback;
  };
  struct Entry {
    uint32_t index;
    uint32_t generation;
  };

  ScheduleHandle Add(Clock clock, double due, Callback callback);
  void Release(uint32_t index);
  // Runs the due calls of one list, in the order they were asked for; calls asked for during the
  // pass wait for the next one.
  template <typename IsDue>
  void RunDue(std::vector<Entry>& list, IsDue isDue);

  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
  std::vector<Entry> _waits;       // game, unscaled and next-frame calls
  std::vector<Entry> _endOfFrame;  // end-of-frame calls
  Engine& _engine;                 // whose clocks the waits follow
  int _pending = 0;
};

}  // namespace burrow
