// Navigation costs on a level shaped like the game's default one (about 160 x 160 units): a sand
// sea with an underground layer below it, platform islands and paths painted over it, rocks and
// cliff walls as blockers. Building its mesh against loading it baked: BM_NavMeshBuild against
// BM_NavMeshCacheLoad.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"
#include "engine/navigation/nav_mesh_cache_key.hpp"
#include "engine/navigation/nav_world.hpp"
#include "engine/navigation/neighbour_grid.hpp"

#include <glm/geometric.hpp>

namespace burrow {
namespace {

constexpr int kUnderground = 8;
constexpr int kWorm = 16;
constexpr int kPlatform = 32;

// Small deterministic generator so every run measures the same work.
struct Lcg {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

NavSurface Rect(float x0, float z0, float x1, float z1, float height, int area) {
  NavSurface s;
  s.outline = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
  s.height = height;
  s.area = area;
  return s;
}

NavMeshSource BenchLevel() {
  NavMeshSource source;
  source.surfaces.push_back(Rect(0, 0, 160, 160, 0, kWorm));
  source.surfaces.push_back(Rect(0, 0, 160, 160, -3, kUnderground));
  // Islands (home base, scrap heaps, spitter ridge) and the paths between them.
  source.surfaces.push_back(Rect(60, 40, 100, 80, 0, kPlatform));
  source.surfaces.push_back(Rect(20, 100, 60, 140, 0, kPlatform));
  source.surfaces.push_back(Rect(110, 100, 150, 140, 0, kPlatform));
  source.surfaces.push_back(Rect(36, 60, 60, 66, 0, kPlatform));
  source.surfaces.push_back(Rect(36, 66, 42, 100, 0, kPlatform));
  source.surfaces.push_back(Rect(100, 60, 126, 66, 0, kPlatform));
  source.surfaces.push_back(Rect(120, 66, 126, 100, 0, kPlatform));
  // Cliff edges of the heaps with a gap to walk through, and rocks in the sand.
  source.blockers.push_back(NavBox{{40, 1.5f, 100}, {14, 1.5f, 0.5f}, 0});
  source.blockers.push_back(NavBox{{60, 1.5f, 120}, {0.5f, 1.5f, 20}, 0});
  Lcg rng{7};
  for (int i = 0; i < 24; ++i) {
    const float x = rng.Range(5, 155), z = rng.Range(5, 35);
    source.blockers.push_back(
        NavBox{{x, 1, z}, {rng.Range(0.5f, 2), 1, rng.Range(0.5f, 2)}, rng.Range(0, 90)});
  }
  return source;
}

const NavMesh& SharedMesh() {
  static const std::unique_ptr<NavMesh> mesh = NavMesh::Build(BenchLevel());
  return *mesh;
}

void BM_NavMeshBuild(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const NavMeshSource source = BenchLevel();
  NavMeshBuildSettings settings;
  settings.buildThreads = static_cast<int>(state.range(0));
  int polygons = 0;
  for (auto _ : state) {
    const auto mesh = NavMesh::Build(source, settings);
    polygons = mesh->PolygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
}
// Argument: build threads (1, or 0 for one per core).
BENCHMARK(BM_NavMeshBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a later start pays instead of BM_NavMeshBuild: the baked tiles put back into a mesh (the
// level's ground is still read, for obstacles), without the file.
void BM_NavMeshFromTiles(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const NavMeshSource source = BenchLevel();
  const std::vector<NavMeshTile> tiles = SharedMesh().Tiles();
  int polygons = 0;
  for (auto _ : state) {
    std::string problem;
    const auto mesh = NavMesh::FromTiles(source, {}, tiles, problem);
    polygons = mesh->PolygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshFromTiles)->Unit(benchmark::kMillisecond);

// A later start's whole load: read the cache file, check header, checksum and every tile, and
// put the tiles back.
void BM_NavMeshCacheLoad(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("burrow-bench-navcache-" + std::to_string(::getpid()));
  const NavMeshCache cache(folder);
  const NavMeshSource source = BenchLevel();
  cache.LoadOrBuild("bench", source);
  int polygons = 0;
  for (auto _ : state) {
    const auto mesh = cache.LoadOrBuild("bench", source);
    polygons = mesh->PolygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
  std::error_code error;
  state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(
                                  cache.FilePath("bench", NavMeshCacheKey(source, {})), error)) /
                              1024.0;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_NavMeshCacheLoad)->Unit(benchmark::kMillisecond);

void BM_SamplePosition100k(benchmark::State& state) {
  const NavMesh& mesh = SharedMesh();
  std::vector<glm::vec3> points;
  Lcg rng{11};
  for (int i = 0; i < 100000; ++i)
    points.emplace_back(rng.Range(-5, 165), rng.Range(-1, 1), rng.Range(-5, 165));
  const int masks[3] = {kWorm, kPlatform, kUnderground};
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      found += mesh.SamplePosition(points[i], 1.0f, masks[i % 3]).has_value() ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_SamplePosition100k)->Unit(benchmark::kMillisecond);

// One frame of 1 000 agents walking about the sand (the horde's area), each picking a new
// destination when it arrives.
void BM_Agents1000(benchmark::State& state) {
  const auto quality = static_cast<AvoidanceQuality>(state.range(0));
  NavWorld world(NavWorldSettings{.initialAgentCapacity = 1024});
  world.SetMesh(NavMesh::Build(BenchLevel()));
  Lcg rng{3};
  std::vector<NavAgentHandle> agents;
  NavAgentSettings settings;
  settings.areaMask = kWorm;
  settings.avoidance = quality;
  settings.stoppingDistance = 0.5f;
  // Points of the sand only (the islands are not the horde's).
  auto pick = [&] {
    for (;;) {
      const glm::vec3 p(rng.Range(2, 158), 0, rng.Range(2, 158));
      if (world.Mesh()->SamplePosition(p, 0.2f, kWorm)) return p;
    }
  };
  for (int i = 0; i < 1000; ++i) {
    agents.push_back(world.CreateAgent(pick(), settings));
    world.SetDestination(agents.back(), pick());
  }
  int arrivals = 0;
  auto frame = [&] {
    for (const NavAgentHandle agent : agents) {
      if (world.State(agent).arrived) {
        world.SetDestination(agent, pick());
        ++arrivals;
      }
    }
    world.Update(1.0f / 60.0f);
  };
  // Let the first paths settle: measure the steady state, not the start-up rush.
  for (int i = 0; i < 300; ++i) frame();
  arrivals = 0;
  for (auto _ : state) frame();
  // Destinations reached per second of game time: steering that cost less by walking worse shows here.
  state.counters["arrivals_per_s"] =
      static_cast<double>(arrivals) * 60.0 / static_cast<double>(state.iterations());
  int moving = 0;
  std::vector<glm::vec3> where;
  for (const NavAgentHandle agent : agents) {
    moving += glm::length(world.State(agent).velocity) > 0.1f ? 1 : 0;
    where.push_back(world.State(agent).position);
  }
  state.counters["moving"] = moving;
  // Pairs standing deeper than a tenth of their radii in each other at the end: a crowd whose
  // steering got cheaper by missing neighbours shows here.
  int overlapping = 0;
  const float apart = 2.0f * settings.radius * 0.9f;
  for (size_t i = 0; i < where.size(); ++i) {
    for (size_t j = i + 1; j < where.size(); ++j) {
      const glm::vec3 d = where[i] - where[j];
      overlapping += d.x * d.x + d.z * d.z < apart * apart && std::abs(d.y) < settings.height ? 1 : 0;
    }
  }
  state.counters["overlapping_pairs"] = overlapping;
}
BENCHMARK(BM_Agents1000)
    ->Arg(static_cast<int>(AvoidanceQuality::None))
    ->Arg(static_cast<int>(AvoidanceQuality::Low))
    ->Arg(static_cast<int>(AvoidanceQuality::Good))
    ->Arg(static_cast<int>(AvoidanceQuality::High))
    ->Unit(benchmark::kMillisecond);

// The default-shaped level blown up `scale` times along both axes: a wider world for crowds that
// outgrow the default one.
NavMeshSource ScaledBenchLevel(float scale) {
  NavMeshSource source = BenchLevel();
  for (NavSurface& surface : source.surfaces) {
    for (glm::vec2& point : surface.outline) point *= scale;
  }
  for (NavBox& box : source.blockers) {
    box.center.x *= scale;
    box.center.z *= scale;
    box.halfExtents.x *= scale;
    box.halfExtents.z *= scale;
  }
  return source;
}

// A wave of N agents on a level four times the default one's area (320 x 320), each asking for a
// path to a random point of the sand at once, with the default search budget. Each iteration runs
// frames until every agent has its path; the counters say how many frames the slowest waited (the
// game asks for at most 60: a second), the searches a frame served and what a frame cost then.
void BM_PathRequestWave(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  NavWorld world(NavWorldSettings{.initialAgentCapacity = count});
  world.SetMesh(NavMesh::Build(ScaledBenchLevel(2.0f)));
  Lcg rng{5};
  NavAgentSettings settings;
  settings.areaMask = kWorm;
  auto pick = [&] {
    for (;;) {
      const glm::vec3 p(rng.Range(4, 316), 0, rng.Range(4, 316));
      if (world.Mesh()->SamplePosition(p, 0.2f, kWorm)) return p;
    }
  };
  std::vector<NavAgentHandle> agents;
  for (int i = 0; i < count; ++i) agents.push_back(world.CreateAgent(pick(), settings));
  world.Update(1.0f / 60.0f);
  std::vector<char> served(agents.size());
  int slowest = 0, frames = 0;
  double seconds = 0.0, worst = 0.0;
  std::uint64_t searches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const NavAgentHandle agent : agents) world.SetDestination(agent, pick());
    std::fill(served.begin(), served.end(), 0);
    const std::uint64_t searchesBefore = world.PathSearchesStarted();
    state.ResumeTiming();
    int unserved = count;
    int frame = 0;
    while (unserved > 0 && frame < 600) {
      const auto start = std::chrono::steady_clock::now();
      world.Update(1.0f / 60.0f);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      seconds += took;
      worst = std::max(worst, took);
      ++frame;
      for (size_t i = 0; i < agents.size(); ++i) {
        if (served[i]) continue;
        const NavAgentState s = world.State(agents[i]);
        if (s.hasPath && !s.pathPending) {
          served[i] = 1;
          --unserved;
        }
      }
    }
    slowest = std::max(slowest, frame);
    frames += frame;
    searches += world.PathSearchesStarted() - searchesBefore;
  }
  state.counters["frames_to_all_paths"] = slowest;
  state.counters["searches_per_frame"] = static_cast<double>(searches) / static_cast<double>(frames);
  state.counters["ms_per_frame"] = 1000.0 * seconds / static_cast<double>(frames);
  state.counters["worst_frame_ms"] = 1000.0 * worst;
}
BENCHMARK(BM_PathRequestWave)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The crowd's neighbour search alone: a thousand agents at the density of a busy yard (one per
// 1.5 square metres), the six nearest within 1.4 m of each, grid built every time as in a frame.
void BM_NeighbourGrid1000(benchmark::State& state) {
  Lcg rng{99};
  std::vector<NeighbourGrid::Point> points;
  for (int i = 0; i < 1000; ++i) points.push_back({rng.Range(0, 56), 0.0f, rng.Range(0, 26), 2.0f});
  NeighbourGrid grid;
  std::uint32_t indices[6];
  float dist[6];
  int found = 0;
  for (auto _ : state) {
    grid.Build(points, 1.4f);
    found = 0;
    for (std::uint32_t i = 0; i < points.size(); ++i) found += grid.Nearest(i, 1.4f, 6, indices, dist);
    benchmark::DoNotOptimize(found);
  }
  state.counters["neighbours"] = found / 1000.0;
}
BENCHMARK(BM_NeighbourGrid1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
