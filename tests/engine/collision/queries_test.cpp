/*
 * Checks the physics queries (overlap spheres, overlap boxes and rays) and the collider bounds
 * they rest on. Tests place colliders through the CollisionWorld helpers, query, and compare
 * names, pointers, distances or normals with values worked out by hand or by a plain search.
 * Results come in the order the colliders joined, which the comparisons rely on. Moves and layer
 * changes count after a physics step or SyncTransforms, whereas joining and leaving count at once.
 * Several tests repeat the same queries with other cell sizes, which may change the cost but not
 * the answer.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "collision_world.hpp"
#include "engine/collision/layer_mask.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow::test {
namespace {

using Queries = CollisionWorld;

glm::quat AboutY(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
glm::quat AboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Keeps the order of the results, so comparing name lists checks the order as well as the
// contents.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
  std::vector<std::string> names;
  for (const Collider* c : found) names.push_back(c->gameObject().name());
  return names;
}

TEST_F(Queries, OverlapSphereFindsEveryKindItJustTouches) {
  Sphere("ball", {10, 0, 0}, 1.0f);
  Box("crate", {0, 0, 10}, {2, 4, 2});
  auto& pillar =
      Spawn("pillar", {-10, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 3.0f);  // y from -1.5 to 1.5
  auto& lying = Spawn("log", {0, 0, -10}).AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleDirection::Z);
  SphereCollider& tall = Sphere("tall", {20, 0, 0}, 0.5f);
  // A sphere stays a sphere under uneven scale: 0.5 * 4 = 2 in every direction, which is why it is
  // approached along z below.
  tall.transform().setLocalScale({1, 4, 1});  // radius follows the largest axis: 2
  auto& parent = Spawn("rack", {0, 20, 0}, false);
  parent.transform().setLocalScale({2, 2, 2});
  auto& child = engine.scene().CreateGameObject("boxInRack", &parent.transform());
  child.transform().setLocalPosition({1, 0, 0});        // world (2, 20, 0)
  child.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));  // world size 2: x from 1 to 3
  (void)pillar;
  (void)lying;

  struct Case {
    const char* target;
    glm::vec3 from;
    float touching;  // distance from `from` to the target's surface
  };
  // The distances are worked by hand. The crate's top is at y = 2, so from y = 5 it is 3 away; the
  // pillar's side is 2 - 0.5 = 1.5 from x = -12; the rack's box ends at x = 3, which is 2 from x =
  // 5.
  const Case cases[] = {
      {"ball", {13, 0, 0}, 2.0f},    {"crate", {0, 5, 10}, 3.0f},      {"crate", {1.5f, 0, 10}, 0.5f},
      {"pillar", {-10, 4, 0}, 2.5f}, {"pillar", {-12, 0.5f, 0}, 1.5f}, {"log", {0, 0, -13}, 1.0f},
      {"log", {0, 2, -9}, 1.5f},     {"tall", {20, 0, 5}, 3.0f},       {"boxInRack", {5, 20, 0}, 2.0f},
  };
  std::vector<Collider*> found;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // The radius equals the gap exactly, so touching counts as overlapping. The same query made
    // 0.01 shorter must then find nothing, which pins the surface from both sides.
    physics.OverlapSphere(c.from, c.touching, Physics::kAllLayers, found);
    EXPECT_EQ(Names(found), std::vector<std::string>{c.target});
    EXPECT_EQ(physics.OverlapSphere(c.from, c.touching - 0.01f, Physics::kAllLayers, found), 0);
  }
  EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 0.0f, Physics::kAllLayers, found), 1);  // a point inside
  // A negative radius or a NaN centre gives an empty answer, even though the ball is right there.
  EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, -1.0f, Physics::kAllLayers, found), 0);
  EXPECT_EQ(physics.OverlapSphere({10, 0, NAN}, 1.0f, Physics::kAllLayers, found), 0);
}

TEST_F(Queries, OverlapBoxTurnsWithItsOrientation) {
  Sphere("pebble", {1.3f, 0, 0}, 0.05f);
  BoxCollider& crate = Box("crate", {3, 0, 0}, {2, 2, 2});
  crate.transform().setRotation(AboutY(45));  // its near corner points at x = 3 - sqrt(2) = 1.586
  std::vector<Collider*> found;
  const glm::quat upright(1, 0, 0, 0);
  const auto box = [&](const glm::vec3& center, const glm::vec3& half, const glm::quat& turn) {
    physics.OverlapBox(center, half, turn, Physics::kAllLayers, found);
    return Names(found);
  };
  using List = std::vector<std::string>;

  // This box ends at x = 1, while the pebble begins at 1.3 - 0.05 = 1.25.
  EXPECT_EQ(box({0, 0, 0}, {1, 1, 1}, upright), List{});
  // Turned 45 degrees, the query's own corner reaches x = sqrt(2) and picks up the pebble.
  EXPECT_EQ(box({0, 0, 0}, {1, 1, 1}, AboutY(45)), List{"pebble"});
  // Face of an upright box against the corner of the turned crate, just reaching and just short.
  EXPECT_EQ(box({0.8f, 0, 0}, {0.8f, 0.5f, 0.5f}, upright), (List{"pebble", "crate"}));
  // The box before reached 0.8 + 0.8 = 1.6, past the corner at 1.586. This one ends at 0.8 + 0.78
  // = 1.58 and just misses it, but still covers the pebble.
  EXPECT_EQ(box({0.8f, 0, 0}, {0.78f, 0.5f, 0.5f}, upright), List{"pebble"});
  // A negative half size and a rotation of length 0 describe no box, so both queries answer with
  // nothing.
  EXPECT_EQ(physics.OverlapBox({0, 0, 0}, {-1, 1, 1}, upright, Physics::kAllLayers, found), 0);
  EXPECT_EQ(physics.OverlapBox({0, 0, 0}, {1, 1, 1}, glm::quat(0, 0, 0, 0), Physics::kAllLayers, found), 0);
}

TEST_F(Queries, LayerMasksAndTheTriggerSwitchFilterResults) {
  ASSERT_TRUE(physics.layers().SetName(8, "Characters"));
  ASSERT_TRUE(physics.layers().SetName(9, "Loot"));
  Sphere("ground", {0, 0, 0}, 1.0f);
  Sphere("hero", {0, 0, 0}, 1.0f).gameObject().setLayer(LayerMask::NameToLayer("Characters"));
  Sphere("coin", {0, 0, 0}, 1.0f).gameObject().setLayer(LayerMask::NameToLayer("Loot"));
  Sphere("zone", {0, 0, 0}, 1.0f, true).gameObject().setLayer(LayerMask::NameToLayer("Characters"));
  // Without this, the queries would still filter by the layers the colliders had when they joined.
  physics.SyncTransforms();  // layers are taken with the world
  std::vector<Collider*> found;
  const auto query = [&](uint32_t mask,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    physics.OverlapSphere({0, 0, 0}, 0.5f, mask, found, triggers);
    return Names(found);
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(query(Physics::kAllLayers), (List{"ground", "hero", "coin", "zone"}));
  EXPECT_EQ(query(LayerMask::GetMask("Characters")), (List{"hero", "zone"}));
  EXPECT_EQ(query(LayerMask::GetMask("Default", "Loot")), (List{"ground", "coin"}));
  EXPECT_EQ(query(0), List{});
  EXPECT_EQ(query(Physics::kAllLayers, QueryTriggerInteraction::Ignore), (List{"ground", "hero", "coin"}));
  // Changes what UseGlobal means. A query that names Collide or Ignore itself is not affected, as
  // the last check shows.
  physics.setQueriesHitTriggers(false);
  EXPECT_EQ(query(LayerMask::GetMask("Characters")), (List{"hero"}));
  EXPECT_EQ(query(LayerMask::GetMask("Characters"), QueryTriggerInteraction::Collide),
            (List{"hero", "zone"}));
}

TEST_F(Queries, ResultsComeInJoinOrderInTheCallersBuffer) {
  // Spread over many cells and joined in an order unrelated to position.
  for (const float x : {7.0f, -9.0f, 0.0f, 3.0f, -4.0f})
    Sphere("s" + std::to_string(static_cast<int>(x)), {x, 0, 0}, 0.5f);
  // Starts with 50 null entries to prove that old contents are dropped. The reserve leaves room to
  // spare, so a changed data pointer would mean the query replaced the buffer instead of refilling
  // it.
  std::vector<Collider*> found(50, nullptr);
  found.reserve(64);
  const Collider* const* storage = found.data();
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 10.0f, Physics::kAllLayers, found), 5);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"s7", "s-9", "s0", "s3", "s-4"}));
  // The ball at 3 begins at 2.5 and is within reach; the one at -4 ends at -3.5 and is not.
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 3.0f, Physics::kAllLayers, found), 2);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"s0", "s3"}));
  EXPECT_EQ(found.data(), storage);  // the same storage, refilled
}

TEST_F(Queries, QueriesSeeTheWorldAsOfTheLastStepAndMembershipAtOnce) {
  SphereCollider& runner = Sphere("runner", {0, 0, 0}, 0.5f);
  std::vector<Collider*> found;
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, found), 1);
  // The move alone is not seen: the query still works on the place taken in earlier, until
  // SyncTransforms or a step refreshes it.
  runner.transform().setPosition({10, 0, 0});
  EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 0.1f, Physics::kAllLayers, found), 0);
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 0.1f, Physics::kAllLayers, found), 1);
  runner.transform().setPosition({20, 0, 0});
  Step();
  EXPECT_EQ(physics.OverlapSphere({20, 0, 0}, 0.1f, Physics::kAllLayers, found), 1);

  // Unlike a move, switching a collider off or on, adding one or deactivating its object shows in
  // the next query without a sync.
  runner.setEnabled(false);
  EXPECT_EQ(physics.OverlapSphere({20, 0, 0}, 0.1f, Physics::kAllLayers, found), 0);
  runner.setEnabled(true);
  Sphere("newcomer", {20, 0, 0}, 0.5f);
  EXPECT_EQ(physics.OverlapSphere({20, 0, 0}, 0.1f, Physics::kAllLayers, found), 2);
  runner.gameObject().SetActive(false);
  physics.OverlapSphere({20, 0, 0}, 0.1f, Physics::kAllLayers, found);
  EXPECT_EQ(Names(found), std::vector<std::string>{"newcomer"});
}

TEST_F(Queries, RaycastReturnsTheNearestSolidHitWithPointNormalAndDistance) {
  Sphere("mist", {3, 0, 0}, 0.5f, /*trigger=*/true);
  BoxCollider& wall = Box("wall", {6, 0, 0}, {1, 1, 1});
  Spawn("log", {9, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleDirection::Z);
  Sphere("rock", {12, 0, 0}, 0.5f);
  RaycastHit hit;

  // The short form passes through the trigger "mist" and meets the wall's near face at 6 - 0.5 =
  // 5.5.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_FLOAT_EQ(hit.distance, 5.5f);
  EXPECT_NEAR(glm::distance(hit.point, glm::vec3(5.5f, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);

  // The direction has length 2, yet the distance comes out as 3 - 0.5 = 2.5 in world units, so the
  // length of the direction does not scale it.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {2, 0, 0}, Physics::kInfinity, Physics::kAllLayers, hit,
                              QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->gameObject().name(), "mist");
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);

  // The reach is inclusive.
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 5.5f, Physics::kAllLayers, hit));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 5.49f, Physics::kAllLayers, hit));

  // Starting inside the wall, the ray leaves it unseen and meets the log's side.
  ASSERT_TRUE(physics.Raycast({6, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "log");
  // The log lies along z, so its side is at x = 9 - 0.5 = 8.5, which is 2.5 from the start at 6.
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);

  // "Ignore Raycast" is left out of the default layers.
  wall.gameObject().setLayer(LayerNames::kIgnoreRaycast);
  physics.SyncTransforms();
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "log");
  // kAllLayers is wider than the default layers: it does include "Ignore Raycast", so the wall is
  // hit again.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider, &wall);

  // The far side: backwards from beyond the rock.
  ASSERT_TRUE(physics.Raycast({20, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "rock");
  // The rock's far side is at 12.5, and 20 - 12.5 = 7.5.
  EXPECT_FLOAT_EQ(hit.distance, 7.5f);

  // A direction of length 0, a negative reach and a plain miss all return false and must leave the
  // collider of the earlier hit in place.
  const RaycastHit untouched = hit;
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, -1.0f, Physics::kAllLayers, hit));
  EXPECT_FALSE(physics.Raycast({0, 5, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, untouched.collider);
}

TEST_F(Queries, RayNormalsOnTurnedBoxesCapsuleEndsAndSpheres) {
  BoxCollider& diamond = Box("diamond", {0, 10, 0}, {2, 2, 2});
  diamond.transform().setRotation(AboutZ(45));
  Spawn("pillar", {0, 0, 20}).AddComponent<CapsuleCollider>(0.5f, 3.0f);
  Sphere("ball", {0, 0, -20}, 1.0f);
  RaycastHit hit;
  const float s = std::sqrt(0.5f);

  // Up at x = 0.3 onto the lower right face of the diamond: 0.707 * 0.3 - 0.707 * (y - 10) = 1.
  ASSERT_TRUE(physics.Raycast({0.3f, 0, 0}, {0, 1, 0}, hit));
  // Dividing that equation by 0.707 gives y = 10.3 - 1.414 = 8.886. The ray starts at y = 0, so
  // this is also the distance.
  EXPECT_NEAR(hit.distance, 10.3f - std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(s, -s, 0)), 0.0f, 1e-5f);

  // Down onto the pillar's round top (y = 1.5).
  ASSERT_TRUE(physics.Raycast({0, 10, 20}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);

  // Along z, off centre by 0.6: enters the ball where y = 0.6, z = -20 + 0.8.
  ASSERT_TRUE(physics.Raycast({0, 0.6f, 0}, {0, 0, -1}, hit));
  // At a height of 0.6 a ball of radius 1 is sqrt(1 - 0.36) = 0.8 deep on each side of its centre,
  // so the ray enters at z = -19.2. The normal is the offset from the centre, (0, 0.6, 0.8),
  // already of length 1.
  EXPECT_NEAR(hit.distance, 19.2f, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 0.6f, 0.8f)), 0.0f, 1e-4f);
}

TEST_F(Queries, LongRaysThroughFineCellsFindFarTargets) {
  physics.setCellSize(0.5f);
  // Enough colliders (off the rays' paths) that walking the cells is the cheaper search.
  for (int i = 0; i < 300; ++i)
    Spawn("filler", {-50.0f + 0.4f * i, -30, 0}, false).AddComponent<SphereCollider>(0.1f);
  Sphere("near", {0, 0, 0}, 0.5f);
  const glm::vec3 target(100, 37, -80);
  Sphere("far", target, 1.0f);
  RaycastHit hit;
  // The target's position doubles as the direction, about 133.3 long. The ray aims at the centre
  // and must stop one radius earlier, at about 132.3.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, target, hit));  // starts inside "near": passes through it
  EXPECT_EQ(hit.collider->gameObject().name(), "far");
  EXPECT_NEAR(hit.distance, glm::length(target) - 1.0f, 1e-3f);
  // Straight along a cell boundary.
  Sphere("onLine", {30, 2, 0}, 0.5f);
  // y = 2 is a whole multiple of the 0.5 cell size. The ball begins at 30 - 0.5 = 29.5, which is
  // 34.5 from x = -5.
  ASSERT_TRUE(physics.Raycast({-5, 2, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "onLine");
  EXPECT_FLOAT_EQ(hit.distance, 34.5f);

  LogCapture log;
  // A cell without size could not divide space, so the call is refused and the 0.5 set above
  // stays.
  physics.setCellSize(0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Collision cell size 0 refused"));
  EXPECT_FLOAT_EQ(physics.cellSize(), 0.5f);
}

// The broad phase must never change an answer: the same world queried with fine, usual and huge
// cells (one huge cell is a plain search of everything) gives the same results.
TEST_F(Queries, AnswersDoNotDependOnTheCellSize) {
  // A fixed seed keeps the world the same from run to run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> pos(-30.0f, 30.0f);
  std::uniform_real_distribution<float> size(0.2f, 3.0f);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  for (int i = 0; i < 400; ++i) {
    GameObject& object = Spawn("c" + std::to_string(i), {pos(rng), pos(rng) * 0.3f, pos(rng)}, false);
    object.transform().setRotation(glm::angleAxis(
        glm::radians(angle(rng)), glm::normalize(glm::vec3(pos(rng), pos(rng), pos(rng) + 0.1f))));
    Collider* collider = nullptr;
    switch (i % 3) {
      case 0:
        collider = &object.AddComponent<SphereCollider>(size(rng));
        break;
      case 1:
        collider = &object.AddComponent<BoxCollider>(glm::vec3(size(rng), size(rng), size(rng)));
        break;
      default:
        // i / 3 counts the capsules, so their axes take turns: i = 2, 5 and 8 give the values 0, 1
        // and 2.
        collider = &object.AddComponent<CapsuleCollider>(size(rng) * 0.5f, size(rng) * 2.0f,
                                                         static_cast<CapsuleDirection>((i / 3) % 3));
        break;
    }
    // The divisors 7 and 5 share no factor with the 3 of the shapes, so triggers and layer 8 fall
    // on every kind of collider.
    collider->setIsTrigger(i % 7 == 0);
    object.setLayer(i % 5 == 0 ? 8 : 0);
  }
  Box("longWall", {0, 0, 0}, {200, 2, 1});  // too many fine cells: searched by every query

  struct Answers {
    std::vector<std::vector<Collider*>> overlaps;
    std::vector<Collider*> hits;
    std::vector<float> distances;
  };
  std::mt19937 queryRng(99);
  const auto ask = [&](float cellSize) {
    physics.setCellSize(cellSize);
    // Starting the generator over gives each cell size the very same queries. Without it, the
    // answers could not be compared.
    queryRng.seed(99);
    Answers answers;
    std::vector<Collider*> found;
    for (int q = 0; q < 150; ++q) {
      const glm::vec3 at(pos(queryRng), pos(queryRng) * 0.3f, pos(queryRng));
      physics.OverlapSphere(at, size(queryRng) * 2.0f, q % 4 == 0 ? (1u << 8) : Physics::kAllLayers, found);
      answers.overlaps.push_back(found);
      physics.OverlapBox(at, glm::vec3(size(queryRng), size(queryRng), size(queryRng)),
                         glm::angleAxis(glm::radians(angle(queryRng)), glm::vec3(0, 1, 0)),
                         Physics::kAllLayers, found,
                         q % 2 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal);
      answers.overlaps.push_back(found);
      const glm::vec3 from(pos(queryRng) * 2.0f, pos(queryRng), pos(queryRng) * 2.0f);
      const glm::vec3 dir =
          glm::vec3(pos(queryRng), pos(queryRng) * 0.3f, pos(queryRng)) - from;  // into the world
      RaycastHit hit;
      const bool any =
          physics.Raycast(from, dir, q % 3 == 0 ? 25.0f : Physics::kInfinity, Physics::kAllLayers, hit);
      // A miss is stored as a null collider with distance -1, which no real hit can have, so hits
      // and misses line up by index.
      answers.hits.push_back(any ? hit.collider : nullptr);
      answers.distances.push_back(any ? hit.distance : -1.0f);
    }
    return answers;
  };
  // A cell of 5000 dwarfs a world some 200 across, so the grid sorts out next to nothing and the
  // result serves as the yardstick.
  const Answers reference = ask(5000.0f);
  size_t nonEmpty = 0;
  // Counts only the answers with more than one collider, since a single one could not reveal a
  // wrong order. There are 300 overlap answers, two for each of the 150 rounds.
  for (const auto& o : reference.overlaps) nonEmpty += o.size() > 1 ? 1 : 0;
  ASSERT_GT(nonEmpty, 100u);  // the world is dense enough for the comparison to mean something
  ASSERT_GT(
      std::count_if(reference.hits.begin(), reference.hits.end(), [](Collider* c) { return c != nullptr; }),
      60);
  for (const float cellSize : {0.7f, 4.0f, 11.0f}) {
    SCOPED_TRACE(cellSize);
    const Answers answers = ask(cellSize);
    EXPECT_EQ(answers.overlaps, reference.overlaps);
    EXPECT_EQ(answers.hits, reference.hits);
    // Compared exactly, without a tolerance: the cells may choose which colliders are tested, but
    // not alter the distance calculated for them.
    EXPECT_EQ(answers.distances, reference.distances);
  }
}

// Thousands of answers at once: still every one, in join order.
TEST_F(Queries, CrowdedAnswersComeInJoinOrder) {
  std::mt19937 rng(7);
  std::vector<glm::vec3> spots;
  // 70 by 70 balls make 4900. At a spacing of 0.8 and a radius of 0.3 they do not touch, and the
  // farthest centre is about 39.6 from the origin, well within the radius of 100.
  for (int x = 0; x < 70; ++x) {
    for (int z = 0; z < 70; ++z) spots.emplace_back(x * 0.8f - 28.0f, 0.0f, z * 0.8f - 28.0f);
  }
  std::shuffle(spots.begin(), spots.end(), rng);  // join order unrelated to place
  std::vector<Collider*> joined;
  for (size_t i = 0; i < spots.size(); ++i) {
    auto& ball = Spawn("b" + std::to_string(i), spots[i], false).AddComponent<SphereCollider>(0.3f);
    joined.push_back(&ball);
  }
  std::vector<Collider*> found;
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 100.0f, Physics::kAllLayers, found), 4900);
  EXPECT_EQ(found, joined);

  const glm::vec3 at(5.0f, 0.5f, -3.0f);
  std::vector<Collider*> expected;
  for (size_t i = 0; i < spots.size(); ++i) {
    // A query sphere touches a ball when their centres are no further apart than both radii
    // together, 9.3. Going through the spots in join order makes the expected list ordered too.
    if (glm::distance(spots[i], at) <= 9.0f + 0.3f) expected.push_back(joined[i]);
  }
  physics.OverlapSphere(at, 9.0f, Physics::kAllLayers, found);
  EXPECT_EQ(found, expected);
  expected.clear();
  for (size_t i = 0; i < spots.size(); ++i) {  // a long, thin box: whole rows across the field
    // Only z needs checking. The box spans x from -35 to 45, beyond the field's -28 to 27.2, and y
    // from -0.5 to 1.5, which takes in the balls' centres at 0.
    if (std::abs(spots[i].z - at.z) <= 2.0f + 0.3f) expected.push_back(joined[i]);
  }
  physics.OverlapBox(at, glm::vec3(40.0f, 1.0f, 2.0f), AboutY(0), Physics::kAllLayers, found);
  EXPECT_EQ(found, expected);
}

// Layer masks and the trigger switch on a crowd of every kind: a filtered answer is the
// unfiltered one less exactly what the filter refuses, still in join order (the last layer too).
TEST_F(Queries, FilteredAnswersAreTheUnfilteredOnesLessWhatTheFilterRefuses) {
  constexpr int kLayers[] = {0, 3, 8, 31};
  for (int x = 0; x < 24; ++x) {
    for (int z = 0; z < 24; ++z) {
      const int i = x * 24 + z;
      GameObject& object = Spawn("c" + std::to_string(i), {x * 1.1f - 13.0f, 0.0f, z * 0.9f - 11.0f}, false);
      Collider* collider = nullptr;
      if (i % 3 == 0) {
        collider = &object.AddComponent<SphereCollider>(0.4f);
      } else if (i % 3 == 1) {
        object.transform().setRotation(AboutY(i * 17.0f));
        collider = &object.AddComponent<BoxCollider>(glm::vec3(0.7f, 1.0f, 0.5f));
      } else {
        collider = &object.AddComponent<CapsuleCollider>(0.3f, 1.5f);
      }
      collider->setIsTrigger(i % 5 == 0);
      // Neighbouring pairs share a layer: i = 0 and 1 get 0, 2 and 3 get 3, 4 and 5 get 8, 6 and 7
      // get 31. This pattern repeats after 8, shapes after 3 and triggers after 5, so the 576
      // objects cover every combination.
      object.setLayer(kLayers[(i / 2) % 4]);
    }
  }
  // The filter rule written out independently: the mask must hold the bit of the collider's layer,
  // and a trigger passes only when triggers are asked for.
  const auto keeps = [](const Collider* c, uint32_t mask, bool triggers) {
    return ((mask >> c->gameObject().layer()) & 1u) != 0 && (triggers || !c->isTrigger());
  };
  // Everything, one layer, two layers including the highest bit, everything but layer 0, and
  // nothing at all.
  const uint32_t masks[] = {Physics::kAllLayers, 1u << 3, (1u << 31) | (1u << 8), ~(1u << 0), 0u};
  std::vector<Collider*> all;
  std::vector<Collider*> found;
  for (const glm::vec3& at : {glm::vec3(0, 0, 0), glm::vec3(-9, 0.5f, 6), glm::vec3(8, -0.5f, -7)}) {
    for (const bool box : {false, true}) {
      const auto ask = [&](uint32_t mask, QueryTriggerInteraction triggers) {
        if (box)
          return physics.OverlapBox(at, glm::vec3(3.0f, 1.0f, 4.0f), AboutY(30), mask, found, triggers);
        return physics.OverlapSphere(at, 3.5f, mask, found, triggers);
      };
      ask(Physics::kAllLayers, QueryTriggerInteraction::Collide);
      // A copy is needed because ask refills found with every later call.
      all = found;
      ASSERT_GT(all.size(), 40u);  // enough of every layer, kind and flag to mean something
      for (const uint32_t mask : masks) {
        for (const bool triggers : {false, true}) {
          SCOPED_TRACE(testing::Message() << "box " << box << " mask " << mask << " triggers " << triggers);
          std::vector<Collider*> expected;
          for (Collider* c : all) {
            if (keeps(c, mask, triggers)) expected.push_back(c);
          }
          // This call also refills found, so it has to come before the comparison of the contents
          // below.
          EXPECT_EQ(ask(mask, triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore),
                    static_cast<int>(expected.size()));
          EXPECT_EQ(found, expected);
        }
      }
    }
  }
}

// Colliders scattered over kilometres: the broad phase must not lose the lonely ones, whatever
// its cell size, and a ray across the emptiness still finds the far target.
TEST_F(Queries, FarFlungCollidersAreFoundWhateverTheCellSize) {
  Sphere("home", {0, 0, 0}, 1.0f);
  Sphere("outpost", {100000, 0, 0}, 2.0f);
  Box("ruin", {-100000, 0, 30000}, {4, 4, 4});
  // The road runs from x = -75000 to 75000 with its top at y = -0.5, so the rays along y = 0 pass
  // above it.
  Spawn("road", {0, -1, 0}).AddComponent<CapsuleCollider>(0.5f, 150000.0f, CapsuleDirection::X);
  for (const float cellSize : {0.5f, 4.0f, 1000000.0f}) {
    SCOPED_TRACE(cellSize);
    physics.setCellSize(cellSize);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-200000, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "home");
    // A float near 200000 moves in steps of about 0.016, so the tolerance has to be wider than in
    // the tests near the origin.
    EXPECT_NEAR(hit.distance, 199999.0f, 0.05f);
    ASSERT_TRUE(physics.Raycast({50000, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "outpost");
    EXPECT_NEAR(hit.distance, 49998.0f, 0.05f);
    std::vector<Collider*> found;
    // The centres are 3 apart and the radii add up to 3.5, so the spheres overlap by 0.5.
    physics.OverlapSphere({100000, 0, 3}, 1.5f, Physics::kAllLayers, found);
    EXPECT_EQ(Names(found), std::vector<std::string>{"outpost"});
    // The query box begins at z = 30001.5 and the ruin ends at 30002.
    physics.OverlapBox({-100000, 0, 30003}, glm::vec3(1.5f), AboutY(0), Physics::kAllLayers, found);
    EXPECT_EQ(Names(found), std::vector<std::string>{"ruin"});
    // Level with the road's axis and 0.9 to its side, the query is 0.4 from the surface, and x =
    // 60000 is still short of the road's end.
    physics.OverlapSphere({60000, -1, 0.9f}, 0.5f, Physics::kAllLayers, found);  // along the long road
    EXPECT_EQ(Names(found), std::vector<std::string>{"road"});
  }
}

// Colliders leaving in numbers (a level emptied, a wave destroyed) and joining afterwards: the
// world keeps count and join order.
TEST_F(Queries, CollidersLeavingAndJoiningKeepCountAndOrder) {
  std::vector<SphereCollider*> balls;
  for (int i = 0; i < 12; ++i) balls.push_back(&Sphere("b" + std::to_string(i), {i * 0.5f, 0, 0}, 0.3f));
  // Destroys b0, b3, b6 and b9. With b4 disabled as well, 12 - 4 - 1 = 7 remain.
  for (int i = 0; i < 12; i += 3) engine.scene().DestroyImmediate(balls[i]->gameObject());
  balls[4]->setEnabled(false);
  EXPECT_EQ(physics.colliderCount(), 7u);
  std::vector<Collider*> found;
  physics.OverlapSphere({3, 0, 0}, 10.0f, Physics::kAllLayers, found);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"b1", "b2", "b5", "b7", "b8", "b10", "b11"}));
  Sphere("late", {0, 0, 0}, 0.3f);
  balls[4]->setEnabled(true);  // joins again, now after "late"
  // These indices must not repeat those of the first round, whose pointers no longer lead to a
  // living object. The count goes from 7 to 9 with "late" and b4, then down to 5.
  for (int i : {1, 2, 5, 7}) engine.scene().DestroyImmediate(balls[i]->gameObject());
  EXPECT_EQ(physics.colliderCount(), 5u);
  physics.OverlapSphere({3, 0, 0}, 10.0f, Physics::kAllLayers, found);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"b8", "b10", "b11", "late", "b4"}));
  Step();
  EXPECT_EQ(physics.colliderCount(), 5u);
}

TEST_F(Queries, BoundsFollowScaleRotationAndDirection) {
  SphereCollider& ball = Sphere("ball", {1, 2, 3}, 0.5f);
  ball.transform().setLocalScale({2, 3, 1});
  ball.setCenter({0, 1, 0});  // scaled with the object: 3 units up
  EXPECT_NEAR(glm::distance(ball.bounds().center, glm::vec3(1, 5, 3)), 0.0f, 1e-5f);
  // The largest scale, 3, sets the radius: 0.5 * 3 = 1.5.
  EXPECT_NEAR(glm::distance(ball.bounds().extents, glm::vec3(1.5f)), 0.0f, 1e-5f);

  BoxCollider& crate = Box("crate", {0, 0, 0}, {2, 2, 2});
  crate.transform().setRotation(AboutY(45));
  // The half size is 1, and at 45 degrees a corner points along x and z, which widens both to
  // sqrt(2) while y stays 1.
  EXPECT_NEAR(glm::distance(crate.bounds().extents, glm::vec3(std::sqrt(2.0f), 1, std::sqrt(2.0f))), 0.0f,
              1e-5f);

  auto& log = Spawn("log", {0, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleDirection::X);
  // The height of 4 includes the round ends, so half of it is the full reach along x.
  EXPECT_NEAR(glm::distance(log.bounds().extents, glm::vec3(2, 0.5f, 0.5f)), 0.0f, 1e-5f);
  log.setHeight(0.5f);  // shorter than it is wide: a ball
  EXPECT_NEAR(glm::distance(log.bounds().extents, glm::vec3(0.5f)), 0.0f, 1e-5f);
}

TEST_F(Queries, ChildShapesFollowEveryTurnScaleAndOffsetAbove) {
  // A crate on a turned, scaled rack: the rack's turn and scale reach the crate's size, its
  // centre offset and its turn, whatever the kind of shape.
  auto& rack = Spawn("rack", {5, 0, 0}, false);
  rack.transform().setRotation(AboutY(90));
  rack.transform().setLocalScale({2, 2, 2});
  auto& slot = engine.scene().CreateGameObject("slot", &rack.transform());
  slot.transform().setLocalPosition({1, 0, 0});
  slot.transform().setLocalRotation(AboutY(90));  // half a turn in all
  auto& crate = slot.AddComponent<BoxCollider>(glm::vec3(1, 1, 2));
  crate.setCenter({0, 0, 0.5f});
  auto& ball = slot.AddComponent<SphereCollider>(0.25f);
  ball.setCenter({0.5f, 0, 0});
  // The transform itself supplies the expected centres, so the bounds are held to the same parent
  // chain that places the object.
  const glm::vec3 crateCentre = slot.transform().TransformPoint(crate.center());
  const glm::vec3 ballCentre = slot.transform().TransformPoint(ball.center());
  EXPECT_NEAR(glm::distance(crate.bounds().center, crateCentre), 0.0f, 1e-5f);
  // The size (1, 1, 2) doubled is (2, 2, 4), halved again for extents. Half a turn in all puts the
  // box back on the axes, so they are not widened.
  EXPECT_NEAR(glm::distance(crate.bounds().extents, glm::vec3(1, 1, 2)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ball.bounds().center, ballCentre), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ball.bounds().extents, glm::vec3(0.5f)), 0.0f, 1e-5f);

  Step();
  std::vector<Collider*> found;
  // Just past the crate's far end along z, beyond the ball.
  const glm::vec3 beyond = crateCentre + slot.transform().TransformDirection({0, 0, 1}) * 2.5f;
  // The crate reaches 2 from its centre along its own z and the point lies 2.5 out, leaving a gap
  // of 0.5: a radius of 0.51 bridges it, 0.45 does not.
  EXPECT_EQ(physics.OverlapSphere(beyond, 0.51f, Physics::kAllLayers, found), 1);
  EXPECT_EQ(physics.OverlapSphere(beyond, 0.45f, Physics::kAllLayers, found), 0);
  // Ball and query have radius 0.5 each, so 0.99 between the centres just overlaps. The crate's
  // top is at y = 1, which makes it the second result.
  EXPECT_EQ(physics.OverlapSphere(ballCentre + glm::vec3(0, 0.99f, 0), 0.5f, Physics::kAllLayers, found), 2);
}

TEST_F(Queries, AQuarterTurnAboutAnySingleAxisTurnsTheShape) {
  // A turn about one axis leaves the other two parts of the rotation at zero: each must still
  // count as a turn, for capsules and boxes alike.
  struct Case {
    glm::vec3 axis;
    glm::vec3 capsuleExtents;  // a 0.5 x 4 capsule standing along y
    glm::vec3 boxExtents;      // a 1 x 1 x 3 box
  };
  // A quarter turn swaps the two extents across the axis. About x, the capsule's 2 moves from y to
  // z and the box's 1.5 from z to y; about z, the box looks unchanged because its x and y are
  // equal.
  const Case cases[] = {
      {{1, 0, 0}, {0.5f, 0.5f, 2}, {0.5f, 1.5f, 0.5f}},
      {{0, 1, 0}, {0.5f, 2, 0.5f}, {1.5f, 0.5f, 0.5f}},
      {{0, 0, 1}, {2, 0.5f, 0.5f}, {0.5f, 0.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    // Labels a failure by its axis: 1 for x, 2 for y, 3 for z.
    SCOPED_TRACE(c.axis.x + 2 * c.axis.y + 3 * c.axis.z);
    auto& object = Spawn("turned", {0, 0, 0});
    object.transform().setRotation(glm::angleAxis(glm::radians(90.0f), c.axis));
    auto& capsule = object.AddComponent<CapsuleCollider>(0.5f, 4.0f);
    EXPECT_NEAR(glm::distance(capsule.bounds().extents, c.capsuleExtents), 0.0f, 1e-5f);
    auto& crate = Spawn("crate", {0, 0, 0});
    crate.transform().setRotation(glm::angleAxis(glm::radians(90.0f), c.axis));
    auto& box = crate.AddComponent<BoxCollider>(glm::vec3(1, 1, 3));
    EXPECT_NEAR(glm::distance(box.bounds().extents, c.boxExtents), 0.0f, 1e-5f);
    engine.scene().DestroyImmediate(object);
    engine.scene().DestroyImmediate(crate);
  }
}

}  // namespace
}  // namespace burrow::test
