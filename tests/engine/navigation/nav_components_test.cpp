// NavMeshAgent and NavMeshObstacle on scene objects, run by the headless engine.

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/navigation.hpp"
#include "nav_test_level.hpp"

namespace burrow {
namespace {

using test::kPlatform;
using test::kUnderground;
using test::kWorm;

// Moves its object every frame the way the player's movement controller does: sets the position.
class Pusher : public Behaviour {
 public:
  explicit Pusher(const glm::vec3& perSecond) : velocity(perSecond) {}
  glm::vec3 velocity;

 protected:
  void Update() override { transform().setPosition(transform().position() + velocity * (1.0f / 60.0f)); }
};

class NavComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { Navigation::Get(engine).BuildMesh(test::YardSource()); }

  NavMeshAgent& Agent(const glm::vec3& position, int mask = kPlatform) {
    GameObject& object = engine.scene().CreateGameObject("walker");
    object.transform().setPosition(position);
    NavAgentSettings s;
    s.areaMask = mask;
    return object.AddComponent<NavMeshAgent>(s);
  }

  Engine engine;
};

TEST_F(NavComponentsTest, AgentWalksItsObjectToTheDestination) {
  NavMeshAgent& agent = Agent({5, 0.3f, 5});
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.05f);  // put on the ground at once
  agent.setStoppingDistance(1.0f);
  ASSERT_TRUE(agent.SetDestination({25, 0, 5}));
  engine.Run(60 * 15);
  EXPECT_TRUE(agent.hasArrived());
  const float left = glm::distance(agent.transform().position(), glm::vec3(25, 0, 5));
  EXPECT_NEAR(left, 1.0f, 0.1f);
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);
  EXPECT_EQ(agent.destination(), glm::vec3(25, 0, 5));
  // It faces the way of its last leg, from the wall's end (about (15.5, 14.5)) down to the goal.
  const float lastLeg = glm::degrees(std::atan2(25.0f - 15.5f, 5.0f - 14.5f));
  const glm::vec3 forward = agent.transform().forward();
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), lastLeg, 8.0f);
}

TEST_F(NavComponentsTest, ObjectMovedByItsOwnerIsHeldOnItsAreas) {
  NavMeshAgent& agent = Agent({28, 0, 10});
  agent.gameObject().AddComponent<Pusher>(glm::vec3(3, 0, 1));  // heads for the sand
  engine.Run(120);
  const glm::vec3 p = agent.transform().position();
  EXPECT_NEAR(p.x, 30.0f, 0.05f);                // stopped where the yard meets the sand
  EXPECT_NEAR(p.z, 12.0f, 0.1f);                 // but kept sliding along the edge
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));  // moved by its owner, not walking

  // The agent's own Move slides the same way and moves the object at once.
  agent.gameObject().GetComponent<Pusher>()->setEnabled(false);
  agent.Move({5, 0, 2});
  EXPECT_NEAR(agent.transform().position().x, 30.0f, 0.05f);
  EXPECT_NEAR(agent.transform().position().z, 14.0f, 0.1f);
}

TEST_F(NavComponentsTest, DisabledAgentLeavesItsObjectAlone) {
  NavMeshAgent& agent = Agent({5, 0, 17});
  ASSERT_TRUE(agent.SetDestination({12, 0, 17}));
  engine.Run(30);
  agent.setEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({12, 0, 17}));
  // A tween moves it through the air meanwhile; nothing pulls it back.
  agent.transform().setPosition({8, 2, 8});
  engine.Run(30);
  EXPECT_EQ(agent.transform().position(), glm::vec3(8, 2, 8));
  // Switched on again it lands on the ground below, with no path.
  agent.setEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.05f);
  EXPECT_NEAR(agent.transform().position().x, 8.0f, 0.05f);
}

TEST_F(NavComponentsTest, RotationIsTheOwnersWhenUpdateRotationIsOff) {
  NavMeshAgent& agent = Agent({2, 0, 17});
  agent.setUpdateRotation(false);
  const glm::quat turned = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0));
  agent.transform().setRotation(turned);
  ASSERT_TRUE(agent.SetDestination({12, 0, 17}));
  engine.Run(60);
  EXPECT_GT(agent.transform().position().x, 4.0f);
  EXPECT_NEAR(glm::dot(agent.transform().rotation(), turned), 1.0f, 1e-5f);
}

TEST_F(NavComponentsTest, OwnerTurnsOfAStandingAgentAreKept) {
  // The agent turns the object only while it walks; a turn by its owner is taken over, turn after
  // turn, and never undone by the agent putting back the yaw it had before.
  NavMeshAgent& agent = Agent({5, 0, 5});
  engine.Run(2);
  for (const float degrees : {70.0f, 70.0f, -30.0f, 179.0f, -179.0f}) {
    SCOPED_TRACE(degrees);
    const glm::quat turned = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    agent.transform().setRotation(turned);
    engine.Run(2);
    EXPECT_NEAR(std::abs(glm::dot(agent.transform().rotation(), turned)), 1.0f, 1e-5f);
  }
  // Walking due +x turns it to face the way it goes.
  ASSERT_TRUE(agent.SetDestination({12, 0, 5}));
  engine.Run(60);
  const glm::vec3 forward = agent.transform().rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 0.01f);
}

TEST_F(NavComponentsTest, BaseOffsetRaisesTheObjectAndDivingKeepsItAtTheSurface) {
  NavMeshAgent& worm = Agent({40, 0, 10}, kWorm);
  worm.setBaseOffset(0.5f);
  engine.Run(1);
  EXPECT_NEAR(worm.transform().position().y, 0.5f, 0.05f);
  worm.setAreaMask(kUnderground);
  worm.setBaseOffset(3.0f);
  engine.Run(1);
  EXPECT_NEAR(worm.transform().position().y, 0.0f, 0.05f);
  worm.gameObject().AddComponent<Pusher>(glm::vec3(2, 0, 0));
  engine.Run(60);
  EXPECT_NEAR(worm.transform().position().x, 42.0f, 0.1f);
  EXPECT_NEAR(worm.transform().position().y, 0.0f, 0.05f);
  ASSERT_TRUE(Navigation::Get(engine).SamplePosition(worm.transform().position() - glm::vec3(0, 3, 0), 0.05f,
                                                     kUnderground));
}

TEST_F(NavComponentsTest, GateObstacleCutsAndRestoresThePassage) {
  Navigation::Get(engine).BuildMesh(test::GateSource());
  GameObject& gateObject = engine.scene().CreateGameObject("gate");
  gateObject.transform().setPosition({12, 1, 5});
  NavMeshObstacle& gate = gateObject.AddComponent<NavMeshObstacle>(glm::vec3(0.5f, 2, 3));
  EXPECT_TRUE(gate.isCarving());
  NavMeshAgent& agent = Agent({3, 0, 5}, kNavAllAreas);
  ASSERT_TRUE(agent.SetDestination({21, 0, 5}));
  engine.Run(60 * 6);
  EXPECT_TRUE(agent.isPathPartial());
  EXPECT_LT(agent.transform().position().x, 12.0f);

  gate.setEnabled(false);  // the door opens
  EXPECT_FALSE(gate.isCarving());
  ASSERT_TRUE(agent.SetDestination({21, 0, 5}));
  engine.Run(60 * 6);
  EXPECT_TRUE(agent.hasArrived());
  EXPECT_GT(agent.transform().position().x, 20.0f);

  gate.setEnabled(true);  // closes behind it
  EXPECT_FALSE(Navigation::Get(engine).SamplePosition({12, 0, 5}, 0.3f, kNavAllAreas));
  // Moving the gate object by less than the threshold keeps the cut; further re-cuts it.
  gateObject.transform().setPosition({12.05f, 1, 5});
  engine.Run(1);
  EXPECT_EQ(gate.box().center.x, 12.0f);
  gateObject.transform().setPosition({20, 1, 5});
  engine.Run(1);
  EXPECT_EQ(gate.box().center.x, 20.0f);
  EXPECT_TRUE(Navigation::Get(engine).SamplePosition({12, 0, 5}, 0.3f, kNavAllAreas));
  EXPECT_FALSE(Navigation::Get(engine).SamplePosition({20, 0, 5}, 0.3f, kNavAllAreas));
}

TEST_F(NavComponentsTest, DestroyedObjectsLeaveTheWorld) {
  NavMeshAgent& agent = Agent({5, 0, 5});
  GameObject& rock = engine.scene().CreateGameObject("rock");
  rock.transform().setPosition({8, 0.5f, 8});
  rock.AddComponent<NavMeshObstacle>(glm::vec3(2, 1, 2));
  NavWorld& world = Navigation::Get(engine).world();
  EXPECT_EQ(world.AgentCount(), 1);
  EXPECT_FALSE(Navigation::Get(engine).SamplePosition({8, 0, 8}, 0.3f, kNavAllAreas));
  const NavAgentHandle handle = agent.handle();
  engine.scene().Destroy(agent.gameObject());
  engine.scene().Destroy(rock);
  engine.Run(1);
  EXPECT_EQ(world.AgentCount(), 0);
  EXPECT_FALSE(world.Contains(handle));
  EXPECT_TRUE(Navigation::Get(engine).SamplePosition({8, 0, 8}, 0.3f, kNavAllAreas));
}

TEST_F(NavComponentsTest, FrozenTimeFreezesAgents) {
  NavMeshAgent& agent = Agent({2, 0, 17});
  ASSERT_TRUE(agent.SetDestination({12, 0, 17}));
  engine.Run(10);
  const glm::vec3 before = agent.transform().position();
  engine.time().setTimeScale(0);
  engine.Run(60);
  EXPECT_EQ(agent.transform().position(), before);
  engine.time().setTimeScale(1);
  engine.Run(60);
  EXPECT_GT(agent.transform().position().x, before.x + 1.0f);
}

TEST(NavComponentsWithoutEngine, AreInert) {
  // Built by a tool with no engine running: nothing to join, nothing breaks.
  Scene scene;
  GameObject& object = scene.CreateGameObject("loose");
  NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
  NavMeshObstacle& obstacle = object.AddComponent<NavMeshObstacle>();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
  EXPECT_FALSE(agent.Warp({1, 0, 1}));
  agent.Move({1, 0, 0});
  agent.setSpeed(7);
  EXPECT_EQ(agent.speed(), 7.0f);
  EXPECT_FALSE(obstacle.isCarving());
  EXPECT_EQ(object.transform().position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace burrow
