#pragma once
// Writes down every trigger message its object receives (phase, the other object's name, the physics
// step's time), so a run can check what crossed a zone and in which order.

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
  const std::vector<TriggerRecord>& records() const { return _records; }
  // The records about one other object, in order.
  std::vector<TriggerRecord> RecordsOf(const std::string& other) const;

 protected:
  void OnTriggerEnter(Collider& other) override { Record(TriggerPhase::Enter, other); }
  void OnTriggerStay(Collider& other) override { Record(TriggerPhase::Stay, other); }
  void OnTriggerExit(Collider& other) override { Record(TriggerPhase::Exit, other); }

 private:
  void Record(TriggerPhase phase, Collider& other);

  std::vector<TriggerRecord> _records;
};

}  // namespace burrow
