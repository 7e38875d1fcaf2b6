/*
 * Checks that a mesh renderer's world matrix and bounds follow changes made anywhere above it in
 * the transform hierarchy. Each parameterised case builds a fresh Chain, reads both values once,
 * applies one change, then compares the new answers with points taken through the box's Transform.
 * A separate test covers the opposite case, where repeated reads and an unrelated move must leave
 * the matrix as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {
namespace {

// A box three levels down (grand -> parent -> box) with a spare object to move it under. Its bounds
// and matrix are asked for once before each change, so a renderer that kept its world map too long
// shows up as bounds that stayed where the box was.
struct Chain {
  // Declared first because members initialise in declaration order and the objects below are
  // created in this engine's scene.
  Engine engine;
  GameObject& grand = engine.scene().CreateGameObject("Grand");
  GameObject& parent = engine.scene().CreateGameObject("Parent");
  GameObject& box = engine.scene().CreateGameObject("Box");
  GameObject& other = engine.scene().CreateGameObject("Other");
  MeshRenderer& renderer = box.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(1.0f, 2.0f, 3.0f));

  Chain() {
    // False keeps the local pose across the move. The poses set below are local too, so the box's
    // world pose is built from all three levels.
    parent.transform().SetParent(&grand.transform(), false);
    box.transform().SetParent(&parent.transform(), false);
    grand.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    parent.transform().setLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    box.transform().setLocalPosition({0.0f, 1.0f, 2.0f});
    other.transform().setLocalPosition({-5.0f, 4.0f, 1.0f});
    other.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    // Off centre, so turning or scaling anything above the box moves its bounds' centre too.
    renderer.setOffset({1.0f, 2.0f, 3.0f});
  }
};

struct ChainChange {
  std::string name;
  std::function<void(Chain&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a case by name in its
// messages.
void PrintTo(const ChainChange& change, std::ostream* out) {
  *out << change.name;
}

class WorldMatrixCacheTest : public ::testing::TestWithParam<ChainChange> {};

TEST_P(WorldMatrixCacheTest, BoundsFollowEveryChangeUpTheParentChain) {
  Chain chain;
  // These two reads must come before the change: they let the renderer store an answer that the
  // change then makes out of date.
  const Bounds before = chain.renderer.bounds();
  const glm::mat4 matrixBefore = chain.renderer.objectToWorldMatrix();
  GetParam().apply(chain);

  // Worked out afresh through the transforms: exactly what the renderer must now answer.
  const Transform& box = chain.box.transform();
  const glm::vec3 expectedCenter = box.TransformPoint(chain.renderer.offset());
  const glm::vec3 expectedOrigin = box.TransformPoint(glm::vec3(0.0f));
  const Bounds after = chain.renderer.bounds();
  // Column 3 of a glm matrix holds its translation, so it must equal the box's local origin in
  // world space.
  EXPECT_EQ(glm::vec3(chain.renderer.objectToWorldMatrix()[3]), expectedOrigin);
  EXPECT_NEAR(after.center.x, expectedCenter.x, 1e-4f);
  EXPECT_NEAR(after.center.y, expectedCenter.y, 1e-4f);
  EXPECT_NEAR(after.center.z, expectedCenter.z, 1e-4f);
  // Guards against a case that changes nothing, which would pass even with a stale answer.
  // Doubling the box's own x scale, for instance, moves the centre only because the offset is
  // non-zero.
  EXPECT_NE(after.center, before.center);
  EXPECT_NE(chain.renderer.objectToWorldMatrix(), matrixBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldMatrixCacheTest,
    ::testing::Values(
        ChainChange{"OwnLocalPosition",
                    [](Chain& c) {
                      c.box.transform().setLocalPosition({3.0f, 0.0f, 0.0f});
                    }},
        ChainChange{
            "OwnLocalRotation",
            [](Chain& c) { c.box.transform().setLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f)); }},
        ChainChange{"OwnLocalScale",
                    [](Chain& c) {
                      c.box.transform().setLocalScale({2.0f, 1.0f, 1.0f});
                    }},
        ChainChange{"ParentWorldPosition",
                    [](Chain& c) {
                      // Set in world space under a grandparent at x = 10, so the local position
                      // becomes (-10, 5, 0).
                      c.parent.transform().setPosition({0.0f, 5.0f, 0.0f});
                    }},
        ChainChange{"ParentWorldRotation",
                    [](Chain& c) { c.parent.transform().setRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); }},
        ChainChange{"GrandparentLocalScale",
                    [](Chain& c) {
                      c.grand.transform().setLocalScale({3.0f, 3.0f, 3.0f});
                    }},
        ChainChange{"GrandparentTranslated",
                    [](Chain& c) {
                      c.grand.transform().Translate({0.0f, 0.0f, 7.0f});
                    }},
        ChainChange{"GrandparentLooksAway",
                    [](Chain& c) {
                      // The grandparent turns in place, so the parent at its origin stays put
                      // while the box, held away from it, swings round.
                      c.grand.transform().LookAt({-20.0f, 0.0f, -20.0f});
                    }},
        ChainChange{"MovedUnderAnotherParent",
                    [](Chain& c) { c.box.transform().SetParent(&c.other.transform(), false); }},
        ChainChange{"ParentMovedUnderAnotherObject",
                    [](Chain& c) { c.parent.transform().SetParent(&c.other.transform(), false); }},
        ChainChange{"ParentDetachedToTheRoot",
                    [](Chain& c) { c.parent.transform().SetParent(nullptr, false); }}),
    [](const ::testing::TestParamInfo<ChainChange>& info) { return info.param.name; });

TEST(WorldMatrixCacheStillTest, RepeatedAsksWithNothingChangedAgreeWithAFreshWalk) {
  Chain chain;
  const glm::mat4 first = chain.renderer.objectToWorldMatrix();
  const glm::mat4 again = chain.renderer.objectToWorldMatrix();
  EXPECT_EQ(first, again);
  // Something off the chain moving leaves the box where it is.
  chain.other.transform().setLocalPosition({100.0f, 0.0f, 0.0f});
  EXPECT_EQ(chain.renderer.objectToWorldMatrix(), first);
  // Equal repeats could all be equally wrong, so the first answer is also checked against the
  // transform.
  EXPECT_EQ(glm::vec3(first[3]), chain.box.transform().TransformPoint(glm::vec3(0.0f)));
}

}  // namespace
}  // namespace burrow
