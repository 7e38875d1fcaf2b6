/*
 * Builds the worm's body and segment prefabs through the asset registry and checks the objects
 * that come out. The fixture registers the prefabs with its own engine's assets, and each test
 * then instantiates by address. One test drives a body over many frames behind a moving head, one
 * inspects a segment's bones and renderers, and one writes fields through the level loader's path.
 * A field write gives back an error string, and an empty one means the value was taken.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "content/prefabs/worm_body_prefabs.hpp"
#include "engine/core/engine.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/worm/skinned_segment_controller.hpp"
#include "game/worm/worm_body_controller.hpp"
#include "support/scene_field_setter.hpp"

namespace burrow {
namespace {

using Handler = SkinnedSegmentController::Handler;

class WormBodyPrefabsTest : public ::testing::Test {
 protected:
  // Registration has to come before any Instantiate call, since the tests ask for the prefabs by
  // address only.
  WormBodyPrefabsTest() : assets(Assets::Get(engine)) { RegisterWormBodyPrefabs(assets); }

  // Sets one field as the level loader does, references resolved by object name.
  std::string Set(const std::string& field, const nlohmann::json& value, Component& target) {
    return test::SetSceneField("WormBodyController", field, value, target, &engine.scene());
  }

  // Declared before `assets`, which is bound to this engine's assets during construction; members
  // are built in declaration order.
  Engine engine;
  Assets& assets;
};

TEST_F(WormBodyPrefabsTest, TheBodyPrefabGrowsItsSegmentsBehindTheHead) {
  GameObject* bodyObject = assets.Instantiate(kWormBodyAddress);
  ASSERT_NE(bodyObject, nullptr);
  auto* body = bodyObject->GetComponent<WormBodyController>();
  ASSERT_NE(body, nullptr);
  // Straight from the prefab, the body points at the spline container on its own object. A level
  // may redirect it, as the last test does.
  EXPECT_EQ(body->_splineContainer.Get(), bodyObject->GetComponent<SplineContainer>());

  Transform& head = engine.scene().CreateGameObject("Head").transform();
  body->StartUp(head, 6);
  for (int frame = 0; frame < 120; ++frame) {
    // The head moves before the tick, so each frame sees the new position. It covers 0.1 a frame
    // and ends at z = 11.9, over twice the 5.5 checked below, so the whole body has been drawn out
    // along a straight track.
    head.setPosition({0.0f, 0.0f, 0.1f * static_cast<float>(frame)});
    engine.Tick(1.0f / 60.0f);
  }

  const Transform* visuals = bodyObject->transform().Find(WormBodyController::VISUALS_CONTAINER_NAME);
  ASSERT_NE(visuals, nullptr);
  EXPECT_EQ(visuals->childCount(), 6);
  // The track the body records is the container's, where the level can see it.
  EXPECT_FALSE(bodyObject->GetComponent<SplineContainer>()->MainSpline().empty());
  const glm::vec3 tail = body->VisualSegments().back()->transform().position();
  // Measured from the head to the last of the six visuals, which is why the list's back() is taken
  // as the tail.
  EXPECT_NEAR(glm::distance(head.position(), tail), 5.5f, 0.01f);
}

TEST_F(WormBodyPrefabsTest, ASegmentIsThreeFleshSpheresOnItsBonesWithARing) {
  GameObject* built = assets.Instantiate(kWormBodySegmentAddress);
  ASSERT_NE(built, nullptr);
  const auto* segment = built->GetComponent<SkinnedSegmentController>();
  ASSERT_NE(segment, nullptr);
  const Material* flesh = segment->_renderers[0]->sharedMaterial();
  ASSERT_NE(flesh, nullptr);
  EXPECT_NE(flesh->color(), Colors::White);
  // A handler's numeric value doubles as the index into `_renderers`, so the enum's order and the
  // renderers' order have to agree.
  for (Handler handler : {Handler::Back, Handler::Middle, Handler::Front}) {
    SCOPED_TRACE(static_cast<int>(handler));
    const Transform* bone = segment->SelectTransform(handler);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->parent(), &built->transform());
    const Renderer* skin = segment->_renderers[static_cast<std::size_t>(handler)].Get();
    ASSERT_NE(skin, nullptr);
    // The renderer sits on the bone's own object, so the sphere moves with the bone and needs no
    // separate syncing.
    EXPECT_EQ(&skin->gameObject(), &bone->gameObject());
    EXPECT_EQ(static_cast<const MeshRenderer*>(skin)->primitive(), Primitive::Sphere);
    EXPECT_EQ(skin->sharedMaterial(), flesh);  // one material for the whole worm's flesh
  }
  // The back bone is the end toward the head, which the segment looks away from.
  EXPECT_LT(segment->SelectTransform(Handler::Back)->localPosition().z, 0.0f);
  EXPECT_GT(segment->SelectTransform(Handler::Front)->localPosition().z, 0.0f);
  EXPECT_NE(segment->Middle()->Find("Ring"), nullptr);
}

TEST_F(WormBodyPrefabsTest, LevelValuesReachTheBodyAndAnImpossibleSizeKeepsTheDefault) {
  GameObject* bodyObject = assets.Instantiate(kWormBodyAddress);
  ASSERT_NE(bodyObject, nullptr);
  auto& body = *bodyObject->GetComponent<WormBodyController>();
  // A second container on another object, so that a redirected reference can be told from the
  // prefab's own.
  GameObject& other = engine.scene().CreateGameObject("Track");
  other.AddComponent<SplineContainer>();

  EXPECT_EQ(Set("_segmentTemplate", "Worm/OtherSegment", body), "");
  EXPECT_EQ(Set("_segmentLength", 1.25, body), "");
  EXPECT_EQ(Set("_yPositionOffset", -0.3, body), "");
  EXPECT_EQ(Set("_segmentSizeMultiplier", 0.9, body), "");
  // Refused sizes come after the accepted 0.9 on the same body, so the 0.9 expected below shows
  // that a refusal leaves the earlier value in place.
  EXPECT_NE(Set("_segmentSizeMultiplier", 0, body), "");
  EXPECT_NE(Set("_segmentSizeMultiplier", -1, body), "");
  EXPECT_EQ(Set("_splineContainer", "Track", body), "");
  // The failed lookup follows the successful one for the same reason: the reference must still
  // lead to Track at the end.
  EXPECT_NE(Set("_splineContainer", "Head", body), "");  // no such object

  EXPECT_EQ(body._segmentTemplate, "Worm/OtherSegment");
  EXPECT_FLOAT_EQ(body._segmentLength, 1.25f);
  EXPECT_FLOAT_EQ(body._yPositionOffset, -0.3f);
  EXPECT_FLOAT_EQ(body._segmentSizeMultiplier, 0.9f);
  EXPECT_EQ(body._splineContainer.Get(), other.GetComponent<SplineContainer>());
}

}  // namespace
}  // namespace burrow
