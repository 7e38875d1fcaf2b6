// What one change of the player's items costs once the level holds many item requirements: every
// requirement is checked on every change, so the cost grows with their number.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/debug.hpp"
#include "game/economy/item_system.hpp"
#include "game/frame/context.hpp"
#include "game/requirements/requirement_system.hpp"

namespace burrow {
namespace {

// Requirements on items the player never gets (the worst case: none has latched), and a player who
// holds a few items. Each iteration is one inventory change.
void BM_ItemInventoryChange(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const auto count = static_cast<int>(state.range(0));
  // No save system: the item file write is another room's cost.
  Context context;
  context.Add(std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{})));
  context.Add(std::make_unique<RequirementSystem>());
  context.Initialize();
  auto* items = context.GetInstanceByType<ItemSystem>();
  auto* requirements = context.GetInstanceByType<RequirementSystem>();
  for (const char* held : {"rusty_key", "bridge_pass", "farm_permit"}) items->PlayerCollectItem(held, 1);
  for (int i = 0; i < count; ++i) requirements->GetItemRequirement("relic_" + std::to_string(i));
  bool held = false;
  for (auto _ : state) {
    // One change per iteration: the item comes, then goes again.
    if (held) {
      items->UsePlayerItem("old_map", 1);
    } else {
      items->PlayerCollectItem("old_map", 1);
    }
    held = !held;
  }
  context.Clean();
}
BENCHMARK(BM_ItemInventoryChange)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
