// One upgrade bought in a full economy: 50 upgrades as attribute providers and a consumer of 40
// stats (five attributes each), as the hero, worm and harpoon models together are. A purchase
// makes the attribute system empty its sums, merge all 50 providers, publish, and the consumer
// recompute every stat. The figure is the cost of one such rebuild.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "game/economy/attribute_helper.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/upgrade_model.hpp"

namespace burrow {
namespace {

constexpr int kUpgrades = 50;
constexpr int kStats = 40;
// Fewer names than upgrades: some upgrades stack on the same attribute, as in the game's tables.
constexpr int kAttributeNames = 30;

std::string Attribute(int index) {
  return "Attr" + std::to_string(index % kAttributeNames);
}

// A stat model that recomputes every stat whenever the cache publishes, noting whether any moved.
class StatConsumer {
 public:
  explicit StatConsumer(IAttributeCacheModel& cache) : _cache(cache) {
    for (int i = 0; i < kStats; ++i) _names.push_back("Stat" + std::to_string(i));
    _values.assign(kStats, 0.0f);
    cache.Observe(Callback<void(const IAttributeCacheModel&)>::Bind<&StatConsumer::OnAttributes>(this));
  }
  bool dirty = false;

 private:
  void OnAttributes(const IAttributeCacheModel&) {
    for (int i = 0; i < kStats; ++i) {
      _values[static_cast<size_t>(i)] = AttributeHelper::IsDirty(
          _values[static_cast<size_t>(i)], _cache.CalculateStat(_names[i], 0.0f), dirty);
    }
  }
  IAttributeCacheModel& _cache;
  std::vector<std::string> _names;
  std::vector<float> _values;
};

void BM_AttributeRebuildAfterAPurchase(benchmark::State& state) {
  std::vector<StatConfigEntry> stats;
  for (int i = 0; i < kStats; ++i) {
    stats.emplace_back("Stat" + std::to_string(i), "base_value + " + Attribute(i) + " * 2 + floor(" +
                                                       Attribute(i + 7) + " / 3) - " + Attribute(i + 13) +
                                                       " + max(" + Attribute(i + 19) + ", 1) + " +
                                                       Attribute(i + 23) + " % 4");
  }
  AttributeSystem system{ConfigTable(std::move(stats))};
  system.Initialize();

  std::vector<UpgradeConfigEntry> rows;
  rows.reserve(kUpgrades * 2);
  for (int i = 0; i < kUpgrades; ++i) {
    const std::string id = "upgrade" + std::to_string(i);
    rows.emplace_back(id + "_0", id, "Bench", 1, Attribute(i), 0.0f);
    rows.emplace_back(id + "_1", id, "Bench", 2, Attribute(i), static_cast<float>(i + 1), 10);
  }
  std::vector<std::unique_ptr<UpgradeModel>> upgrades;
  for (int i = 0; i < kUpgrades; ++i) {
    const size_t first = static_cast<size_t>(i) * 2;
    upgrades.push_back(std::make_unique<UpgradeModel>(
        rows[first].UpgradeId(), std::vector<const UpgradeConfigEntry*>{&rows[first], &rows[first + 1]},
        std::nullopt));
    system.AddAttributeProvider(*upgrades.back());
  }
  StatConsumer consumer(system.Model());

  UpgradeModel& bought = *upgrades[kUpgrades / 2];
  int32_t level = 0;
  for (auto _ : state) {
    level ^= 1;
    bought.SetLevel(level);  // one level change: rebuild, publish, 40 stats recomputed
    benchmark::DoNotOptimize(consumer.dirty);
  }
  if (!consumer.dirty) state.SkipWithError("the purchase changed no stat");
  system.Clean();
}
BENCHMARK(BM_AttributeRebuildAfterAPurchase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
