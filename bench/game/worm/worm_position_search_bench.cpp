// The two searches the worm makes when it surfaces and when it pops back, at their worst: every one
// of the 36 × 30 samples projected (the closest valid position always samples them all, and costs
// most where every sample finds sand), and a fan whose every direction runs to its 29th sample before
// leaving a round island of sand.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/navigation/nav_mesh.hpp"
#include "game/worm/worm_position_search.hpp"

namespace burrow {
namespace {

std::unique_ptr<NavMesh> SandSquare() {
  NavMeshSource source;
  source.surfaces.push_back(
      NavSurface{{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}, 0.0f, NavMeshArea::Worm, "sand"});
  return NavMesh::Build(source);
}

// A 36-sided island of sand of radius 10 around the origin.
std::unique_ptr<NavMesh> SandIsland() {
  NavSurface island{{}, 0.0f, NavMeshArea::Worm, "island"};
  for (int i = 0; i < 36; ++i) {
    const float a = static_cast<float>(i) * 10.0f * 3.14159265f / 180.0f;
    island.outline.emplace_back(10.0f * std::cos(a), 10.0f * std::sin(a));
  }
  NavMeshSource source;
  source.surfaces.push_back(island);
  return NavMesh::Build(source);
}

void BM_ClosestValidPositionAllSamplesOnSand(benchmark::State& state) {
  const auto mesh = SandSquare();
  const WormPositionSearch search(*mesh);
  for (auto _ : state) benchmark::DoNotOptimize(search.ClosestValidPosition({0, 0, 0}, 10.0f));
}
BENCHMARK(BM_ClosestValidPositionAllSamplesOnSand)->Unit(benchmark::kMicrosecond);

void BM_FanSearchEveryDirectionFailsLast(benchmark::State& state) {
  const auto mesh = SandIsland();
  const WormPositionSearch search(*mesh);
  // The shortest destination for which no way stays on the island: every direction then runs as
  // far as the island allows before it fails, so the fan makes nearly all its samples.
  glm::vec3 destination(0.0f);
  for (float d = 9.0f; d < 14.0f; d += 0.01f) {
    if (!search.ValidDestination({0, 0, 0}, {d, 0, 0}).valid) {
      destination = glm::vec3(d, 0.0f, 0.0f);
      break;
    }
  }
  if (destination.x == 0.0f) state.SkipWithError("every destination found a way");
  for (auto _ : state) benchmark::DoNotOptimize(search.ValidDestination({0, 0, 0}, destination));
}
BENCHMARK(BM_FanSearchEveryDirectionFailsLast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
