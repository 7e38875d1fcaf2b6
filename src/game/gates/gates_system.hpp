#pragma once
// The level's gates: the gate table, and one model per gate the scene asks for, restored from its
// record and saved again on every change of the model.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/config_table.hpp"
#include "game/economy/string_map.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/gates/gate_config_entry.hpp"
#include "game/gates/gate_model.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class ProgressSystem;
class RequirementSystem;
class SaveSystem;

class GatesSystem final : public BaseSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "gates";

  explicit GatesSystem(ConfigTable<GateConfigEntry> config);
  ~GatesSystem() override;

  void Inject(Injector& in) override;

  const ConfigTable<GateConfigEntry>& Config() const { return _config; }

  // The gate's model, made on first request. Null (logged with the id) when the table has no such
  // row, or when the systems the model is built on are missing.
  GateModel* GetModel(std::string_view id);
  // Opens the gate's model (only remain-open gates stay open).
  void Open(std::string_view id);

 protected:
  void OnClean() override;

 private:
  void OnGateChanged(const IGateModel& model);

  RequirementSystem* _requirementSystem = nullptr;
  ProgressSystem* _progressSystem = nullptr;
  SaveSystem* _saveSystem = nullptr;
  ConfigTable<GateConfigEntry> _config;
  std::vector<std::unique_ptr<GateModel>> _gates;
  StringMap<GateModel*> _gatesById;
  BindingList _bindings;
};

}  // namespace burrow
