/*
 * Shakes a camera rig and checks that the motion is bounded, repeatable from a seed, limited to
 * one shake at a time and exactly back at zero when it ends. Offsets are read as the local
 * position of the child object, so the rig's own place in the world does not enter into them.
 * Randomness comes from the shared default generator, which ShakeFromSeed reseeds before each
 * shake it records.
 */
#include "game/effects/camera_fx_controller.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "effects_fixture.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/random/random.hpp"

namespace burrow {
namespace {

// A rig whose shaken child sits at zero under it, as under the object that places the camera.
class CameraFxControllerTest : public test::EffectsFixture {
 protected:
  CameraFxControllerTest() {
    GameObject& rig = engine.scene().CreateGameObject("CameraRig");
    rig.transform().setPosition({5.0f, 16.0f, -3.0f});
    shaker = &engine.scene().CreateGameObject("Shake", &rig.transform());
    fx = &rig.AddComponent<CameraFxController>();
    fx->_cameraRig = Ref<Transform>(&shaker->transform());
    fx->_shakeDuration = 0.5f;
    fx->_shakeStrength = 0.4f;
    fx->_shakeVibrato = 20;
  }

  // The shaken offsets of one whole shake from a seeded generator.
  std::vector<glm::vec3> ShakeFromSeed(uint64_t seed) {
    Random::Default().Seed(seed);
    fx->ShakeCamera();
    std::vector<glm::vec3> path;
    // 30 frames are the whole 0.5 s duration, so the last entry is the resting position.
    for (int i = 0; i < 30; ++i) {
      Frame();
      path.push_back(shaker->transform().localPosition());
    }
    return path;
  }

  GameObject* shaker = nullptr;
  CameraFxController* fx = nullptr;
};

TEST_F(CameraFxControllerTest, ShakesTheRigAndPutsItBackAtZero) {
  const std::vector<glm::vec3> path = ShakeFromSeed(7);
  float largest = 0.0f;
  for (const glm::vec3& offset : path) largest = std::max(largest, glm::length(offset));
  EXPECT_GT(largest, 0.1f) << "the rig really moved";
  // The limit is 0.72: an offset of 0.4 on all three axes at once has a length of about 0.69 and
  // still passes.
  EXPECT_LE(largest, 0.4f * 1.8f) << "within the strength";
  EXPECT_EQ(path.back(), glm::vec3(0.0f)) << "exactly at rest when the shake ends";
  EXPECT_FALSE(fx->RunningShake().IsActive());
}

TEST_F(CameraFxControllerTest, TheSameSeedShakesTheSameWay) {
  const std::vector<glm::vec3> first = ShakeFromSeed(11);
  // The previous call ran its shake to the end, so this one also starts from rest and only the
  // seed matters.
  const std::vector<glm::vec3> again = ShakeFromSeed(11);
  const std::vector<glm::vec3> other = ShakeFromSeed(12);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(CameraFxControllerTest, ANewShakeStartsFromRestAndStillEndsAtZero) {
  fx->ShakeCamera();
  Advance(0.2f);
  // Keeps a handle to the first shake, because RunningShake() will refer to the second one after
  // the next call.
  const Tween first = fx->RunningShake();
  fx->ShakeCamera();
  EXPECT_FALSE(first.IsActive()) << "one shake at a time";
  // A full duration counted from the second shake; the 0.2 s already spent on the first do not
  // shorten it.
  Advance(0.5f);
  EXPECT_EQ(shaker->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CameraFxControllerTest, NotANumberDurationIsNamedAndNothingShakes) {
  LogCapture log;
  fx->_shakeDuration = std::numeric_limits<float>::quiet_NaN();
  fx->ShakeCamera();
  // The warning names the object, the component, the field and its value, so a bad setting can be
  // found in the scene.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CameraRig: CameraFxController field _shakeDuration is nan"));
  EXPECT_FALSE(fx->RunningShake().IsActive());
  Frame();
  EXPECT_EQ(shaker->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace burrow
