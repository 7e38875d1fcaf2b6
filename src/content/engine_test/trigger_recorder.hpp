#pragma once
// Writes down the trigger messages its object receives (phase, the other object's name, the physics
// step's time), so a run can check what crossed a zone and in which order. A body standing in a
// zone sends a stay message every physics step for as long as the level plays, so only the latest
// messages are kept (capacity(), by default about forty seconds of one body staying), beside totals
// per phase that count every message.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace burrow {

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerRecord {
  TriggerPhase phase = TriggerPhase::Enter;
  std::string other;  // name of the other collider's object
  double time = 0.0;  // fixed time of the step
};

class TriggerRecorder final : public Behaviour {
 public:
  static constexpr size_t kDefaultCapacity = 2048;

  // The latest messages, oldest first.
  const std::deque<TriggerRecord>& records() const { return _records; }
  // The kept records about one other object, in order.
  std::vector<TriggerRecord> RecordsOf(const std::string& other) const;

  // Every message received in one phase, kept or not.
  size_t total(TriggerPhase phase) const { return _totals[static_cast<size_t>(phase)]; }
  // Messages no longer kept because newer ones came.
  size_t dropped() const { return _dropped; }

  size_t capacity() const { return _capacity; }
  // At least 1; the oldest records go at once when there are more.
  void SetCapacity(size_t capacity);

 protected:
  void OnTriggerEnter(Collider& other) override { Record(TriggerPhase::Enter, other); }
  void OnTriggerStay(Collider& other) override { Record(TriggerPhase::Stay, other); }
  void OnTriggerExit(Collider& other) override { Record(TriggerPhase::Exit, other); }

 private:
  void Record(TriggerPhase phase, Collider& other);
  void Trim();

  std::deque<TriggerRecord> _records;
  size_t _capacity = kDefaultCapacity;
  size_t _totals[3] = {0, 0, 0};
  size_t _dropped = 0;
};

}  // namespace burrow
