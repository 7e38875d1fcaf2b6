/*
 * Evaluates stat formulas against the published attributes. Compiled formulas read their variables
 * through pointers into this object: one shared slot for the base value and one slot per attribute
 * name. UpdateCache refreshes the attribute slots and then notifies, while CalculateStat fills the
 * base slot, compiles the formula on first use and evaluates it. Blank or unknown stats and
 * failing formulas give back the base value.
 */
#include "game/economy/attribute_cache_model.hpp"

#include <cctype>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// Empty text counts as blank. The cast is needed because isspace is undefined for negative char
// values.
bool IsBlank(std::string_view text) {
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

AttributeCacheModel::AttributeCacheModel(const IConfigTable<StatConfigEntry>& stats)
    : _rootContext([this](std::string_view name) { return ResolveVariable(name); }) {
  _rootContext.DefineVariable("base_value", &_baseValue);
  for (const StatConfigEntry* row : stats.Entries()) {
    _compiledStatExpressions.insert_or_assign(row->Id(), StatFormula{row->StatFormula()});
  }
}

float AttributeCacheModel::CalculateStat(std::string_view statName, float baseValue) {
  if (IsBlank(statName)) return baseValue;
  // All formulas share this slot, so it must be set on each call before evaluation.
  _baseValue = baseValue;
  const auto found = _compiledStatExpressions.find(statName);
  if (found == _compiledStatExpressions.end()) return baseValue;
  const FormulaCompiler::Formula* formula = Resolve(statName, found->second);
  if (formula == nullptr) return baseValue;
  if (const std::optional<double> value = FormulaCompiler::Evaluate(*formula)) {
    return static_cast<float>(*value);
  }
  Debug::LogErrorF("AttributeCacheModel: stat {0} could not be evaluated, formula \"{1}\"", statName,
                   found->second.text);
  return baseValue;
}

const FormulaCompiler::Formula* AttributeCacheModel::Resolve(std::string_view statName, StatFormula& stat) {
  if (stat.resolved) return stat.compiled;
  // Set before compiling, so a broken formula is compiled and logged once; later calls get the
  // stored null.
  stat.resolved = true;
  std::string error;
  stat.compiled = _rootContext.Compile(stat.text, &error);
  if (stat.compiled == nullptr) {
    // A broken formula must not take the game down: the stat keeps its base value.
    Debug::LogErrorF("AttributeCacheModel: formula of stat {0} does not compile, \"{1}\": {2}", statName,
                     stat.text, error);
  }
  return stat.compiled;
}

void AttributeCacheModel::UpdateCache(const AttributeMap* collectedAttributes) {
  // The pointer is kept because a formula compiled later creates new slots, which take their first
  // value from this map.
  _collectedAttributes = collectedAttributes;
  // Slots are refreshed before the notification, so an observer that calls CalculateStat at once
  // gets the new values.
  for (Variable& variable : _variables) variable.value = ReadAttribute(variable.name);
  NotifySelf();
}

double* AttributeCacheModel::ResolveVariable(std::string_view name) {
  const auto found = _variablesByName.find(name);
  if (found != _variablesByName.end()) return &found->second->value;
  // Appending to a deque leaves existing elements in place, which keeps the pointers held by
  // formulas and by _variablesByName valid.
  Variable& variable = _variables.emplace_back(Variable{std::string(name), ReadAttribute(name)});
  _variablesByName.emplace(variable.name, &variable);
  return &variable.value;
}

double AttributeCacheModel::ReadAttribute(std::string_view name) const {
  if (_collectedAttributes == nullptr) return 0.0;
  const auto found = _collectedAttributes->find(name);
  return found == _collectedAttributes->end() ? 0.0 : static_cast<double>(found->second);
}

}  // namespace burrow
