#pragma once
// The published attributes and the stats computed from them. The attribute system hands it the
// summed attributes after every change (UpdateCache); consumers then ask CalculateStat for each
// stat they use.
//
// Variables of a formula: "base_value" is the caller's base value; every other name is an
// attribute of the published map (0 when no map is published yet or the map lacks it). Each name
// gets one slot the first time a formula uses it; publishing refreshes every slot from the map, so
// at evaluation a slot always holds the published map's value, read without a lookup.

#include <deque>
#include <string>
#include <string_view>

#include "game/config/config_table.hpp"
#include "game/economy/attribute_map.hpp"
#include "game/economy/formula_compiler.hpp"
#include "game/economy/i_attribute_cache_model.hpp"
#include "game/economy/stat_config_entry.hpp"
#include "game/economy/string_map.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow {

class AttributeCacheModel final : public ObservableModel<IAttributeCacheModel>, public IAttributeCacheModel {
 public:
  // Takes every row's formula text; nothing is compiled yet.
  explicit AttributeCacheModel(const IConfigTable<StatConfigEntry>& stats);

  float CalculateStat(std::string_view statName, float baseValue) override;

  // Publishes `collectedAttributes` (the attribute system's map, kept by reference until the next
  // publication; null: none) and notifies the observers, whether or not any value changed.
  void UpdateCache(const AttributeMap* collectedAttributes);

  // Distinct formula texts compiled so far.
  size_t CompiledFormulaCount() const { return _rootContext.CachedCount(); }

 private:
  struct StatFormula {
    std::string text;
    const FormulaCompiler::Formula* compiled = nullptr;
    bool resolved = false;  // compiled (or found broken) once
  };
  struct Variable {
    std::string name;
    double value = 0.0;
  };

  double* ResolveVariable(std::string_view name);
  double ReadAttribute(std::string_view name) const;
  const FormulaCompiler::Formula* Resolve(std::string_view statName, StatFormula& stat);

  FormulaCompiler _rootContext;
  StringMap<StatFormula> _compiledStatExpressions;
  const AttributeMap* _collectedAttributes = nullptr;
  double _baseValue = 0.0;
  std::deque<Variable> _variables;  // attribute slots, stable addresses
  StringMap<Variable*> _variablesByName;
};

}  // namespace burrow
