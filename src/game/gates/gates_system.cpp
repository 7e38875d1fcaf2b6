/*
 * Builds gate models on demand and keeps their state saved. GetModel joins a table row with an
 * item requirement, a level model and the stored record, then enters the result in _gates, which
 * owns it, and _gatesById, which finds it. Open goes through the same lookup, and a change in a
 * model comes back through OnGateChanged to the save system. Inject has to run before the first
 * GetModel.
 */
#include "game/gates/gates_system.hpp"

#include "engine/log/debug.hpp"
#include "game/economy/progress_system.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

GatesSystem::GatesSystem(ConfigTable<GateConfigEntry> config) : _config(std::move(config)) {}

GatesSystem::~GatesSystem() = default;

void GatesSystem::Inject(Injector& in) {
  in(_requirementSystem);
  in(_progressSystem);
  in(_saveSystem);
}

GateModel* GatesSystem::GetModel(std::string_view id) {
  if (const auto found = _gatesById.find(id); found != _gatesById.end()) return found->second;
  const GateConfigEntry* row = _config.GetById(id);
  // A failed lookup is not remembered, so a later request for the id searches and logs again.
  if (row == nullptr) {
    Debug::LogErrorF("GatesSystem: Can't find gate config {0}", id);
    return nullptr;
  }
  if (_requirementSystem == nullptr || _progressSystem == nullptr) {
    Debug::LogErrorF("GatesSystem: gate {0} needs the requirement and progress systems", id);
    return nullptr;
  }
  std::optional<GateSaveData> saved;
  // Without a save system `saved` stays empty and the model is built with no record.
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<GateSaveData>(SAVE_KEY, id);
  auto model = std::make_unique<GateModel>(std::string(id), *row,
                                           _requirementSystem->GetItemRequirement(row->RequiredItemId()),
                                           _progressSystem->GetModel(row->RequiredLevel()), saved);
  _bindings.Observe(static_cast<IObservable<IGateModel>&>(*model),
                    Callback<void(const IGateModel&)>::Bind<&GatesSystem::OnGateChanged>(this));
  GateModel* kept = model.get();
  _gatesById.emplace(std::string(id), kept);
  _gates.push_back(std::move(model));
  return kept;
}

void GatesSystem::Open(std::string_view id) {
  if (GateModel* model = GetModel(id)) model->Open();
}

void GatesSystem::OnGateChanged(const IGateModel& model) {
  if (_saveSystem == nullptr) return;
  const auto& gate = static_cast<const GateModel&>(model);
  _saveSystem->Serialize(SAVE_KEY, gate.Id(), gate.GetSaveData());
}

void GatesSystem::OnClean() {
  // Bindings go first, so nothing the models do in Destroy reaches OnGateChanged and gets saved.
  _bindings.DestroyAll();
  for (auto& gate : _gates) gate->Destroy();
}

}  // namespace burrow
