/*
 * Keeps a bounded log of trigger messages beside totals that trimming leaves alone.
 */
#include "content/engine_test/trigger_recorder.hpp"

#include <algorithm>

#include "engine/collision/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void TriggerRecorder::Record(TriggerPhase phase, Collider& other) {
  const Engine* engine = Engine::Current();
  ++_totals[static_cast<size_t>(phase)];
  // The name is copied, so a record outlives the other object.
  _records.push_back(
      {phase, other.gameObject().name(), engine != nullptr ? engine->time().fixedTime() : 0.0});
  Trim();
}

void TriggerRecorder::SetCapacity(size_t capacity) {
  // A capacity of zero would discard each record as soon as it came.
  _capacity = std::max<size_t>(capacity, 1);
  Trim();
}

void TriggerRecorder::Trim() {
  // Lowering the capacity to 100 with 150 records held drops the 50 oldest.
  while (_records.size() > _capacity) {
    _records.pop_front();
    ++_dropped;
  }
}

std::vector<TriggerRecord> TriggerRecorder::RecordsOf(const std::string& other) const {
  std::vector<TriggerRecord> found;
  for (const TriggerRecord& record : _records) {
    if (record.other == other) found.push_back(record);
  }
  return found;
}

}  // namespace burrow
