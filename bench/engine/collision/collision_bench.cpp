// Collision cost on a level-sized world: 5 000 colliders spread over a 200 x 200 m area (one per
// 8 m², about 0.125 per square metre), between 0 and 2 m above the ground. A mix the game has:
// enemy- and pickup-sized balls (radius 0.5 m), upright capsules (radius 0.5 m, 2 m tall) and
// 1 m crates, and 200 trigger zones (balls of radius 2.5 m and 4 x 2 x 4 m boxes, some turned).
// Everything walks at up to 4 m/s and bounces off the area's edge; every object has a behaviour
// that hears its trigger messages.
//
//   ninja -C build/<dir> bench_engine_collision
//   taskset -c 2 build/<dir>/bench/bench_engine_collision --benchmark_repetitions=3
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "allocation_counter.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"

namespace burrow {
namespace {

constexpr int kColliders = 5000;
constexpr int kTriggers = 200;
constexpr float kHalfArea = 100.0f;  // 200 x 200 m
constexpr int kQueries = 1000;

// Stands in for the game's trigger handlers.
class ContactCounter : public Behaviour {
 public:
  static inline int64_t messages = 0;

 protected:
  void OnTriggerEnter(Collider&) override { ++messages; }
  void OnTriggerStay(Collider&) override { ++messages; }
  void OnTriggerExit(Collider&) override { ++messages; }
};

struct World {
  std::unique_ptr<Engine> engine;
  Physics* physics = nullptr;
  std::vector<Transform*> transforms;
  std::vector<glm::vec3> velocities;  // metres per second
  std::mt19937 rng{2024};

  World() {
    Debug::SetConsoleEnabled(false);
    engine = std::make_unique<Engine>();
    physics = &Physics::Get(*engine);
    std::uniform_real_distribution<float> across(-kHalfArea, kHalfArea);
    std::uniform_real_distribution<float> height(0.0f, 2.0f);
    std::uniform_real_distribution<float> speed(-4.0f, 4.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    for (int i = 0; i < kColliders; ++i) {
      GameObject& object = engine->scene().CreateGameObject("c");
      object.transform().setPosition({across(rng), height(rng), across(rng)});
      object.AddComponent<ContactCounter>();
      if (i % (kColliders / kTriggers) == 0) {
        // Interaction zones, gates, pits: a few metres across.
        Collider* zone = nullptr;
        if (i % 2 == 0) {
          zone = &object.AddComponent<SphereCollider>(2.5f);
        } else {
          object.transform().setRotation(glm::angleAxis(turn(rng), glm::vec3(0, 1, 0)));
          zone = &object.AddComponent<BoxCollider>(glm::vec3(4.0f, 2.0f, 4.0f));
        }
        zone->setIsTrigger(true);
      } else if (i % 3 == 0) {
        object.AddComponent<CapsuleCollider>(0.5f, 2.0f);
      } else if (i % 3 == 1) {
        object.AddComponent<SphereCollider>(0.5f);
      } else {
        object.AddComponent<BoxCollider>(glm::vec3(1.0f));
      }
      transforms.push_back(&object.transform());
      velocities.emplace_back(speed(rng), 0.0f, speed(rng));
    }
    physics->OnFixedStep(*engine);
  }

  // One physics step of walking: everything moves, bouncing off the area's edge.
  void Move() {
    const float dt = Time::kFixedDeltaTime;
    for (size_t i = 0; i < transforms.size(); ++i) {
      glm::vec3 p = transforms[i]->localPosition() + velocities[i] * dt;
      for (const int k : {0, 2}) {
        if (p[k] < -kHalfArea || p[k] > kHalfArea) velocities[i][k] = -velocities[i][k];
      }
      transforms[i]->setLocalPosition(p);
    }
  }

  // Points spread over the area at waist height.
  std::vector<glm::vec3> Points(int count) {
    std::uniform_real_distribution<float> across(-kHalfArea, kHalfArea);
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(across(rng), 1.0f, across(rng));
    return points;
  }
};

// Moving the 5 000 transforms is included in the time (a few per cent of it): the step has to
// retake every moved collider anyway.
void BM_FixedStep_5000Moving_200Triggers(benchmark::State& state) {
  World world;
  for (int i = 0; i < 50; ++i) {  // let the buffers grow to their steady size
    world.Move();
    world.physics->OnFixedStep(*world.engine);
  }
  ContactCounter::messages = 0;
  const long long before = AllocationCount();
  for (auto _ : state) {
    world.Move();
    world.physics->OnFixedStep(*world.engine);
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs/step"] = static_cast<double>(AllocationCount() - before) / steps;
  state.counters["contacts"] = static_cast<double>(world.physics->contactCount());
  state.counters["messages/step"] = static_cast<double>(ContactCounter::messages) / steps;
}
BENCHMARK(BM_FixedStep_5000Moving_200Triggers)->Unit(benchmark::kMicrosecond);

// One iteration is a batch of 1 000 queries. With moving:1 the world moves between batches, as it
// does between steps in the game (the time to retake it is not counted), so the batch starts with
// what the step left in the caches; moving:0 asks the same world again and again.
void BM_OverlapSphere_1000Queries_Radius6(benchmark::State& state) {
  World world;
  const std::vector<glm::vec3> centres = world.Points(kQueries);
  std::vector<Collider*> found;
  found.reserve(256);
  int64_t total = 0;
  long long allocations = 0;
  const bool moving = state.range(0) != 0;
  for (auto _ : state) {
    if (moving) {
      state.PauseTiming();
      world.Move();
      world.physics->SyncTransforms();
      state.ResumeTiming();
    }
    const long long before = AllocationCount();
    for (const glm::vec3& c : centres)
      total += world.physics->OverlapSphere(c, 6.0f, Physics::kAllLayers, found);
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(found.data());
  }
  const auto queries = static_cast<double>(state.iterations()) * kQueries;
  state.counters["found/query"] = static_cast<double>(total) / queries;
  state.counters["allocs/batch"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere_1000Queries_Radius6)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_OverlapBox_1000Queries_Turned4x2x4(benchmark::State& state) {
  World world;
  const std::vector<glm::vec3> centres = world.Points(kQueries);
  std::vector<glm::quat> turns;
  std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
  for (int i = 0; i < kQueries; ++i) turns.push_back(glm::angleAxis(turn(world.rng), glm::vec3(0, 1, 0)));
  std::vector<Collider*> found;
  found.reserve(256);
  int64_t total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kQueries; ++i) {
      total += world.physics->OverlapBox(centres[i], glm::vec3(2.0f, 1.0f, 2.0f), turns[i],
                                         Physics::kAllLayers, found);
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found/query"] =
      static_cast<double>(total) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_OverlapBox_1000Queries_Turned4x2x4)->Unit(benchmark::kMicrosecond);

// Level rays at waist height, 40 m long in any direction (aiming, line of sight).
void BM_Raycast_1000Rays_40m(benchmark::State& state) {
  World world;
  const std::vector<glm::vec3> origins = world.Points(kQueries);
  std::vector<glm::vec3> directions;
  std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
  for (int i = 0; i < kQueries; ++i) {
    const float a = turn(world.rng);
    directions.emplace_back(std::cos(a), 0.0f, std::sin(a));
  }
  RaycastHit hit;
  int64_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kQueries; ++i)
      hits += world.physics->Raycast(origins[i], directions[i], hit, 40.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit rate"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_Raycast_1000Rays_40m)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
