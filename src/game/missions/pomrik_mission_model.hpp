#pragma once
// A mission's progress as its source (a quest) reports it. The mini-mission only moves forward, so
// a late or repeated report can never take back what was already told to the publisher.

#include <cstdint>

#include "game/missions/i_pomrik_mission_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class PomrikMissionModel final : public ObservableModel<IPomrikMissionModel>, public IPomrikMissionModel {
 public:
  PomrikMissionModel(int32_t missionId, int32_t startingMiniMissionId, int32_t maxMiniMissionId);
  ~PomrikMissionModel() override;

  int32_t MissionId() const override { return _missionId; }
  IObservableValue<int32_t>& CurrentMiniMissionId() override { return _currentMiniMissionId; }
  const IObservableValue<int32_t>& CurrentMiniMissionId() const override { return _currentMiniMissionId; }
  int32_t MaxMiniMissionId() const override { return _maxMiniMissionId; }
  IObservableValue<bool>& IsComplete() override { return _isComplete; }
  const IObservableValue<bool>& IsComplete() const override { return _isComplete; }

  // A complete mission has done every mini-mission.
  void SetComplete(bool complete);
  // `miniMission` is the number done: the next one becomes current (at most MaxMiniMissionId + 1).
  void SetMiniMission(int32_t miniMission);

 private:
  int32_t _missionId;
  ObservableValue<int32_t> _currentMiniMissionId;
  int32_t _maxMiniMissionId;
  ObservableValue<bool> _isComplete;
};

}  // namespace burrow
