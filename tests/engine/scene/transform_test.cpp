/*
 * Checks Transform's conversions between local and world space, reparenting and LookAt against
 * poses worked out by hand. Comparisons allow a small tolerance because rotations go through
 * trigonometry and do not come out exact.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/scene/scene.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Scene scene;
  Transform& parent = scene.CreateGameObject("parent").transform();
  parent.setLocalPosition({10, 0, 0});
  parent.setLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
  parent.setLocalScale({2, 2, 2});
  Transform& child = scene.CreateGameObject("child", &parent).transform();
  child.setLocalPosition({0, 0, 1});

  // A quarter turn about Y takes +Z to +X; scale 2 doubles the offset.
  ExpectVecNear(child.position(), {12, 0, 0}, 1e-4f);
  ExpectVecNear(parent.forward(), {1, 0, 0}, 1e-4f);
  ExpectVecNear(child.lossyScale(), {2, 2, 2}, 1e-4f);
  ExpectVecNear(parent.InverseTransformPoint(child.position()), {0, 0, 1}, 1e-4f);

  // The parent sits at x = 10, so the difference is (0, 5, 0). The turn about Y leaves that alone,
  // and dividing by scale 2 gives 2.5.
  child.setPosition({10, 5, 0});
  ExpectVecNear(child.localPosition(), {0, 2.5f, 0}, 1e-4f);
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPoseAndRefusesCycles) {
  Scene scene;
  Transform& a = scene.CreateGameObject("a").transform();
  Transform& b = scene.CreateGameObject("b").transform();
  a.setLocalPosition({1, 2, 3});
  b.setLocalPosition({5, 0, 0});

  // True keeps the world pose, so local x becomes 1 - 5 = -4. Detaching with false then keeps that
  // local value, which becomes the world position.
  a.SetParent(&b, true);
  ExpectVecNear(a.position(), {1, 2, 3}, 1e-4f);
  ExpectVecNear(a.localPosition(), {-4, 2, 3}, 1e-4f);
  a.SetParent(nullptr, false);
  ExpectVecNear(a.position(), {-4, 2, 3}, 1e-4f);

  a.SetParent(&b);
  b.SetParent(&a);  // would be a cycle
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_EQ(b.Find("a"), &a);
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  Scene scene;
  Transform& t = scene.CreateGameObject("t").transform();
  t.setPosition({1, 0, 1});
  t.LookAt({1, 0, -5});
  ExpectVecNear(t.forward(), {0, 0, -1}, 1e-4f);
  ExpectVecNear(t.up(), {0, 1, 0}, 1e-4f);
  // Forward is now parallel to world up, where a sideways axis taken from their cross product
  // would have zero length.
  t.LookAt({1, 10, 1});  // straight up: still a valid rotation
  ExpectVecNear(t.forward(), {0, 1, 0}, 1e-4f);
}

}  // namespace
}  // namespace burrow
