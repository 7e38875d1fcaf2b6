// Navigation costs on the engine test level (levels/engine_test.json): building its mesh, a
// thousand agents walking it frame after frame through the whole engine, and position sampling.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/level/default_level.hpp"
#include "content/level/level_scene.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace {

constexpr std::string_view kLevel = "levels/engine_test.json";
constexpr float kFrame = 1.0f / 60.0f;

// The same source the level loader builds: surfaces, and walls as blockers.
NavMeshSource LevelSource() {
  std::vector<std::string> problems;
  auto level = ReadLevelFile(kLevel, problems);
  NavMeshSource source;
  if (!level) return source;
  for (const LevelSurface& surface : level->surfaces) {
    source.surfaces.push_back(NavSurface{surface.outline, surface.height, surface.area, surface.name});
  }
  for (const LevelWall& wall : level->walls) {
    source.blockers.push_back(NavBox{wall.center, wall.size * 0.5f, wall.yaw});
  }
  return source;
}

// Arg: voxelising threads (0: one per core, at most 8).
void BM_EngineTestNavMeshBuild(benchmark::State& state) {
  const NavMeshSource source = LevelSource();
  NavMeshBuildSettings settings;
  settings.buildThreads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto mesh = NavMesh::Build(source, settings);
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["polygons"] = NavMesh::Build(source, settings)->PolygonCount();
}
BENCHMARK(BM_EngineTestNavMeshBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

glm::vec3 YardPoint(Random& random) {
  return {random.Range(-28.0f, 28.0f), 0.0f, random.Range(-13.0f, 13.0f)};
}

// One frame of the whole level with a thousand extra agents crossing the yard (through the gate's
// gap and around the rock); each gets a new destination when it arrives. Arg: 1 with avoidance, 0
// without.
void BM_EngineTestThousandAgentsFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  // The level bakes its navmesh into the data folder: the bench's own, never the player's.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("burrow-bench-engine-test-" + std::to_string(::getpid()));
  PersistentData::SetRoot(data);
  Engine engine;
  LoadLevel(engine, kLevel);
  Random random(42);
  NavAgentSettings settings;
  settings.radius = 0.35f;
  settings.stoppingDistance = 0.5f;
  settings.avoidance = state.range(0) != 0 ? AvoidanceQuality::High : AvoidanceQuality::None;
  settings.areaMask = 1;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 1000; ++i) {
    GameObject& go = engine.scene().CreateGameObject("Crowd");
    go.transform().setPosition(YardPoint(random));
    agents.push_back(&go.AddComponent<NavMeshAgent>(settings));
    agents.back()->SetDestination(YardPoint(random));
  }
  auto retarget = [&] {
    for (NavMeshAgent* agent : agents) {
      if (agent->hasArrived()) agent->SetDestination(YardPoint(random));
    }
  };
  // Past the first path searches, into steady walking.
  for (int i = 0; i < 120; ++i) {
    engine.Tick(kFrame);
    retarget();
  }
  for (auto _ : state) {
    engine.Tick(kFrame);
    retarget();
  }
  int moving = 0;
  for (const NavMeshAgent* agent : agents) moving += agent->hasPath() && !agent->hasArrived() ? 1 : 0;
  state.counters["moving"] = moving;
  PersistentData::SetRoot({});
  std::error_code error;
  std::filesystem::remove_all(data, error);
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_EngineTestThousandAgentsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 100 000 samples at random points over the level (both layers, walls included), every area.
void BM_EngineTestSamplePosition100k(benchmark::State& state) {
  const auto mesh = NavMesh::Build(LevelSource());
  Random random(7);
  std::vector<glm::vec3> points;
  for (int i = 0; i < 100000; ++i) {
    points.push_back({random.Range(-32.0f, 42.0f), random.Range(-3.5f, 0.5f), random.Range(-16.0f, 16.0f)});
  }
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (const glm::vec3& point : points) found += mesh->SamplePosition(point, 1.0f, kNavAllAreas) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_EngineTestSamplePosition100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace burrow
