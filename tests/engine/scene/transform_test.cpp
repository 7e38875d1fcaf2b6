#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Scene scene;
  Transform& parent = scene.CreateGameObject("parent").transform();
  parent.setLocalPosition({10, 0, 0});
  parent.setLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
  parent.setLocalScale({2, 2, 2});
  Transform& child = scene.CreateGameObject("child", &parent).transform();
  child.setLocalPosition({0, 0, 1});

  // A quarter turn about Y takes +Z to +X; scale 2 doubles the offset.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(parent.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

  child.setPosition({10, 5, 0});
  ExpectNear(child.localPosition(), {0, 2.5f, 0});
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPoseAndRefusesCycles) {
  Scene scene;
  Transform& a = scene.CreateGameObject("a").transform();
  Transform& b = scene.CreateGameObject("b").transform();
  a.setLocalPosition({1, 2, 3});
  b.setLocalPosition({5, 0, 0});

  a.SetParent(&b, true);
  ExpectNear(a.position(), {1, 2, 3});
  ExpectNear(a.localPosition(), {-4, 2, 3});
  a.SetParent(nullptr, false);
  ExpectNear(a.position(), {-4, 2, 3});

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
  ExpectNear(t.forward(), {0, 0, -1});
  ExpectNear(t.up(), {0, 1, 0});
  t.LookAt({1, 10, 1});  // straight up: still a valid rotation
  ExpectNear(t.forward(), {0, 1, 0});
}

}  // namespace
}  // namespace burrow
