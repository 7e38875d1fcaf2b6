/*
 * Connects the progress model to the save, the vault and analytics. OnInit restores the model and
 * subscribes; from then on Receive only forwards experience, and the model's notifications trigger
 * rewards and saving. Within one gain the level observers run before the model's own, so rewards
 * are handed to the vault before the progress is saved.
 */
#include "game/economy/progress_system.hpp"

#include <cassert>
#include <utility>

#include "game/economy/player_level_lock_model.hpp"
#include "game/economy/resources_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

ProgressSystem::ProgressSystem(ProgressConfig config) : _config(std::move(config)) {}

ProgressSystem::~ProgressSystem() = default;

void ProgressSystem::Inject(Injector& in) {
  in(_saveSystem);
  in(_resourcesSystem);
}

IProgressModel& ProgressSystem::ProgressModel() {
  assert(_progressModel != nullptr && "the progress model exists from OnInit on");
  return *_progressModel;
}

void ProgressSystem::OnInit() {
  std::optional<ProgressSaveData> saved;
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<ProgressSaveData>(SAVE_KEY, "");
  _progressModel = &Register(std::make_unique<burrow::ProgressModel>(_config, saved));
  // Taken from the restored level before subscribing, so levels reached in earlier sessions are
  // not paid again.
  _previousLevel = _progressModel->CurrentLevel().Value();
  _bindings.Observe(static_cast<IObservable<IProgressModel>&>(*_progressModel),
                    Callback<void(const IProgressModel&)>::Bind<&ProgressSystem::OnProgressChanged>(this));
  _bindings.Observe(_progressModel->CurrentLevel(),
                    Callback<void(const int32_t&)>::Bind<&ProgressSystem::OnLevelChanged>(this));
  _analyticsHooks = std::make_unique<ProgressAnalyticsHooks>(*_progressModel);
}

void ProgressSystem::Receive(int32_t xp) {
  _progressModel->Receive(xp);
}

void ProgressSystem::ResetProgress() {
  _progressModel->Reset();
}

IPlayerLevelLockModel& ProgressSystem::GetModel(int32_t requiredLevel) {
  // Each call makes another lock, even for the same level, and needs the model that OnInit
  // creates.
  return Register(std::make_unique<PlayerLevelLockModel>(ProgressModel(), requiredLevel));
}

void ProgressSystem::OnProgressChanged(const IProgressModel&) {
  if (_saveSystem != nullptr) _saveSystem->Serialize(SAVE_KEY, "", _progressModel->GetSaveData());
}

void ProgressSystem::OnLevelChanged(const int32_t& level) {
  // Only a rise pays: the debug reset back to level 1 is a change of level too, and pays nothing.
  const int32_t previous = std::exchange(_previousLevel, level);
  // The previous level has already been replaced, so after a reset from 5 to 1 reaching level 2
  // counts as a rise and pays again.
  if (level <= previous) return;
  // The model already stands at the new level here. A jump from 1 to 3 arrives as two calls, which
  // pay the bundles of levels 2 and 3.
  if (_resourcesSystem != nullptr) _resourcesSystem->AddVaultResources(_progressModel->CurrentLevelRewards());
}

void ProgressSystem::OnClean() {
  // The hook and the bindings observe the model, so they go before the base cleanup.
  _analyticsHooks.reset();
  _bindings.DestroyAll();
  BaseGameSystem::OnClean();
}

}  // namespace burrow
