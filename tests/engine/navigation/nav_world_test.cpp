#include "engine/navigation/nav_world.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/log/log_capture.hpp"
#include "nav_test_level.hpp"

namespace burrow {
namespace {

using test::kPlatform;
using test::kUnderground;
using test::kWorm;

constexpr float kFrame = 1.0f / 60.0f;

float Planar(const glm::vec3& v) {
  return std::sqrt(v.x * v.x + v.z * v.z);
}

// A navigation world on a small level, advanced in fixed frames like the headless engine.
class NavWorldTest : public ::testing::Test {
 protected:
  void Load(const NavMeshSource& source) { world.SetMesh(NavMesh::Build(source)); }
  void SetUp() override { Load(test::YardSource()); }

  // Advances whole frames; calls watch after each one.
  void Simulate(float seconds, const std::function<void()>& watch = {}) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      world.Update(kFrame);
      if (watch) watch();
    }
  }

  // Runs until the agent arrives or the time is up; returns the seconds taken (or a negative value).
  float RunUntilArrived(NavAgentHandle agent, float limit) {
    for (int i = 1; i * kFrame <= limit; ++i) {
      world.Update(kFrame);
      if (world.State(agent).arrived) return static_cast<float>(i) * kFrame;
    }
    return -1.0f;
  }

  static NavAgentSettings Walker(int mask = kPlatform) {
    NavAgentSettings s;
    s.areaMask = mask;
    return s;
  }

  NavWorld world;
};

TEST_F(NavWorldTest, AgentsStopWithinTheirStoppingDistance) {
  for (const float stopping : {0.0f, 1.0f, 2.5f}) {
    SCOPED_TRACE(stopping);
    NavAgentSettings s = Walker();
    s.stoppingDistance = stopping;
    const NavAgentHandle agent = world.CreateAgent({2, 0, 17}, s);
    const glm::vec3 goal{12, 0, 17};
    ASSERT_TRUE(world.SetDestination(agent, goal));
    EXPECT_TRUE(world.State(agent).hasPath);
    ASSERT_GT(RunUntilArrived(agent, 10), 0);
    // Let it settle, then it stands where it stopped: no overshoot past the stopping distance.
    Simulate(1.0f);
    const NavAgentState state = world.State(agent);
    const float distance = glm::distance(state.position, goal);
    EXPECT_LE(distance, stopping + 0.1f);
    EXPECT_GE(distance, stopping - 0.1f);
    EXPECT_LT(glm::length(state.velocity), 0.05f);
    EXPECT_TRUE(state.arrived);
    world.DestroyAgent(agent);
  }
}

TEST_F(NavWorldTest, SpeedAndAccelerationBoundTheMotion) {
  NavAgentSettings s = Walker();
  s.speed = 2.0f;
  s.acceleration = 4.0f;
  const NavAgentHandle agent = world.CreateAgent({2, 0, 17}, s);
  ASSERT_TRUE(world.SetDestination(agent, {28, 0, 17}));
  float fastest = 0;
  float time = 0;
  Simulate(4.0f, [&] {
    time += kFrame;
    const float speed = Planar(world.State(agent).velocity);
    fastest = std::max(fastest, speed);
    EXPECT_LE(speed, s.acceleration * time + 0.01f);  // from rest, no faster than it can speed up
  });
  EXPECT_LE(fastest, s.speed + 0.01f);
  EXPECT_GE(fastest, s.speed - 0.05f);
}

TEST_F(NavWorldTest, PathGoesAroundTheWallNeverThroughIt) {
  const NavAgentHandle agent = world.CreateAgent({5, 0, 5}, Walker());
  ASSERT_TRUE(world.SetDestination(agent, {25, 0, 5}));
  bool insideWall = false;
  float highest = 0;
  float walked = 0;
  glm::vec3 last = world.State(agent).position;
  for (int i = 0; i < 60 * 20 && !world.State(agent).arrived; ++i) {
    world.Update(kFrame);
    const glm::vec3 p = world.State(agent).position;
    // The wall is x 14.5..15.5 below z 14; the agent's centre keeps its radius away from it.
    if (p.x > 14.1f && p.x < 15.9f && p.z < 14.0f) insideWall = true;
    highest = std::max(highest, p.z);
    walked += glm::distance(p, last);
    last = p;
  }
  EXPECT_TRUE(world.State(agent).arrived);
  EXPECT_FALSE(insideWall);
  EXPECT_GE(highest, 14.0f);
  EXPECT_GT(walked, 25.0f);
}

TEST_F(NavWorldTest, MoveSlidesAlongEdgesAndWalls) {
  const NavAgentHandle agent = world.CreateAgent({5, 0, 2}, Walker());
  // Pushed down-right past the yard's south edge (walkable from z 0.5): slides east along it.
  ASSERT_TRUE(world.Move(agent, {3, 0, -5}));
  glm::vec3 p = world.State(agent).position;
  EXPECT_NEAR(p.x, 8.0f, 0.2f);
  EXPECT_NEAR(p.z, 0.5f, 0.15f);
  EXPECT_NEAR(p.y, 0.0f, 0.05f);

  // Into the wall face (x 14) at a slant: stops at the face and slides north, never jumps the wall.
  ASSERT_TRUE(world.Warp(agent, {13, 0, 5}));
  ASSERT_TRUE(world.Move(agent, {4, 0, 2}));
  p = world.State(agent).position;
  EXPECT_NEAR(p.x, 14.0f, 0.15f);
  EXPECT_NEAR(p.z, 7.0f, 0.2f);

  // A move keeps the destination.
  ASSERT_TRUE(world.SetDestination(agent, {5, 0, 10}));
  world.Update(kFrame);
  ASSERT_TRUE(world.Move(agent, {-1, 0, 0}));
  EXPECT_TRUE(world.State(agent).hasPath);
  EXPECT_GT(RunUntilArrived(agent, 10), 0);
}

TEST_F(NavWorldTest, ExternalMovesFollowTheSurface) {
  // A movement controller sets the object's position; the agent holds it on its areas.
  const NavAgentHandle agent = world.CreateAgent({28, 0, 10}, Walker());
  world.SetPosition(agent, {33, 0.7f, 10});  // onto the sand, which is not Platform
  glm::vec3 p = world.State(agent).position;
  EXPECT_NEAR(p.x, 30.0f, 0.05f);  // where the yard meets the sand (no wall there, so no radius)
  EXPECT_NEAR(p.y, 0.0f, 0.05f);   // height comes from the ground
  EXPECT_EQ(glm::length(world.State(agent).velocity), 0.0f);
  // A disabled agent only remembers; enabling puts it on the nearest ground.
  world.SetEnabled(agent, false);
  world.SetPosition(agent, {20, 0.5f, 18});
  EXPECT_EQ(world.State(agent).position, glm::vec3(20, 0.5f, 18));
  world.SetEnabled(agent, true);
  p = world.State(agent).position;
  EXPECT_NEAR(p.x, 20.0f, 0.05f);
  EXPECT_NEAR(p.y, 0.0f, 0.05f);
  EXPECT_NEAR(p.z, 18.0f, 0.05f);
}

TEST_F(NavWorldTest, ClosedGateCutsThePassageAndOpeningRestoresIt) {
  Load(test::GateSource());
  const NavObstacleHandle gate = world.CreateObstacle(test::GateBox(), true);
  ASSERT_TRUE(world.IsObstacleEnabled(gate));
  const NavAgentHandle agent = world.CreateAgent({3, 0, 5}, Walker(kNavAllAreas));
  const glm::vec3 goal{21, 0, 5};
  ASSERT_TRUE(world.SetDestination(agent, goal));
  Simulate(8.0f);
  NavAgentState state = world.State(agent);
  EXPECT_TRUE(state.pathPartial);
  EXPECT_LT(state.position.x, 11.8f);  // waits in front of the gate (its face minus the radius)
  EXPECT_GT(state.position.x, 9.0f);

  world.SetObstacleEnabled(gate, false);
  ASSERT_TRUE(world.SetDestination(agent, goal));
  ASSERT_GT(RunUntilArrived(agent, 10), 0);
  state = world.State(agent);
  EXPECT_FALSE(state.pathPartial);
  EXPECT_LT(glm::distance(state.position, goal), 0.1f);

  // Closing on an agent standing in the passage pushes it to the nearest open ground.
  ASSERT_TRUE(world.Warp(agent, {12, 0, 5}));
  world.SetObstacleEnabled(gate, true);
  world.Update(kFrame);
  state = world.State(agent);
  EXPECT_TRUE(state.onNavMesh);
  EXPECT_GT(std::abs(state.position.x - 12.0f), 0.7f);
  world.DestroyObstacle(gate);
  EXPECT_FALSE(world.Contains(gate));
  EXPECT_TRUE(world.Mesh()->SamplePosition({12, 0, 5}, 0.1f, kNavAllAreas));
}

TEST_F(NavWorldTest, UndergroundIsReachedOnlyWithItsMask) {
  // A sand walker sent below the sand stays on the surface.
  const NavAgentHandle surface = world.CreateAgent({35, 0, 10}, Walker(kWorm));
  ASSERT_TRUE(world.SetDestination(surface, {45, -3, 10}));
  Simulate(5.0f);
  EXPECT_NEAR(world.State(surface).position.y, 0.0f, 0.05f);
  EXPECT_NEAR(world.State(surface).position.x, 45.0f, 0.1f);

  // An underground walker placed at the surface point drops to its own layer and walks there.
  const NavAgentHandle digger = world.CreateAgent({35, 0, 5}, Walker(kUnderground));
  EXPECT_NEAR(world.State(digger).position.y, -3.0f, 0.05f);
  ASSERT_TRUE(world.SetDestination(digger, {45, -3, 15}));
  ASSERT_GT(RunUntilArrived(digger, 10), 0);
  EXPECT_NEAR(world.State(digger).position.y, -3.0f, 0.05f);
  // The two layers do not see each other: the surface walker passing above is not avoided.
  EXPECT_FALSE(world.Mesh()->SamplePosition({40, -3, 10}, 1, kWorm));
}

TEST_F(NavWorldTest, DivingSwitchesLayersWhileTheObjectStaysAtTheSurface) {
  // The worm dives: area Underground, base offset 3. Its object keeps the surface height while
  // the mesh point is the underground one; surfacing restores both.
  NavAgentSettings s = Walker(kWorm);
  const NavAgentHandle worm = world.CreateAgent({40, 0, 10}, s);
  s.areaMask = kUnderground;
  world.SetSettings(worm, s);
  s.baseOffset = 3.0f;
  world.SetSettings(worm, s);
  NavAgentState state = world.State(worm);
  EXPECT_TRUE(state.onNavMesh);
  EXPECT_NEAR(state.position.y, 0.0f, 0.05f);
  ASSERT_TRUE(world.Mesh()->SamplePosition(state.position - glm::vec3(0, 3, 0), 0.05f, kUnderground));

  // Steered underground by its movement controller.
  world.SetPosition(worm, {42, 0, 10});
  state = world.State(worm);
  EXPECT_NEAR(state.position.x, 42.0f, 0.05f);
  EXPECT_NEAR(state.position.y, 0.0f, 0.05f);

  s.areaMask = kWorm;
  s.baseOffset = 0.0f;
  world.SetSettings(worm, s);
  state = world.State(worm);
  EXPECT_NEAR(state.position.y, 0.0f, 0.05f);
  EXPECT_EQ(world.Mesh()->SamplePosition(state.position, 0.05f, kNavAllAreas)->mask, kWorm);
}

TEST_F(NavWorldTest, AgentsSteerAroundEachOther) {
  // Head-on along the same line: both get through without walking into each other.
  const NavAgentHandle a = world.CreateAgent({18, 0, 10}, Walker());
  const NavAgentHandle b = world.CreateAgent({28, 0, 10}, Walker());
  ASSERT_TRUE(world.SetDestination(a, {28, 0, 10}));
  ASSERT_TRUE(world.SetDestination(b, {18, 0, 10}));
  float closest = 1e9f;
  Simulate(8.0f,
           [&] { closest = std::min(closest, Planar(world.State(a).position - world.State(b).position)); });
  EXPECT_GT(closest, 0.9f);  // two radii are 1.0
  EXPECT_LT(glm::distance(world.State(a).position, glm::vec3(28, 0, 10)), 0.3f);
  EXPECT_LT(glm::distance(world.State(b).position, glm::vec3(18, 0, 10)), 0.3f);
}

// Every avoidance quality, in crossings where walking straight on means walking into each other.
TEST_F(NavWorldTest, CrowdsCrossWithoutWalkingIntoEachOther) {
  struct Crossing {
    const char* name;
    glm::vec3 fromA, toA, stepA;  // group A: first start, first goal, offset between members
    glm::vec3 fromB, toB, stepB;
  };
  // East of the wall the yard is open (x 16..30, z 0..20).
  const Crossing crossings[] = {
      {"two head on", {17, 0, 10}, {29, 0, 10}, {0, 0, 0}, {29, 0, 10}, {17, 0, 10}, {0, 0, 0}},
      {"two at right angles", {17, 0, 10}, {29, 0, 10}, {0, 0, 0}, {23, 0, 4}, {23, 0, 16}, {0, 0, 0}},
      {"two columns head on", {17, 0, 4}, {29, 0, 4}, {0, 0, 2}, {29, 0, 4}, {17, 0, 4}, {0, 0, 2}},
      {"two columns crossed", {17, 0, 6}, {29, 0, 6}, {0, 0, 1.5f}, {20, 0, 1}, {20, 0, 19}, {1.5f, 0, 0}},
  };
  const AvoidanceQuality qualities[] = {AvoidanceQuality::Low, AvoidanceQuality::Medium,
                                        AvoidanceQuality::Good, AvoidanceQuality::High};
  for (const Crossing& crossing : crossings) {
    for (const AvoidanceQuality quality : qualities) {
      SCOPED_TRACE(::testing::Message() << crossing.name << ", quality " << static_cast<int>(quality));
      NavWorld w;
      w.SetMesh(NavMesh::Build(test::YardSource()));
      NavAgentSettings s = Walker();
      s.avoidance = quality;
      const int members = glm::length(crossing.stepA) > 0.0f ? 6 : 1;
      std::vector<NavAgentHandle> agents;
      std::vector<glm::vec3> goals;
      for (int i = 0; i < members; ++i) {
        const float k = static_cast<float>(i);
        for (const auto& [from, to, step] : {std::tuple{crossing.fromA, crossing.toA, crossing.stepA},
                                             std::tuple{crossing.fromB, crossing.toB, crossing.stepB}}) {
          agents.push_back(w.CreateAgent(from + step * k, s));
          goals.push_back(to + step * k);
          ASSERT_TRUE(w.SetDestination(agents.back(), goals.back()));
        }
      }
      float closest = 1e9f;
      float fastest = 0.0f, hardestChange = 0.0f;
      std::vector<glm::vec3> velocities(agents.size(), glm::vec3(0.0f));
      // Crossing columns jostle: some are pushed the long way round, so they get time enough.
      for (int frame = 0; frame < 60 * 20; ++frame) {
        w.Update(kFrame);
        for (size_t i = 0; i < agents.size(); ++i) {
          // Steering round the others never outruns the agent's speed or acceleration.
          const glm::vec3 velocity = w.State(agents[i]).velocity;
          fastest = std::max(fastest, Planar(velocity));
          hardestChange = std::max(hardestChange, Planar(velocity - velocities[i]));
          velocities[i] = velocity;
          for (size_t j = i + 1; j < agents.size(); ++j) {
            closest = std::min(closest, Planar(w.State(agents[i]).position - w.State(agents[j]).position));
          }
        }
      }
      EXPECT_GT(closest, 0.8f);  // two radii are 1.0
      EXPECT_LE(fastest, s.speed + 0.01f);
      EXPECT_LE(hardestChange, s.acceleration * kFrame + 0.01f);
      for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_TRUE(w.State(agents[i]).arrived) << "agent " << i;
        EXPECT_LT(Planar(w.State(agents[i]).position - goals[i]), 0.5f) << "agent " << i;
      }
    }
  }
}

TEST_F(NavWorldTest, ChasersKeepUpWithATargetMovedEveryStep) {
  // A pack chasing the hero sets its destination on every physics step; nobody may starve while
  // paths are searched again and again.
  std::vector<NavAgentHandle> pack;
  for (int i = 0; i < 20; ++i) {
    NavAgentSettings s = Walker();
    s.stoppingDistance = 1.5f;
    pack.push_back(world.CreateAgent({2.0f + (i % 5) * 1.5f, 0, 2.0f + (i / 5) * 1.5f}, s));
  }
  glm::vec3 hero{12, 0, 4};
  for (int frame = 0; frame < 60 * 8; ++frame) {
    hero.z = std::min(18.0f, hero.z + kFrame);  // walks north at 1 unit per second
    for (const NavAgentHandle agent : pack) ASSERT_TRUE(world.SetDestination(agent, hero));
    world.Update(kFrame);
  }
  // They started 12 to 17 units away; now they crowd round the hero, 20 bodies deep.
  float total = 0;
  for (const NavAgentHandle agent : pack) {
    const float distance = glm::distance(world.State(agent).position, hero);
    total += distance;
    EXPECT_LT(distance, 7.0f);
    EXPECT_EQ(world.State(agent).destination, world.Mesh()->SamplePosition(hero, 0.1f, kPlatform)->position);
  }
  EXPECT_LT(total / static_cast<float>(pack.size()), 4.0f);
}

// A chaser sets its destination every step; while the hero stays near the path's end, the end
// slides after him along the surface and nothing is searched again. Only a jump far away (behind
// the wall) asks for a new search.
TEST_F(NavWorldTest, AChasedTargetMovesThePathsEndWithoutANewSearch) {
  const NavAgentHandle chaser = world.CreateAgent({3, 0, 17}, Walker());
  glm::vec3 hero{20, 0, 17};
  ASSERT_TRUE(world.SetDestination(chaser, hero));
  while (world.State(chaser).pathPending) world.Update(kFrame);
  const std::uint64_t searches = world.PathSearchesStarted();
  ASSERT_GT(searches, 0u);
  for (int frame = 0; frame < 60 * 3; ++frame) {
    hero += glm::vec3(kFrame * 2.0f, 0.0f, -kFrame * 1.5f);  // 2.5 units a second, to (26, 0, 12.5)
    ASSERT_TRUE(world.SetDestination(chaser, hero));
    world.Update(kFrame);
    ASSERT_FALSE(world.State(chaser).pathPending) << "frame " << frame;
  }
  EXPECT_EQ(world.PathSearchesStarted(), searches);
  ASSERT_TRUE(world.State(chaser).destination);
  EXPECT_LT(glm::distance(*world.State(chaser).destination, hero), 0.05f);
  Simulate(6.0f);
  EXPECT_TRUE(world.State(chaser).arrived);
  EXPECT_LT(Planar(world.State(chaser).position - hero), 0.5f);

  ASSERT_TRUE(world.SetDestination(chaser, {5, 0, 3}));  // round the wall
  Simulate(0.1f);
  EXPECT_EQ(world.PathSearchesStarted(), searches + 1);
}

TEST_F(NavWorldTest, RotationFollowsMovementUnlessSwitchedOff) {
  NavAgentSettings s = Walker();
  s.angularSpeed = 360.0f;
  const NavAgentHandle turning = world.CreateAgent({20, 0, 10}, s);
  s.updateRotation = false;
  const NavAgentHandle fixed = world.CreateAgent({20, 0, 5}, s);
  world.SetYaw(turning, 0);
  world.SetYaw(fixed, 30);
  ASSERT_TRUE(world.SetDestination(turning, {28, 0, 10}));  // due +x: yaw 90
  ASSERT_TRUE(world.SetDestination(fixed, {28, 0, 5}));
  Simulate(0.1f);
  const float early = world.State(turning).yawDegrees;
  EXPECT_GT(early, 0.0f);
  EXPECT_LE(early, 360.0f * 0.1f + 0.5f);  // angular speed bounds the turn
  Simulate(1.0f);
  EXPECT_NEAR(world.State(turning).yawDegrees, 90.0f, 2.0f);
  EXPECT_FLOAT_EQ(world.State(fixed).yawDegrees, 30.0f);
}

TEST_F(NavWorldTest, DisabledAgentsStandStillAndRefuseDestinations) {
  const NavAgentHandle agent = world.CreateAgent({5, 0, 17}, Walker());
  ASSERT_TRUE(world.SetDestination(agent, {12, 0, 17}));
  Simulate(0.5f);
  const glm::vec3 before = world.State(agent).position;
  world.SetEnabled(agent, false);
  LogCapture log;
  EXPECT_FALSE(world.SetDestination(agent, {12, 0, 17}));
  EXPECT_FALSE(world.SetDestination(agent, {12, 0, 17}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);  // reported once, not every step
  EXPECT_FALSE(world.Move(agent, {1, 0, 0}));
  EXPECT_FALSE(world.Warp(agent, {6, 0, 6}));
  Simulate(1.0f);
  NavAgentState state = world.State(agent);
  EXPECT_FALSE(state.enabled);
  EXPECT_FALSE(state.onNavMesh);
  EXPECT_FALSE(state.hasPath);
  EXPECT_EQ(state.position, before);
  EXPECT_EQ(state.velocity, glm::vec3(0.0f));
  // Enabled again it stands where it was, without its old path.
  world.SetEnabled(agent, true);
  state = world.State(agent);
  EXPECT_TRUE(state.onNavMesh);
  EXPECT_FALSE(state.hasPath);
  EXPECT_LT(glm::distance(state.position, before), 0.01f);
}

TEST_F(NavWorldTest, OffMeshAgentsWaitAndReportOnce) {
  LogCapture log;
  const NavAgentHandle agent = world.CreateAgent({100, 0, 100}, Walker());
  EXPECT_FALSE(world.State(agent).onNavMesh);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not close enough to the navigation mesh"));
  EXPECT_FALSE(world.SetDestination(agent, {5, 0, 5}));
  Simulate(0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);  // placement once, walking once
  world.SetPosition(agent, {10, 1.0f, 10});
  world.Update(kFrame);
  EXPECT_TRUE(world.State(agent).onNavMesh);
  EXPECT_NEAR(world.State(agent).position.y, 0.0f, 0.05f);
  // Destinations nowhere near its areas are refused and leave the agent as it was.
  EXPECT_FALSE(world.SetDestination(agent, {100, 0, 100}));
  EXPECT_FALSE(world.SetDestination(agent, {40, 0, 10}));  // sand: not Platform
  EXPECT_FALSE(world.State(agent).hasPath);
  EXPECT_FALSE(world.Warp(agent, {100, 0, 100}));
}

TEST_F(NavWorldTest, StaleHandlesAreIgnored) {
  const NavAgentHandle first = world.CreateAgent({5, 0, 5}, Walker());
  world.DestroyAgent(first);
  const NavAgentHandle second = world.CreateAgent({6, 0, 6}, Walker());
  EXPECT_EQ(first.index, second.index);  // slot reused, generation moved on
  EXPECT_NE(first, second);
  EXPECT_FALSE(world.Contains(first));
  EXPECT_FALSE(world.Settings(first));
  EXPECT_FALSE(world.SetDestination(first, {10, 0, 10}));
  world.SetEnabled(first, false);
  world.DestroyAgent(first);
  EXPECT_TRUE(world.State(second).enabled);
  EXPECT_EQ(world.AgentCount(), 1);
  EXPECT_FALSE(world.State(NavAgentHandle{}).onNavMesh);
  EXPECT_FALSE(world.Contains(NavObstacleHandle{}));
  world.SetObstacleEnabled(NavObstacleHandle{3, 1}, true);  // never made: nothing happens
}

TEST_F(NavWorldTest, ManyAgentsGrowTheCrowdAndAllArrive) {
  NavWorld small(NavWorldSettings{.initialAgentCapacity = 4});
  small.SetMesh(NavMesh::Build(test::YardSource()));
  std::vector<NavAgentHandle> agents;
  for (int i = 0; i < 12; ++i) {
    const float z = 2.0f + 1.4f * static_cast<float>(i);
    agents.push_back(small.CreateAgent({2, 0, z}, Walker()));
    ASSERT_TRUE(small.SetDestination(agents.back(), {12, 0, z}));
  }
  for (int i = 0; i < 60 * 10; ++i) small.Update(kFrame);
  for (const NavAgentHandle agent : agents) {
    EXPECT_TRUE(small.State(agent).arrived)
        << small.State(agent).position.x << " " << small.State(agent).position.z << " path "
        << small.State(agent).hasPath << " pend " << small.State(agent).pathPending << " rem "
        << small.State(agent).remainingDistance << " on " << small.State(agent).onNavMesh;
    EXPECT_NEAR(small.State(agent).position.x, 12.0f, 0.4f);
  }
}

// A wave spawning at once: the searches are spread over frames (the first frame does not pay for
// them all), the agents waiting say so, and every one gets its path within a few frames.
TEST_F(NavWorldTest, ABurstOfPathRequestsIsSpreadOverFramesAndAllAreServed) {
  std::vector<NavAgentHandle> agents;
  for (int i = 0; i < 600; ++i) {
    const float k = static_cast<float>(i);
    agents.push_back(world.CreateAgent(
        {1.0f + std::fmod(k * 0.37f, 12.0f), 0, 1.0f + std::fmod(k * 0.53f, 18.0f)}, Walker()));
    ASSERT_TRUE(world.SetDestination(agents.back(),
                                     {18.0f + std::fmod(k * 0.71f, 10.0f), 0, 2.0f + std::fmod(k, 16.0f)}));
  }
  auto pending = [&] {
    return std::count_if(agents.begin(), agents.end(),
                         [&](NavAgentHandle a) { return world.State(a).pathPending; });
  };
  EXPECT_EQ(pending(), 600);
  world.Update(kFrame);
  EXPECT_GT(pending(), 0);
  EXPECT_LT(pending(), 600);
  Simulate(0.5f);
  EXPECT_EQ(pending(), 0);
  for (const NavAgentHandle a : agents) {
    EXPECT_TRUE(world.State(a).hasPath);
    EXPECT_FALSE(world.State(a).pathPartial);
  }
}

// With a search budget of two polygons a frame, a path round the wall takes several frames to
// find; the agent waits meanwhile, then walks it, and a chaser asking again every frame while a
// search runs still gets its paths.
TEST_F(NavWorldTest, SearchesLongerThanTheBudgetContinueOverFrames) {
  NavWorld slow(NavWorldSettings{.pathSearchStepsPerFrame = 2});
  slow.SetMesh(NavMesh::Build(test::YardSource()));
  const NavAgentHandle walker = slow.CreateAgent({5, 0, 3}, Walker());
  ASSERT_TRUE(slow.SetDestination(walker, {25, 0, 3}));
  slow.Update(kFrame);
  slow.Update(kFrame);
  EXPECT_TRUE(slow.State(walker).pathPending);
  int frames = 2;
  while (slow.State(walker).pathPending && frames < 600) {
    slow.Update(kFrame);
    ++frames;
  }
  EXPECT_GT(frames, 3);
  EXPECT_FALSE(slow.State(walker).pathPartial);
  const NavAgentHandle chaser = slow.CreateAgent({3, 0, 12}, Walker());
  for (int i = 0; i < 60 * 20 && !slow.State(walker).arrived; ++i) {
    const glm::vec3 hero = slow.State(walker).position;
    slow.SetDestination(chaser, hero + glm::vec3(0.0f, 0.0f, 1.5f * static_cast<float>(i % 2)));
    slow.Update(kFrame);
  }
  EXPECT_TRUE(slow.State(walker).arrived);
  EXPECT_LT(Planar(slow.State(walker).position - glm::vec3(25, 0, 3)), 0.5f);
  EXPECT_TRUE(slow.State(chaser).hasPath);
  EXPECT_LT(Planar(slow.State(chaser).position - slow.State(walker).position), 4.0f);
}

// A crowd far bigger than the search budget serves in a frame: every agent still gets its path
// within a second (the requests' deadlines stretch the budget), both when they all ask once and
// when, as chasers do, they ask again every frame.
TEST_F(NavWorldTest, ABigCrowdOnATinyBudgetGetsEveryPathWithinASecond) {
  for (const bool chasing : {false, true}) {
    SCOPED_TRACE(chasing ? "asking every frame" : "asking once");
    NavWorld tight(NavWorldSettings{.initialAgentCapacity = 2048, .pathSearchStepsPerFrame = 8});
    tight.SetMesh(NavMesh::Build(test::YardSource()));
    std::vector<NavAgentHandle> agents;
    std::vector<glm::vec3> goals;
    for (int i = 0; i < 2000; ++i) {
      const float k = static_cast<float>(i);
      agents.push_back(tight.CreateAgent(
          {1.0f + std::fmod(k * 0.37f, 13.0f), 0, 1.0f + std::fmod(k * 0.53f, 18.0f)}, Walker()));
      goals.emplace_back(17.0f + std::fmod(k * 0.71f, 12.0f), 0, 1.0f + std::fmod(k * 0.29f, 17.0f));
      ASSERT_TRUE(tight.SetDestination(agents.back(), goals.back()));
    }
    // Frame by which each agent first had its path (0: not yet).
    std::vector<int> servedBy(agents.size(), 0);
    int unserved = static_cast<int>(agents.size());
    for (int frame = 1; frame <= 600 && unserved > 0; ++frame) {
      if (chasing) {
        for (size_t i = 0; i < agents.size(); ++i) {
          goals[i].z += 0.02f;  // a hero walking away at 1.2 units a second
          tight.SetDestination(agents[i], goals[i]);
        }
      }
      tight.Update(kFrame);
      for (size_t i = 0; i < agents.size(); ++i) {
        const NavAgentState state = tight.State(agents[i]);
        if (servedBy[i] == 0 && state.hasPath && !state.pathPending) {
          servedBy[i] = frame;
          --unserved;
        }
      }
    }
    EXPECT_EQ(unserved, 0);
    const int last = *std::max_element(servedBy.begin(), servedBy.end());
    EXPECT_LE(last, 60);
    // Spread over the frames, not all at once in the first.
    EXPECT_GT(last, 5);
    EXPECT_LT(std::count(servedBy.begin(), servedBy.end(), 1), 1000);
  }
}

TEST_F(NavWorldTest, SameCallsGiveTheSameMotion) {
  auto run = [] {
    NavWorld w;
    w.SetMesh(NavMesh::Build(test::YardSource()));
    std::vector<NavAgentHandle> agents;
    for (int i = 0; i < 6; ++i) {
      agents.push_back(w.CreateAgent({2.0f + i, 0, 3.0f + 2.0f * i}, Walker()));
      w.SetDestination(agents.back(), {25.0f - i, 0, 18.0f - 2.0f * i});
    }
    for (int i = 0; i < 300; ++i) w.Update(kFrame);
    std::vector<glm::vec3> positions;
    for (const NavAgentHandle a : agents) positions.push_back(w.State(a).position);
    return positions;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(NavWorldTest, NewMeshReplacesTheOldOne) {
  const NavAgentHandle agent = world.CreateAgent({5, 0, 5}, Walker(kNavAllAreas));
  const NavObstacleHandle gate = world.CreateObstacle(test::GateBox(), true);
  ASSERT_TRUE(world.SetDestination(agent, {25, 0, 5}));
  Load(test::GateSource());
  NavAgentState state = world.State(agent);
  EXPECT_TRUE(state.onNavMesh);
  EXPECT_FALSE(state.hasPath);
  // The obstacle is cut into the new mesh.
  EXPECT_FALSE(world.Mesh()->SamplePosition({12, 0, 5}, 0.3f, kNavAllAreas));
  world.SetObstacleEnabled(gate, false);
  EXPECT_TRUE(world.Mesh()->SamplePosition({12, 0, 5}, 0.3f, kNavAllAreas));
  // Without a mesh nothing moves and nothing breaks.
  world.SetMesh(nullptr);
  world.Update(kFrame);
  EXPECT_FALSE(world.State(agent).onNavMesh);
  EXPECT_FALSE(world.SetDestination(agent, {5, 0, 5}));
}

TEST_F(NavWorldTest, BadNumbersAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const NavAgentHandle agent = world.CreateAgent({5, 0, 5}, Walker());
  EXPECT_FALSE(world.SetDestination(agent, {nan, 0, 5}));
  EXPECT_FALSE(world.Move(agent, {0, nan, 0}));
  world.SetPosition(agent, {nan, nan, nan});
  NavAgentSettings s = Walker();
  s.speed = nan;
  s.radius = -1;
  world.SetSettings(agent, s);
  EXPECT_EQ(world.Settings(agent)->speed, NavAgentSettings{}.speed);
  EXPECT_GT(world.Settings(agent)->radius, 0.0f);
  world.Update(nan);
  world.Update(-1);
  EXPECT_NEAR(world.State(agent).position.x, 5.0f, 1e-4f);
  EXPECT_TRUE(world.State(agent).onNavMesh);
}

}  // namespace
}  // namespace burrow
