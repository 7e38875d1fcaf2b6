// One progressive tick of a spend zone's price: the fill model finds the first remaining type the
// vault holds, pays its fortieth, and the zone deducts that step from the vault. Measured with a
// plain vault, and with the level's resources system, which saves the vault after every change
// (through the file storage, durable writes included): the price of the save per tick, in wall
// time since the writes wait for the disk.
//
// A price is paid in 40 ticks, so each iteration is one whole price: 40 ticks, then the paid
// price is set again (one more dictionary entry and notification, shared by the 40 ticks). The
// counter reports the time of one tick.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/log/debug.hpp"
#include "game/economy/basic_inventory_model.hpp"
#include "game/economy/price_fill_model.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

constexpr int kTicksPerPrice = 40;
const InventoryEntry kPrice[] = {{"Goo", 400}};

// What the spend zone does with each fraction: takes it from the vault at once.
template <typename Pay>
class Zone {
 public:
  Zone(PriceFillModel& model, Pay pay) : _pay(pay) {
    model.FractionFilledSignal().Observe(
        Callback<void(const InventoryEntry&)>::Bind<&Zone::OnFraction>(this));
  }

 private:
  void OnFraction(const InventoryEntry& fraction) { _pay(fraction); }
  Pay _pay;
};

void CountTicks(benchmark::State& state) {
  state.counters["tick"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTicksPerPrice,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PriceTick(benchmark::State& state) {
  InventoryLimits limits;
  limits.Set("Scrap", -1);
  limits.Set("Goo", -1);
  BasicInventoryModel vault(&limits, std::vector<InventoryEntry>{{"Goo", 1'000'000'000}});
  PriceFillModel model(std::span<const InventoryEntry>(std::begin(kPrice), std::end(kPrice)));
  const auto pay = [&vault](const InventoryEntry& fraction) { vault.Spend(fraction); };
  Zone zone(model, pay);
  for (auto _ : state) {
    for (int tick = 0; tick < kTicksPerPrice; ++tick) model.FillPriceFromInventory(vault);
    model.UpdatePrice(kPrice);  // paid: arm it again
  }
  CountTicks(state);
  if (vault.GetAmount("Goo") == 1'000'000'000) state.SkipWithError("nothing was paid");
}
BENCHMARK(BM_PriceTick);

void BM_PriceTickWithVaultSaves(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("burrow_price_bench_" + std::to_string(std::random_device{}()));
  Debug::SetConsoleEnabled(false);
  Context context;
  context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(folder), false));
  context.Add(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
      {"Scrap", true, 0, 100'000, "Unload"}, {"Goo", false, 1'000'000'000, -1}})));
  context.Initialize();
  ResourcesSystem& resources = *context.GetInstanceByType<ResourcesSystem>();
  PriceFillModel model(std::span<const InventoryEntry>(std::begin(kPrice), std::end(kPrice)));
  const auto pay = [&resources](const InventoryEntry& fraction) { resources.DeductVaultResources(fraction); };
  Zone zone(model, pay);
  for (auto _ : state) {
    for (int tick = 0; tick < kTicksPerPrice; ++tick)
      model.FillPriceFromInventory(resources.VaultResources());
    model.UpdatePrice(kPrice);
  }
  CountTicks(state);
  if (resources.GetVaultResources("Goo") == 1'000'000'000) state.SkipWithError("nothing was paid");
  context.Clean();
  std::filesystem::remove_all(folder);
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_PriceTickWithVaultSaves)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace burrow
