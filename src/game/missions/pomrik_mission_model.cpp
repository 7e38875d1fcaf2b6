#include "game/missions/pomrik_mission_model.hpp"

#include <algorithm>

namespace burrow {

PomrikMissionModel::PomrikMissionModel(int32_t missionId, int32_t startingMiniMissionId,
                                       int32_t maxMiniMissionId)
    : _missionId(missionId),
      _currentMiniMissionId(startingMiniMissionId),
      _maxMiniMissionId(maxMiniMissionId),
      _isComplete(false) {
  RegisterChildObservable<int32_t>(_currentMiniMissionId);
  RegisterChildObservable<bool>(_isComplete);
}

PomrikMissionModel::~PomrikMissionModel() {
  // The children are members: undo their subscriptions while they are alive.
  Destroy();
}

void PomrikMissionModel::SetComplete(bool complete) {
  _isComplete.Setup(complete);
  if (complete) _currentMiniMissionId.Setup(_maxMiniMissionId + 1);
}

void PomrikMissionModel::SetMiniMission(int32_t miniMission) {
  // Bounds by hand: a target below 1 must not make std::clamp's range empty.
  const int32_t next = std::max(1, std::min(miniMission + 1, _maxMiniMissionId + 1));
  if (_currentMiniMissionId.Value() < next) _currentMiniMissionId.Setup(next);
}

}  // namespace burrow
