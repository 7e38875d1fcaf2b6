// What the default level's world objects cost a frame while the player stands idle: the gates, the
// Goo farm, the vault and the worm vault, the healing spot, the upgrade buildings and their lock, the
// spend zone, and the triggers that watch for the player in all of them. Their share is the
// difference between whole headless frames of the default level and of the same level with each of
// those objects left as an empty object of the same name and place (what refers to them, such as
// the home arrow's vault, still finds it). The enemy spawners are left out of both: their enemies'
// wandering would drown a few microseconds. Every frame reports what it allocates once warm.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/level/level_context.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600;
constexpr uint64_t kSeed = 7;

bool IsWorldObject(const nlohmann::json& object) {
  const std::string prefab = object.value("prefab", std::string());
  return prefab.starts_with("World/") || prefab == "Level/LevelLockController";
}

// The default level's text with its spawners gone and, without `world`, each world object an
// empty object of its name and place; the count of world objects through `worldObjects`.
std::string LevelText(bool world, int& worldObjects) {
  std::ifstream in(TextAssets::Root() / kDefaultLevelAddress, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json level = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (level.is_discarded() || !level.contains("objects")) return {};
  nlohmann::ordered_json kept = nlohmann::ordered_json::array();
  worldObjects = 0;
  for (auto& object : level["objects"]) {
    if (object.value("prefab", std::string()) == "Enemies/EnemySpawner") continue;
    if (IsWorldObject(object)) {
      ++worldObjects;
      if (!world) {
        object.erase("prefab");
        object.erase("components");
        object.erase("children");
      }
    }
    kept.push_back(object);
  }
  level["objects"] = std::move(kept);
  return level.dump();
}

// The level loaded from its edited copy into a temporary data folder, warmed up. Only one lives at a
// time (the level's context is global).
class IdleLevel {
 public:
  explicit IdleLevel(bool world)
      : _data(std::filesystem::temp_directory_path() /
              ("burrow-bench-world-" + std::to_string(world) + "-" + std::to_string(::getpid()))) {
    Debug::SetConsoleEnabled(false);
    std::filesystem::create_directories(_data);
    PersistentData::SetRoot(_data / "saves");
    const std::string text = LevelText(world, _worldObjects);
    const std::filesystem::path file = _data / "level.json";
    std::ofstream(file, std::ios::binary) << text;
    Random::Default().Seed(kSeed);
    _loaded =
        !text.empty() && LoadLevel(_engine, file.string()).loaded && LevelContext::GetContext() != nullptr;
    for (int i = 0; _loaded && i < kWarmUpFrames; ++i) _engine.Tick(kFrame);
  }

  ~IdleLevel() {
    _engine.Quit();
    PersistentData::SetRoot({});
    std::error_code error;
    std::filesystem::remove_all(_data, error);
    Debug::SetConsoleEnabled(true);
  }

  IdleLevel(const IdleLevel&) = delete;
  IdleLevel& operator=(const IdleLevel&) = delete;

  bool Loaded() const { return _loaded; }
  int WorldObjects() const { return _worldObjects; }
  Engine& engine() { return _engine; }

 private:
  std::filesystem::path _data;
  Engine _engine;
  int _worldObjects = 0;
  bool _loaded = false;
};

// Arg world 1: the default level as shipped (spawners aside); 0: its world objects emptied. The
// difference between the two is the world objects' share of an idle frame.
void BM_DefaultLevelWorldIdleFrame(benchmark::State& state) {
  IdleLevel level(state.range(0) != 0);
  if (!level.Loaded()) {
    state.SkipWithError("the default level did not load");
    return;
  }
  if (level.WorldObjects() == 0) {
    state.SkipWithError("the default level has no world objects to measure");
    return;
  }
  const long long before = ThreadAllocationCount();
  for (auto _ : state) level.engine().Tick(kFrame);
  state.counters["allocs/frame"] =
      static_cast<double>(ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["world objects"] = level.WorldObjects();
}
BENCHMARK(BM_DefaultLevelWorldIdleFrame)->ArgName("world")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
