#include "content/engine_test/trigger_recorder.hpp"

#include "engine/collision/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void TriggerRecorder::Record(TriggerPhase phase, Collider& other) {
  const Engine* engine = Engine::Current();
  _records.push_back(
      {phase, other.gameObject().name(), engine != nullptr ? engine->time().fixedTime() : 0.0});
}

std::vector<TriggerRecord> TriggerRecorder::RecordsOf(const std::string& other) const {
  std::vector<TriggerRecord> found;
  for (const TriggerRecord& record : _records) {
    if (record.other == other) found.push_back(record);
  }
  return found;
}

}  // namespace burrow
