// Any text as a level file, loaded the way the game loads one: read, navigation mesh, walls, scene
// objects from the engine test level's prefabs with their scene values, then a few frames played.
// Never a crash; a level that cannot be loaded always says why, and so does every reader refusal.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/engine_test/engine_test_prefabs.hpp"
#include "content/level/level_scene.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/level/level_file.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"

namespace {

constexpr const char* kAddress = "levels/fuzz_level.json";
constexpr int kFrames = 3;

// The services a level runs on, and the engine test prefabs (no level controller: it would read the
// game's tables and saves on every input).
void Prepare(burrow::Engine& engine) {
  using namespace burrow;
  Assets& assets = Assets::Get(engine);
  Scheduler::Get(engine);
  Tweens::Get(engine);
  Physics::Get(engine);
  Navigation::Get(engine);
  RegisterEngineTestPrefabs(assets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace burrow;
  static const bool quiet = [] {
    Debug::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);

  // The reader alone: a refusal always names its reason.
  std::vector<std::string> problems;
  if (!LevelFileReader::Parse("fuzz.json", text, problems) && problems.empty()) __builtin_trap();

  TextAssets::Register(kAddress, std::move(text));
  {
    Engine engine;
    Prepare(engine);
    const LevelSceneResult result = LoadLevelScene(engine, kAddress);
    if (!result.loaded && result.problems.empty()) __builtin_trap();
    if (result.loaded) {
      for (int i = 0; i < kFrames && !engine.hasQuit(); ++i) engine.Tick(1.0f / 60.0f);
    }
    engine.Quit();
  }
  TextAssets::Unregister(kAddress);
  return 0;
}
