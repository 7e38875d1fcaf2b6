/*
 * Checks collider contact and the distance and ray functions beneath it in two ways. The first
 * test places pairs of hand-measured shapes in a fresh engine, steps it once and compares the
 * contact count with an expected answer just inside and just outside the touching distance. The
 * other two skip the engine and call the collision functions directly on seeded random input. One
 * brackets the segment distances between bounds taken from dense sampling, and the other probes
 * points around each ray hit and along each miss.
 */
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "collision_world.hpp"
#include "engine/collision/collision_geometry.hpp"

namespace burrow::test {
namespace {

enum class Kind { Sphere, Box, Capsule };

// A collider as a level would place it. dims: sphere (radius); box (size); capsule (radius,
// height, direction 0/1/2).
struct Placed {
  Kind kind;
  glm::vec3 position;
  glm::vec3 dims;
  // GLM's quaternion constructor takes w first, so this is the identity rotation.
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1.0f};
  glm::vec3 center{0.0f};
};

// The axis must have unit length, because glm::angleAxis does not normalise it; the one diagonal
// axis in the table below is normalised before it is passed in.
glm::quat About(const glm::vec3& axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), axis);
}
const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
// Half the diagonal of a 2 by 2 face, which is how far an edge of a size 2 box reaches once the
// box is turned 45 degrees.
const float kRoot2 = std::sqrt(2.0f);

Collider& Place(Engine& engine, const std::string& name, const Placed& p) {
  GameObject& object = engine.scene().CreateGameObject(name);
  object.transform().setPosition(p.position);
  object.transform().setRotation(p.rotation);
  object.transform().setLocalScale(p.scale);
  Collider* collider = nullptr;
  // Every enumerator needs a case here, since the pointer is dereferenced after the switch and
  // would still be null for a kind that is not handled.
  switch (p.kind) {
    case Kind::Sphere:
      collider = &object.AddComponent<SphereCollider>(p.dims.x);
      break;
    case Kind::Box:
      collider = &object.AddComponent<BoxCollider>(p.dims);
      break;
    case Kind::Capsule:
      // The direction travels as a float in dims.z, so it has to be a whole number that matches a
      // CapsuleDirection value.
      collider =
          &object.AddComponent<CapsuleCollider>(p.dims.x, p.dims.y, static_cast<CapsuleDirection>(p.dims.z));
      break;
  }
  collider->setCenter(p.center);
  return *collider;
}

// Places both, one of them a trigger, runs one physics step and reports whether they made contact.
bool Touch(const Placed& a, const Placed& b, bool triggerOnA) {
  // A new engine for each call means no collider or contact from an earlier case can affect the
  // count.
  Engine engine;
  Place(engine, "a", a).setIsTrigger(triggerOnA);
  Place(engine, "b", b).setIsTrigger(!triggerOnA);
  engine.Tick(Time::kFixedDeltaTime);
  // Two colliders form a single pair, so comparing with exactly 1 also fails if that pair were
  // counted twice.
  return Physics::Get(engine).contactCount() == 1;
}

TEST(ShapePairs, EveryPairingTouchesAtItsBoundaryAndPartsJustBeyond) {
  struct Case {
    const char* name;
    Placed a;
    Placed b;
    bool touching;
  };
  // Margin for boundaries that involve the square root of 2, which a float cannot hold exactly.
  // Cases with simple decimal boundaries sit right on the limit instead, so contact has to include
  // shapes that just touch.
  const float e = 0.001f;
  const Placed ball{Kind::Sphere, {0, 0, 0}, {1, 0, 0}};
  const Placed crate{Kind::Box, {0, 0, 0}, {2, 2, 2}};
  const Placed turnedCrate{Kind::Box, {0, 0, 0}, {2, 2, 2}, About(Y, 45)};  // vertical edge at x = sqrt 2
  const Placed diamond{Kind::Box, {0, 0, 0}, {2, 2, 2}, About(Z, 45)};      // top edge along z at y = sqrt 2
  // Height counts the round caps: 3 / 2 - 0.5 leaves a segment reaching 1 either side of the
  // centre, with the tips at 1.5.
  const Placed pillar{Kind::Capsule, {0, 0, 0}, {0.5f, 3, 1}};              // segment y in -1..1
  const Placed logX{Kind::Capsule, {0, 0, 0}, {0.5f, 4, 0}};                // segment x in -1.5..1.5
  const auto sphereAt = [](glm::vec3 p, float r) { return Placed{Kind::Sphere, p, {r, 0, 0}}; };
  const auto capsuleZAt = [](glm::vec3 p) { return Placed{Kind::Capsule, p, {0.5f, 4, 2}}; };
  const auto capsuleXAt = [](glm::vec3 p) { return Placed{Kind::Capsule, p, {0.5f, 4, 0}}; };
  const auto boxAt = [](glm::vec3 p, glm::quat q) { return Placed{Kind::Box, p, {2, 2, 2}, q}; };

  // Each expected answer comes from a hand-worked gap. For the box edge, the centre (1.3, 1.4) is
  // (0.3, 0.4) from the corner (1, 1), a distance of 0.5, so radius 0.5 touches and 0.49 does not.
  // Capsules end to end have segments ending at 1.5 and starting at 4 - 1.5 = 2.5, a gap of 1 that
  // equals both radii. The tilted capsule lies along the (1, 1, 1) diagonal, and its lower segment
  // end is at about 0.91 on each axis, inside the crate.
  const Case cases[] = {
      {"sphere-sphere", ball, sphereAt({1.5f, 0, 0}, 0.5f), true},
      {"sphere-sphere apart", ball, sphereAt({1.51f, 0, 0}, 0.5f), false},
      {"sphere-box face", crate, sphereAt({0, 1.5f, 0}, 0.5f), true},
      {"sphere-box face apart", crate, sphereAt({0, 1.51f, 0}, 0.5f), false},
      {"sphere-box edge", crate, sphereAt({1.3f, 1.4f, 0}, 0.5f), true},
      {"sphere-box edge apart", crate, sphereAt({1.3f, 1.4f, 0}, 0.49f), false},
      {"sphere-turned box corner", turnedCrate, sphereAt({kRoot2 + 0.5f - e, 0, 0}, 0.5f), true},
      {"sphere-turned box apart", turnedCrate, sphereAt({kRoot2 + 0.5f + e, 0, 0}, 0.5f), false},
      {"sphere-capsule tip", pillar, sphereAt({0, 2, 0}, 0.5f), true},
      {"sphere-capsule tip apart", pillar, sphereAt({0, 2.01f, 0}, 0.5f), false},
      {"sphere-capsule side", pillar, sphereAt({0.3f, 0.5f, 0.4f}, 0.0001f), true},
      {"capsule-capsule crossed", logX, capsuleZAt({0, 1, 1}), true},
      {"capsule-capsule crossed apart", logX, capsuleZAt({0, 1.01f, 1}), false},
      {"capsule-capsule parallel", logX, capsuleXAt({1, 0, 1}), true},
      {"capsule-capsule parallel apart", logX, capsuleXAt({1, 0, 1.01f}), false},
      {"capsule-capsule end to end", logX, capsuleXAt({4, 0, 0}), true},
      {"capsule-capsule end to end apart", logX, capsuleXAt({4.01f, 0, 0}), false},
      {"box-box faces", crate, boxAt({2, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0)), true},
      {"box-box faces apart", crate, boxAt({2.01f, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0)), false},
      {"box-box edge on face", turnedCrate, boxAt({kRoot2 + 1 - e, 0, 0}, About(X, 45)), true},
      {"box-box edge on face apart", turnedCrate, boxAt({kRoot2 + 1 + e, 0, 0}, About(X, 45)), false},
      // Crossed edges: only the cross product of the two edges separates these.
      {"box-box crossed edges", turnedCrate, boxAt({2 * kRoot2 - e, 0, 0}, About(Z, 45)), true},
      {"box-box crossed edges apart", turnedCrate, boxAt({2 * kRoot2 + e, 0, 0}, About(Z, 45)), false},
      {"capsule-box over the face", crate, capsuleXAt({0.5f, 1.5f, 0}), true},
      {"capsule-box over the face apart", crate, capsuleXAt({0.5f, 1.51f, 0}), false},
      {"capsule-box along the ridge", diamond, capsuleZAt({0, kRoot2 + 0.5f - e, 0}), true},
      {"capsule-box along the ridge apart", diamond, capsuleZAt({0, kRoot2 + 0.5f + e, 0}), false},
      {"capsule-box across the ridge", diamond, capsuleXAt({0.7f, kRoot2 + 0.5f - e, 0.3f}), true},
      {"capsule-box across the ridge apart", diamond, capsuleXAt({0.7f, kRoot2 + 0.5f + e, 0.3f}), false},
      {"capsule-box tip into corner", crate,
       Placed{Kind::Capsule,
              {1.2f, 1.2f, 1.2f},
              {0.5f, 2, 1},
              About(glm::normalize(glm::vec3(1, 0, -1)), 54.7356f)},
       true},
      // Scaling: the capsule's radius follows x/z (2 -> radius 1), its height y (3 -> 6, tips at +-3).
      {"scaled capsule tip", Placed{Kind::Capsule, {0, 0, 0}, {0.5f, 2, 1}, {1, 0, 0, 0}, {2, 3, 2}},
       sphereAt({0, 3.5f, 0}, 0.5f), true},
      {"scaled capsule tip apart", Placed{Kind::Capsule, {0, 0, 0}, {0.5f, 2, 1}, {1, 0, 0, 0}, {2, 3, 2}},
       sphereAt({0, 3.51f, 0}, 0.5f), false},
      {"scaled capsule side", Placed{Kind::Capsule, {0, 0, 0}, {0.5f, 2, 1}, {1, 0, 0, 0}, {2, 3, 2}},
       sphereAt({1.5f, 2, 0}, 0.5f), true},
      // A box stretched along x and turned a quarter about y lies along z.
      {"scaled turned box end", Placed{Kind::Box, {0, 0, 0}, {1, 1, 1}, About(Y, 90), {4, 1, 1}},
       sphereAt({0, 0, 2.5f - e}, 0.5f), true},
      {"scaled turned box end apart", Placed{Kind::Box, {0, 0, 0}, {1, 1, 1}, About(Y, 90), {4, 1, 1}},
       sphereAt({0, 0, 2.5f + e}, 0.5f), false},
      {"scaled turned box side apart", Placed{Kind::Box, {0, 0, 0}, {1, 1, 1}, About(Y, 90), {4, 1, 1}},
       sphereAt({1.01f, 0, 0}, 0.5f), false},
      // The centre offset turns with the object: +z becomes +x.
      {"turned centre offset", Placed{Kind::Sphere, {0, 0, 0}, {1, 0, 0}, About(Y, 90), {1, 1, 1}, {0, 0, 1}},
       sphereAt({2.5f, 0, 0}, 0.5f), true},
      {"turned centre offset elsewhere",
       Placed{Kind::Sphere, {0, 0, 0}, {1, 0, 0}, About(Y, 90), {1, 1, 1}, {0, 0, 1}},
       sphereAt({0, 0, 1.6f}, 0.5f), false},
  };
  for (const Case& c : cases) {
    // Adds the case name to failure messages, which would otherwise not say which table row
    // failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Touch(c.a, c.b, true), c.touching);
    // The flag stays true while the arguments swap, so the trigger moves to the other shape and
    // the creation order is reversed too.
    EXPECT_EQ(Touch(c.b, c.a, true), c.touching);  // either side may be the trigger
  }
}

// --- the exact distance functions against dense sampling --------------------------------------------

glm::vec3 RandomVec(std::mt19937& rng, float range) {
  // Braced initialisers are evaluated left to right, so x, y and z take their draws in that order.
  std::uniform_real_distribution<float> d(-range, range);
  return {d(rng), d(rng), d(rng)};
}

// Squared distance to an axis-aligned box centred on the origin. Clamping gives the nearest point
// of the box, so a point inside yields 0; with half extents of 1, the point (3, 0, 0) clamps to
// (1, 0, 0) and yields 4.
float PointBoxDistanceSq(const glm::vec3& p, const glm::vec3& half) {
  const glm::vec3 out = p - glm::clamp(p, -half, half);
  return glm::dot(out, out);
}

TEST(ShapeDistances, SegmentToBoxAndSegmentToSegmentMatchSampledMinimum) {
  // The fixed seed repeats the same sequence on every run, so the trial number printed on failure
  // leads back to the same input.
  std::mt19937 rng(7);
  constexpr int kSamples = 4000;
  for (int trial = 0; trial < 300; ++trial) {
    const glm::vec3 a = RandomVec(rng, 4.0f);
    const glm::vec3 b = trial % 10 == 0 ? a : RandomVec(rng, 4.0f);  // some zero-length segments
    // The added 0.05 keeps every half extent above zero, so the box is never flat.
    const glm::vec3 half = glm::abs(RandomVec(rng, 2.0f)) + 0.05f;
    const glm::vec3 q0 = RandomVec(rng, 4.0f);
    // When b equals a as well, as in trial 70, this makes q1 equal q0, so both segments shrink to
    // points.
    const glm::vec3 q1 = trial % 7 == 0 ? q0 + (b - a) * 0.5f : RandomVec(rng, 4.0f);  // some parallel

    float boxSampled = 1e30f;
    float segSampled = 1e30f;
    for (int i = 0; i <= kSamples; ++i) {
      const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / kSamples);
      boxSampled = std::min(boxSampled, PointBoxDistanceSq(p, half));
      segSampled = std::min(segSampled, collision::PointSegmentDistanceSq(p, q0, q1));
    }
    const float step = glm::length(b - a) / kSamples;
    // Sampling can only overestimate the minimum. The true nearest point is within one step of
    // some sample, so the distance is off by at most a step, and its square by no more than 2 *
    // distance * step + step * step. The last term absorbs float rounding. For a sampled value of
    // 4 and a step of 0.001 the slack is about 0.0041.
    const auto slack = [&](float sampled) { return 2.0f * std::sqrt(sampled) * step + step * step + 1e-4f; };

    const float box = collision::SegmentBoxDistanceSq(a, b, half);
    // The exact minimum may not exceed any sampled value, while the next check stops it from
    // falling below what the sampling error allows.
    EXPECT_LE(box, boxSampled + 1e-4f) << trial;
    EXPECT_GE(box, boxSampled - slack(boxSampled)) << trial;
    const float seg = collision::SegmentSegmentDistanceSq(a, b, q0, q1);
    EXPECT_LE(seg, segSampled + 1e-4f) << trial;
    EXPECT_GE(seg, segSampled - slack(segSampled)) << trial;
  }
}

TEST(ShapeDistances, RayHitsLieOnTheSurfaceAndMissesNeverPassInside) {
  std::mt19937 rng(11);
  // A sphere of radius zero acts as a point, so the overlap function doubles as the inside test.
  const auto inside = [](const collision::WorldShape& s, const glm::vec3& p) {
    return collision::Overlaps(collision::WorldShape::Sphere(p, 0.0f), s);
  };
  int hits = 0;
  for (int trial = 0; trial < 600; ++trial) {
    collision::WorldShape shape;
    const glm::vec3 c = RandomVec(rng, 2.0f);
    switch (trial % 3) {
      case 0:
        shape = collision::WorldShape::Sphere(c, 0.5f + std::abs(RandomVec(rng, 1.5f).x));
        break;
      case 1:
        shape = collision::WorldShape::Box(c, glm::normalize(glm::quat(1.0f, RandomVec(rng, 1.0f))),
                                           glm::abs(RandomVec(rng, 1.5f)) + 0.1f);
        break;
      default:
        shape = collision::WorldShape::Capsule(c, c + RandomVec(rng, 2.0f),
                                               0.3f + std::abs(RandomVec(rng, 1.0f).x));
        break;
    }
    const glm::vec3 origin = RandomVec(rng, 8.0f);
    // The checks below assume a ray that enters from outside, so origins within the shape are
    // skipped.
    if (inside(shape, origin)) continue;
    // Aiming near c rather than in a random direction makes hits frequent while still leaving some
    // misses.
    const glm::vec3 dir = glm::normalize(c + RandomVec(rng, 2.0f) - origin);
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    // Alternates a finite and an infinite reach; as the shape cycles every three trials, each
    // shape gets both.
    const float reach = trial % 2 == 0 ? 100.0f : std::numeric_limits<float>::infinity();
    if (collision::RaycastShape(shape, origin, dir, reach, distance, normal)) {
      ++hits;
      const glm::vec3 p = origin + dir * distance;
      // At a shallow angle a step of 1e-3 along the ray may barely sink in or may leave the shape
      // again, so only steeper hits are probed for depth.
      if (glm::dot(normal, dir) < -0.1f) {  // not grazing: just past the hit is inside
        EXPECT_TRUE(inside(shape, p + dir * 1e-3f)) << trial;
      }
      EXPECT_FALSE(inside(shape, p - dir * 1e-3f)) << trial;  // just before it: outside
      EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f) << trial;
      EXPECT_FALSE(inside(shape, p + normal * 1e-3f)) << trial;  // the normal points out
      EXPECT_LT(glm::dot(normal, dir), 1e-4f) << trial;
    } else {
      // Walks the ray from 0 to 100 in steps of 0.05, matching the finite reach. Origins and
      // shapes lie close to the world origin, so this goes well past the shape. The assertion ends
      // the test at the first failure instead of reporting every later point.
      for (int i = 0; i <= 2000; ++i) {
        const glm::vec3 p = origin + dir * (0.05f * i);
        ASSERT_FALSE(inside(shape, p)) << trial << " at " << i;
      }
    }
  }
  // Makes sure the hit branch really ran often, since a function that reported few hits would
  // leave those checks almost unused.
  EXPECT_GT(hits, 150);
}

}  // namespace
}  // namespace burrow::test
