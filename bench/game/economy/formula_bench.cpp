// One cached stat formula of five variables: evaluated by the formula compiler, asked through the
// attribute cache (name lookup included), and the same expression written in C++. The ratio of
// the first two to the third is the cost of keeping balance in data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/economy/attribute_cache_model.hpp"
#include "game/economy/formula_compiler.hpp"

namespace burrow {
namespace {

constexpr const char* kFormula =
    "base_value + HeroHealth * 10 + floor(HeroArmor / 2) - HeroPenalty + max(HeroBonus, 1)";

void BM_CompiledFormula(benchmark::State& state) {
  double base = 100.0, health = 3.0, armor = 5.0, penalty = 1.0, bonus = 2.0;
  std::vector<std::pair<std::string, double*>> slots = {
      {"HeroHealth", &health}, {"HeroArmor", &armor}, {"HeroPenalty", &penalty}, {"HeroBonus", &bonus}};
  FormulaCompiler compiler([&](std::string_view name) -> double* {
    for (auto& [slotName, slot] : slots) {
      if (slotName == name) return slot;
    }
    return nullptr;
  });
  compiler.DefineVariable("base_value", &base);
  const FormulaCompiler::Formula* formula = compiler.Compile(kFormula);
  for (auto _ : state) {
    benchmark::DoNotOptimize(&health);
    benchmark::DoNotOptimize(FormulaCompiler::Evaluate(*formula));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CompiledFormula);

void BM_CalculateStat(benchmark::State& state) {
  ConfigTable<StatConfigEntry> stats(std::vector<StatConfigEntry>{{"HeroMaxHealth", kFormula}});
  AttributeCacheModel model(stats);
  AttributeMap attributes = {
      {"HeroHealth", 3.0f}, {"HeroArmor", 5.0f}, {"HeroPenalty", 1.0f}, {"HeroBonus", 2.0f}};
  model.UpdateCache(&attributes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.CalculateStat("HeroMaxHealth", 100.0f));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalculateStat);

// The same expression in C++, reading its inputs from memory as the formula does.
void BM_SameExpressionInCpp(benchmark::State& state) {
  double base = 100.0, health = 3.0, armor = 5.0, penalty = 1.0, bonus = 2.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(health);
    benchmark::DoNotOptimize(armor);
    benchmark::DoNotOptimize(penalty);
    benchmark::DoNotOptimize(bonus);
    const double value = base + health * 10 + std::floor(armor / 2) - penalty + std::max(bonus, 1.0);
    benchmark::DoNotOptimize(value);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SameExpressionInCpp);

}  // namespace
}  // namespace burrow
