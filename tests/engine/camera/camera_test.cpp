/*
 * Checks the camera's geometry against hand-worked numbers: its axes, the mapping between world,
 * viewport and screen points, rays, matrices, clamped settings and visibility tests. Viewport
 * places run from (0, 0) at the bottom left to (1, 1) at the top right, with the distance along
 * the view direction as z. The camera takes its aspect from the static Screen unless one was set,
 * so the fixture fixes a resolution before each test and resets it afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

// Removes from the offset its part along the ray; the length of what is left is the distance. This
// holds only for a direction of length 1, and it measures to the whole line, so a point behind the
// origin can also give 0.
float DistanceToRay(const Ray& ray, const glm::vec3& point) {
  const glm::vec3 offset = point - ray.origin;
  return glm::length(offset - ray.direction * glm::dot(offset, ray.direction));
}

glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}
glm::quat Pitch(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

// A landscape 16:9 screen, so the aspect is not 1 and mixing up width and height shows.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1920, 1080); }
  void TearDown() override { Screen::Reset(); }
};

TEST_F(CameraTest, AxesFollowTheLeftHandedYUpConvention) {
  Camera camera;
  ExpectVecNear(camera.forward(), {0.0f, 0.0f, 1.0f}, 1e-6f);
  ExpectVecNear(camera.right(), {1.0f, 0.0f, 0.0f}, 1e-6f);
  camera.setRotation(Yaw(90.0f));  // turning right, seen from above
  ExpectVecNear(camera.forward(), {1.0f, 0.0f, 0.0f}, 1e-6f);
  ExpectVecNear(camera.right(), {0.0f, 0.0f, -1.0f}, 1e-6f);
  camera.setRotation(Pitch(90.0f));  // tipping the nose down
  ExpectVecNear(camera.forward(), {0.0f, -1.0f, 0.0f}, 1e-6f);
  ExpectVecNear(camera.up(), {0.0f, 0.0f, 1.0f}, 1e-6f);
}

TEST_F(CameraTest, KnownPointsMapToKnownViewportPlaces) {
  // Half the angle, because the view spreads equally above and below its axis. At depth 8 the top
  // edge is 8 * 0.577 = 4.62 up and the right edge 4.62 * 1.778 = 8.21 across.
  const float tanHalf = std::tan(glm::radians(30.0f));  // default 60 degree field of view
  const float aspect = 1920.0f / 1080.0f;
  struct Case {
    const char* name;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 world;
    glm::vec3 viewport;
  };
  const float d = 8.0f;
  // Each world point is placed by fractions of the half height or half width at depth d. For "half
  // way up" that is 0.5 of the half height, so the viewport y is 0.5 + 0.5 * 0.5 = 0.75.
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, glm::quat(1, 0, 0, 0), {0, 0, d}, {0.5f, 0.5f, d}},
      {"top-right corner",
       {0, 0, 0},
       glm::quat(1, 0, 0, 0),
       {d * tanHalf * aspect, d * tanHalf, d},
       {1, 1, d}},
      {"bottom-left corner",
       {0, 0, 0},
       glm::quat(1, 0, 0, 0),
       {-d * tanHalf * aspect, -d * tanHalf, d},
       {0, 0, d}},
      {"right edge middle", {0, 0, 0}, glm::quat(1, 0, 0, 0), {d * tanHalf * aspect, 0, d}, {1, 0.5f, d}},
      {"half way up", {0, 0, 0}, glm::quat(1, 0, 0, 0), {0, 0.5f * d * tanHalf, d}, {0.5f, 0.75f, d}},
      {"moved and turned right: ahead", {1, 2, 3}, Yaw(90.0f), {1 + d, 2, 3}, {0.5f, 0.5f, d}},
      {"moved and turned right: its right is world -Z",
       {1, 2, 3},
       Yaw(90.0f),
       {1 + d, 2, 3 - d * tanHalf * aspect},
       {1, 0.5f, d}},
      {"looking down: world +Z is screen up",
       {0, 10, 0},
       Pitch(90.0f),
       {0, 10 - d, d * tanHalf},
       {0.5f, 1, d}},
      {"behind the camera has negative depth",
       {0, 0, 0},
       glm::quat(1, 0, 0, 0),
       {0, 0, -d},
       {0.5f, 0.5f, -d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera camera;
    camera.SetPositionAndRotation(c.position, c.rotation);
    ExpectVecNear(camera.WorldToViewportPoint(c.world), c.viewport, 1e-4f);
    // Pixels are viewport fractions times the resolution, while depth stays as it is. The
    // tolerance grows with it: 1e-4 of 1920 is about 0.19 pixels.
    ExpectVecNear(camera.WorldToScreenPoint(c.world), c.viewport * glm::vec3(1920.0f, 1080.0f, 1.0f), 0.2f);
  }
}

TEST_F(CameraTest, ViewportAndWorldRoundTripAndRaysPassThroughTheirPoints) {
  Camera camera;
  // The product applies the pitch first and then the yaw, which keeps the camera's right axis
  // level.
  camera.SetPositionAndRotation({4.0f, 12.0f, -7.0f}, Yaw(35.0f) * Pitch(50.0f));
  camera.setFieldOfView(45.0f);
  const glm::vec3 worlds[] = {{4, 0, 0}, {10, -3, 5}, {-2, 1, 3}, {4.5f, 2, -1}};
  for (const glm::vec3& world : worlds) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    // The points must lie in front of the camera, otherwise the forward rays below could not be
    // heading towards them.
    ASSERT_GT(viewport.z, 0.0f);
    ExpectVecNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f);
    const Ray ray = camera.ViewportPointToRay(glm::vec2(viewport));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
    // The ray starts on the near plane and heads away from the camera.
    EXPECT_NEAR(glm::dot(ray.origin - camera.position(), camera.forward()), camera.nearClipPlane(), 1e-4f);
    EXPECT_GT(glm::dot(ray.direction, camera.forward()), 0.0f);
    const Ray screenRay = camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(world)));
    EXPECT_LT(DistanceToRay(screenRay, world), 1e-3f);
  }
  // Half of 1920 by 1080 is the centre pixel, whose ray has to run along the view axis.
  const Ray centre = camera.ScreenPointToRay({960.0f, 540.0f});
  ExpectVecNear(centre.direction, camera.forward(), 1e-5f);
}

TEST_F(CameraTest, MatricesAgreeWithTheProjections) {
  Camera camera;
  camera.SetPositionAndRotation({-3.0f, 6.0f, 2.0f}, Yaw(-120.0f) * Pitch(30.0f));
  camera.setNearClipPlane(0.5f);
  camera.setFarClipPlane(200.0f);
  // Matrices apply from right to left: world to camera space first, then the projection.
  const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  for (const glm::vec3& viewport :
       {glm::vec3(0.5f, 0.5f, 10.0f), glm::vec3(0.1f, 0.9f, 3.0f), glm::vec3(1, 0, 50)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(camera.ViewportToWorldPoint(viewport), 1.0f);
    // Dividing by w gives coordinates from -1 to 1, which * 0.5 + 0.5 turns into the 0 to 1 of the
    // viewport. For example, -0.8 becomes 0.1.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
    // The projection leaves the distance along the view direction in w, positive ahead although
    // the view is left-handed.
    EXPECT_NEAR(clip.w, viewport.z, 1e-3f);
  }
  const auto depthAt = [&](float distance) {
    const glm::vec4 clip =
        viewProjection * glm::vec4(camera.ViewportToWorldPoint({0.5f, 0.5f, distance}), 1.0f);
    return clip.z / clip.w;
  };
  // Depth runs from -1 on the near plane to 1 on the far plane, not from 0 to 1.
  EXPECT_NEAR(depthAt(0.5f), -1.0f, 1e-4f);
  EXPECT_NEAR(depthAt(200.0f), 1.0f, 1e-3f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSetAndSettingsStaySane) {
  Camera camera;
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  Screen::SetResolution(1080, 1920);
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
  camera.setAspect(2.0f);
  // A negative or NaN aspect is ignored, so the 2.0 set above stays in force until ResetAspect
  // hands control back to the screen.
  camera.setAspect(-1.0f);
  camera.setAspect(std::nanf(""));
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);

  camera.setFieldOfView(400.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), Camera::kMaxFieldOfView);
  camera.setFieldOfView(-5.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), Camera::kMinFieldOfView);
  // NaN must not get into the angle; the minimum from the line before remains.
  camera.setFieldOfView(std::nanf(""));
  EXPECT_FLOAT_EQ(camera.fieldOfView(), Camera::kMinFieldOfView);
  camera.setNearClipPlane(0.0f);
  EXPECT_FLOAT_EQ(camera.nearClipPlane(), Camera::kMinNearClipPlane);

  // A quaternion of length 0 cannot be normalised. The camera has not been turned yet, so keeping
  // the old rotation means still looking along +Z.
  camera.setRotation(glm::quat(0.0f, 0.0f, 0.0f, 0.0f));  // refused: no rotation at all
  ExpectVecNear(camera.forward(), {0.0f, 0.0f, 1.0f}, 1e-6f);
  camera.setRotation(glm::quat(2.0f, 0.0f, 0.0f, 0.0f));  // kept normalised
  EXPECT_FLOAT_EQ(glm::length(camera.rotation()), 1.0f);
}

TEST_F(CameraTest, FrustumVisibilityOfSpheresAndBoxes) {
  Camera camera;
  camera.setFarClipPlane(100.0f);
  camera.setRotation(Yaw(90.0f));  // looking along +X; its right is world -Z
  const float tanHalf = std::tan(glm::radians(30.0f));
  const float aspect = 1920.0f / 1080.0f;
  // The middle of the view's right edge, ten units ahead.
  const glm::vec3 rightEdge(10.0f, 0.0f, -10.0f * tanHalf * aspect);
  struct Case {
    const char* name;
    glm::vec3 center;
    float radius;
    bool visible;
  };
  // A sphere counts as visible when it reaches over the planes. A step of 1.5 along z from the
  // slanted right edge is only 1.5 * 0.698 = 1.05 away from its plane, so radius 1 falls short and
  // radius 2 reaches in. Likewise 100.4 - 0.5 = 99.9 lies inside the far plane at 100, while 101 -
  // 0.5 = 100.5 does not.
  const Case spheres[] = {
      {"ahead", {10, 0, 0}, 0.5f, true},
      {"behind", {-10, 0, 0}, 0.5f, false},
      {"beyond the far plane", {101, 0, 0}, 0.5f, false},
      {"reaching back over the far plane", {100.4f, 0, 0}, 0.5f, true},
      {"short of the near plane", {0.1f, 0, 0}, 0.1f, false},
      {"reaching over the near plane", {0.1f, 0, 0}, 0.25f, true},
      {"on the right edge", rightEdge, 0.01f, true},
      {"just beyond the right edge", rightEdge + glm::vec3(0, 0, -1.5f), 1.0f, false},
      {"beyond the right edge but large", rightEdge + glm::vec3(0, 0, -1.5f), 2.0f, true},
      {"above the top", {10, 10 * tanHalf + 2.0f, 0}, 1.0f, false},
  };
  for (const Case& c : spheres) {
    EXPECT_EQ(camera.IsVisible(c.center, c.radius), c.visible) << c.name;
  }
  EXPECT_TRUE(camera.IsBoxVisible({10, 0, 0}, {1, 1, 1}));
  EXPECT_FALSE(camera.IsBoxVisible({-10, 0, 0}, {1, 1, 1}));
  // The second argument is half the box's size. The centre lies 3 * 0.698 = 2.09 outside the right
  // plane; half sizes of 1 reach 0.716 + 0.698 = 1.41 towards it, too little. With 4 along z the
  // reach is 3.51 and the box shows.
  EXPECT_FALSE(camera.IsBoxVisible(rightEdge + glm::vec3(0, 0, -3.0f), {1, 1, 1}));
  EXPECT_TRUE(camera.IsBoxVisible(rightEdge + glm::vec3(0, 0, -3.0f), {1, 1, 4}));
  EXPECT_TRUE(camera.frustum().Contains({50, 0, 0}));
}

}  // namespace
}  // namespace burrow
