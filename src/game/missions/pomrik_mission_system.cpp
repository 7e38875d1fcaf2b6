/*
 * Turns changes in the mission models into an ordered run of analytics reports and a saved
 * position. OnConnect loads the position, lets the derived system build its models and bring them
 * up to date, subscribes to them and reports what is in progress. After that a model's change
 * arrives in OnMissionUpdated, which moves _currentMissionId and _currentMiniMissionId forward,
 * logs each step passed and saves.
 */
#include "game/missions/pomrik_mission_system.hpp"

#include "engine/log/debug.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/missions/pomrik_mission_save_data.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

// The save record's id: there is one position per player.
constexpr std::string_view SAVE_ID = "";

int32_t AtLeastOne(int32_t saved, std::string_view what) {
  if (saved >= 1) return saved;
  // Missions and mini-missions count from 1; a damaged record must not report numbers the
  // publisher has never seen.
  Debug::LogWarningF("PomrikMissionSystem: saved {0} {1} is below 1; reading it as 1", what, saved);
  return 1;
}

}  // namespace

PomrikMissionSystem::PomrikMissionSystem(SharedAnalyticsManager& manager) : _manager(manager) {}

PomrikMissionSystem::~PomrikMissionSystem() = default;

PomrikMissionModel* PomrikMissionSystem::GetMissionModel(int32_t missionId) const {
  const auto found = _missionModels.find(missionId);
  return found == _missionModels.end() ? nullptr : found->second.get();
}

PomrikMissionModel& PomrikMissionSystem::AddMissionModel(int32_t missionId, int32_t startingMiniMissionId,
                                                         int32_t maxMiniMissionId) {
  // The binding refers to the old model, so it goes before the assignment below destroys that
  // model.
  _missionBindings.erase(missionId);
  auto& slot = _missionModels[missionId];
  slot = std::make_unique<PomrikMissionModel>(missionId, startingMiniMissionId, maxMiniMissionId);
  return *slot;
}

void PomrikMissionSystem::OnConnect() {
  LoadPosition();
  AssembleMissionModels(_currentMissionId, _currentMiniMissionId);
  // The models are not observed yet, so catching up here logs nothing by itself; the
  // OnMissionUpdated call at the end reports it, after the begins.
  FollowSources();
  for (auto& [missionId, model] : _missionModels) {
    // Missions before the saved position are already reported and need no observer.
    if (missionId < _currentMissionId) continue;
    _missionBindings.try_emplace(
        missionId, static_cast<IObservable<IPomrikMissionModel>&>(*model),
        Callback<void(const IPomrikMissionModel&)>::Bind<&PomrikMissionSystem::OnMissionUpdated>(this));
  }
  PomrikMissionModel* current = GetMissionModel(_currentMissionId);
  if (current == nullptr) return;
  _manager.LogMissionBegin(_currentMissionId);
  _manager.LogMiniMissionBegin(_currentMissionId, _currentMiniMissionId);
  OnMissionUpdated(*current);
}

void PomrikMissionSystem::OnClean() {
  // Subscriptions go first, while the models they refer to still exist.
  _missionBindings.clear();
  for (auto& [missionId, model] : _missionModels) model->Destroy();
  _missionModels.clear();
}

void PomrikMissionSystem::OnMissionUpdated(const IPomrikMissionModel& model) {
  if (model.MissionId() < _currentMissionId) return;
  // An unfinished mission ahead of the current one has nothing to report yet. A finished one
  // passes, but the loop below still starts at the current mission.
  if (!model.IsComplete().Value() && model.MissionId() != _currentMissionId) return;

  bool changed = false;
  // A mission finished ahead of its turn waits here until every one before it is reported.
  while (const PomrikMissionModel* mission = GetMissionModel(_currentMissionId)) {
    const bool complete = mission->IsComplete().Value();
    // Completion decides first, because SetComplete raises the flag before it moves the
    // mini-mission on.
    const int32_t target =
        complete ? mission->MaxMiniMissionId() + 1 : mission->CurrentMiniMissionId().Value();
    // With 3 mini-missions, the position at 2 and the mission complete, the target is 4: 2
    // completes, 3 begins and completes, and 4 begins nothing because it is past the maximum.
    while (_currentMiniMissionId < target) {
      _manager.LogMiniMissionComplete(_currentMissionId, _currentMiniMissionId);
      ++_currentMiniMissionId;
      if (_currentMiniMissionId <= mission->MaxMiniMissionId())
        _manager.LogMiniMissionBegin(_currentMissionId, _currentMiniMissionId);
      changed = true;
    }
    if (!complete) break;

    const int32_t finished = _currentMissionId;
    _manager.LogMissionComplete(finished);
    // Safe while `mission` notifies: the observer list skips callbacks removed meanwhile.
    _missionBindings.erase(finished);
    _currentMissionId = finished + 1;
    _currentMiniMissionId = 1;
    // A gap in the numbers halts the reports: with missions 1, 2 and 4, the position rests at 3
    // and the loop ends.
    if (GetMissionModel(_currentMissionId) != nullptr) {
      _manager.LogMissionBegin(_currentMissionId);
      _manager.LogMiniMissionBegin(_currentMissionId, _currentMiniMissionId);
    }
    changed = true;
  }
  // One save covers all the steps of this pass, however many missions it finished.
  if (changed) Save();
}

void PomrikMissionSystem::LoadPosition() {
  burrow::SaveSystem* saves = SaveSystem();
  if (saves == nullptr) return;
  const std::optional<PomrikMissionSaveData> saved =
      saves->Deserialize<PomrikMissionSaveData>(SAVE_KEY, SAVE_ID);
  if (!saved) return;
  _currentMissionId = AtLeastOne(saved->currentMissionId, "currentMissionId");
  _currentMiniMissionId = AtLeastOne(saved->currentMiniMissionId, "currentMiniMissionId");
}

void PomrikMissionSystem::Save() {
  burrow::SaveSystem* saves = SaveSystem();
  if (saves == nullptr) return;
  saves->Serialize(SAVE_KEY, SAVE_ID, PomrikMissionSaveData{_currentMissionId, _currentMiniMissionId});
}

}  // namespace burrow
