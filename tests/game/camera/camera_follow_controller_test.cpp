/*
 * Runs the camera follow controller inside a small rig and checks where the camera ends up, what
 * it reports and when navigation callbacks fire. A test builds the rig, moves the player or asks
 * the navigation for a target, steps frames, and then reads the camera's position or projects a
 * world point to the viewport. The controller places the camera by going back along its view
 * direction from the look-at point to a fixed height, and leaves the rotation as it found it.
 * Several tests run many frames to show that a warning, callback or tween happens once and not per
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "camera_rig_fixture.hpp"
#include "engine/log/log_capture.hpp"
#include "game/camera/camera_target_provider.hpp"
#include "game/camera/navigation_helper.hpp"
#include "support/case_name.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::CameraRigTest;
using test::ExpectVecNear;
using test::FRAME;
using test::LookDown;

class CameraFollowControllerTest : public CameraRigTest {
 protected:
  glm::vec3 CameraPosition() const { return camera->transform().position(); }
};

TEST_F(CameraFollowControllerTest, KnownPoseLooksAtThePlayerFromTheOffsetHeight) {
  MakeRig(45.0f);
  player->point = {3.0f, 0.0f, 4.0f};
  engine.Tick(FRAME);
  // 45 degrees down from 12 up: 12 back along the view's ground direction.
  ExpectVecNear(CameraPosition(), {3.0f, 12.0f, -8.0f}, 1e-4f);
  // Compared exactly, because the controller should not write the rotation at all.
  EXPECT_EQ(camera->transform().rotation(), LookDown(45.0f));
}

struct PoseCase {
  const char* what;
  float pitch;
  float yaw;
  glm::vec3 lookAt;
  // The camera's world height, not its height above the target: the raised case looks at a point
  // 1.5 up from a camera at 20.
  float height;
};

class CameraPlacementTest : public CameraFollowControllerTest,
                            public ::testing::WithParamInterface<PoseCase> {};

// Two frames with a moved target show that the placement is renewed and not computed once. In the
// tilted case the target ends at (4, 0, 2) and the camera stands 12 / tan(50) = 10.07 behind it,
// at about (4, 12, -8.07).
TEST_P(CameraPlacementTest, PutsTheLookAtPointMidScreenAtTheOffsetHeightKeepingTheRotation) {
  const PoseCase& pose = GetParam();
  MakeRig(pose.pitch);
  const glm::quat rotation = LookDown(pose.pitch, pose.yaw);
  // The rig is built from the pitch alone, so the yaw has to be set on the camera itself before
  // the first frame.
  camera->transform().setRotation(rotation);
  rig->_offset.y = pose.height;
  player->point = pose.lookAt;
  engine.Tick(FRAME);
  player->point = pose.lookAt + glm::vec3(1.0f, 0.0f, -2.0f);  // it follows, frame by frame
  engine.Tick(FRAME);

  EXPECT_NEAR(CameraPosition().y, pose.height, 1e-4f);
  const glm::vec2 seen = ViewportOf(player->point);
  EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
  EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
  // A point behind the camera can project to the middle of the screen too; a positive depth rules
  // that out.
  EXPECT_GT(camera->camera().WorldToViewportPoint(player->point).z, 0.0f);
  const glm::quat kept = camera->transform().rotation();
  // q and -q are the same rotation, so the dot product is taken without its sign.
  EXPECT_NEAR(glm::abs(glm::dot(kept, rotation)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraPlacementTest,
    ::testing::Values(PoseCase{"straight down", 90.0f, 0.0f, {0, 0, 0}, 10.0f},
                      PoseCase{"tilted", 50.0f, 0.0f, {3, 0, 4}, 12.0f},
                      PoseCase{"turned and raised target", 35.0f, 120.0f, {-5, 1.5f, 8}, 20.0f},
                      PoseCase{"shallow", 12.0f, -45.0f, {7, 0, -3}, 4.0f}),
    test::NameFromWhat{});

TEST_F(CameraFollowControllerTest, ShowsATargetAtTheRequestedScreenPoint) {
  MakeRig();
  // One frame on the player first, so that the request starts from a settled camera.
  engine.Tick(FRAME);
  const glm::vec3 target{6.0f, 0.5f, 9.0f};
  const glm::vec2 where{0.3f, 0.6f};
  navigation->NavigateWithManualRelease(MakeTarget("A", target), where, NavigationPriority::Default);
  // After 2.2 seconds the camera has arrived, and with manual release it stays on the target until
  // it is let go below.
  RunFor(0.5f + 1.5f + 0.2f);
  EXPECT_EQ(rig->ScreenPosition(), where);
  const glm::vec2 seen = ViewportOf(target);
  EXPECT_NEAR(seen.x, where.x, 1e-4f);
  EXPECT_NEAR(seen.y, where.y, 1e-4f);
  EXPECT_NEAR(CameraPosition().y, HEIGHT, 1e-4f);

  navigation->ReleaseAllNavigation();
  ASSERT_TRUE(RunUntil([&] { return !navigation->IsNavigating(); }));
  // The requested point must not outlive the request, or the player would stay off centre
  // afterwards.
  EXPECT_EQ(rig->ScreenPosition(), CameraFollowController::DEFAULT_SCREEN_POSITION);
}

struct BadRayCase {
  const char* what;
  float pitch;
};

class BadRayTest : public CameraFollowControllerTest, public ::testing::WithParamInterface<BadRayCase> {};

// A level ray never comes down to the look-at point, and one at -20 degrees leads away from the
// ground, so no position along it fits.
TEST_P(BadRayTest, CameraStaysAndItIsLoggedOnce) {
  LogCapture log;
  MakeRig(GetParam().pitch);
  // An arbitrary place away from the player, so that any attempt to move the camera shows up.
  camera->transform().setPosition({1.0f, 5.0f, 2.0f});
  player->point = {4.0f, 0.0f, 4.0f};
  RunFor(1.0f);
  ExpectVecNear(CameraPosition(), {1.0f, 5.0f, 2.0f}, 1e-6f);
  // The condition holds for a whole second of frames but is reported a single time.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not point down; the camera stays where it is"));
}

INSTANTIATE_TEST_SUITE_P(Rays, BadRayTest,
                         ::testing::Values(BadRayCase{"level", 0.0f}, BadRayCase{"looking up", -20.0f}),
                         test::NameFromWhat{});

TEST_F(CameraFollowControllerTest, CameraEntryRunsOnceWhenTheTargetReachesTheMiddleOfTheScreen) {
  MakeRig();
  engine.Tick(FRAME);
  const glm::vec3 target{0.0f, 0.0f, 30.0f};
  const NavigateToEventPtr request = navigation->NavigateTo(MakeTarget("A", target));
  ASSERT_NE(request, nullptr);
  int entries = 0;
  glm::vec2 seenAt{-1.0f};
  bool whileShown = false;
  // The callback records the state at the moment it runs, since the camera will have moved on and
  // the request ended by the time the test looks.
  request->AddOnCameraEntry([&] {
    ++entries;
    seenAt = ViewportOf(target);
    whileShown = navigation->CurrentEvent() == request;
  });
  RunFor(0.6f);
  EXPECT_EQ(entries, 0);  // still on the player, the target far up the screen

  ASSERT_TRUE(RunUntil([&] { return !navigation->IsNavigating(); }));
  EXPECT_EQ(entries, 1);
  // The request was still the current one, so the call came from the camera seeing the target and
  // not from the end of the request.
  EXPECT_TRUE(whileShown);
  EXPECT_TRUE(CameraFollowController::DEFAULT_FOCUS_RECT.Contains(seenAt)) << seenAt.x << ", " << seenAt.y;
  EXPECT_TRUE(request->IsOnCamera());
}

TEST_F(CameraFollowControllerTest, CameraEntryOfATargetNeverInTheMiddleRunsWhenTheRequestEnds) {
  MakeRig();
  engine.Tick(FRAME);
  const NavigateToEventPtr request =
      navigation->NavigateTo(MakeTarget("A", {8, 0, 8}), {0.9f, 0.85f}, 2.0f, NavigationPriority::Default);
  int entries = 0;
  bool whileShown = false;
  request->AddOnCameraEntry([&] {
    ++entries;
    whileShown = navigation->CurrentEvent() == request;
  });
  RunFor(2.0f);
  EXPECT_EQ(entries, 0);
  ASSERT_TRUE(RunUntil([&] { return navigation->CurrentEvent() == nullptr; }));
  // The callback runs once even for a target that was never seen, so code that waits for it is not
  // left hanging.
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(whileShown);  // run by the clean-up, not by the camera
  EXPECT_FALSE(request->IsOnCamera());
}

TEST_F(CameraFollowControllerTest, PoppedTargetGrowsBackToItsExactScaleOnceSeen) {
  MakeRig();
  engine.Tick(FRAME);
  GameObject& gate = MakeTarget("Gate", {4, 0, 10}).gameObject();
  GameObject& arch = engine.scene().CreateGameObject("Arch", &gate.transform());
  // An uneven scale, so that growing back to 1 or to a uniform size would be noticed.
  arch.transform().setLocalScale({2.0f, 3.0f, 2.0f});
  auto& provider = gate.AddComponent<CameraTargetProvider>();
  // The provider redirects the pop to a child, so the arch shrinks and not the gate that was
  // passed to NavigateTo.
  provider._cameraTarget = Ref<Transform>(&arch.transform());
  provider._popWhenOnScreen = true;

  const NavigateToEventPtr request = navigation->NavigateTo(gate);
  ASSERT_NE(request, nullptr);
  // The shrinking happens inside NavigateTo, before a frame runs, so the target is already small
  // when the camera finds it.
  EXPECT_EQ(arch.transform().localScale(), glm::vec3(NavigationHelper::POP_SCALE));
  ASSERT_TRUE(RunUntil([&] { return request->IsOnCamera(); }));
  RunFor(0.1f);
  EXPECT_NE(arch.transform().localScale(), glm::vec3(NavigationHelper::POP_SCALE));
  RunFor(NavigationHelper::POP_DURATION);
  // Exact equality: the last step has to restore the scale that was saved, not a value the
  // animation came close to.
  EXPECT_EQ(arch.transform().localScale(), glm::vec3(2.0f, 3.0f, 2.0f));
}

TEST_F(CameraFollowControllerTest, FollowsThePlayerAndHoldsTheRestPointWhenThePlayerIsGone) {
  MakeRig();
  player->point = {5.0f, 0.0f, 7.0f};
  engine.Tick(FRAME);
  EXPECT_EQ(rig->LookAtPoint(), player->point);

  // The rig loses its player while running and must neither read the freed object nor keep the
  // last point (5, 0, 7).
  engine.scene().Destroy(player->gameObject());
  RunFor(0.2f);
  EXPECT_EQ(rig->LookAtPoint(), glm::vec3(0.0f));  // where the rig stood when it started
  EXPECT_NEAR(CameraPosition().y, HEIGHT, 1e-4f);
}

// The rig's camera under a shaken child of a pivot the controller places, as the game's rig holds it.
class CameraPivotTest : public CameraFollowControllerTest {
 protected:
  // Builds the chain rig, pivot, shake, camera. The pivot is not yet given to the controller; each
  // test assigns one before its first frame.
  CameraPivotTest() {
    MakeRig(45.0f);
    Transform& rigTransform = rig->transform();
    pivot = &engine.scene().CreateGameObject("Pivot", &rigTransform).transform();
    shake = &engine.scene().CreateGameObject("Shake", pivot).transform();
    camera->transform().SetParent(shake, true);
    player->point = {3.0f, 0.0f, 4.0f};
  }

  // 45 degrees down from 12 up over (3, 0, 4): 12 back along the view's ground direction.
  static constexpr glm::vec3 kKnownPose{3.0f, 12.0f, -8.0f};
  Transform* pivot = nullptr;
  Transform* shake = nullptr;
};

TEST_F(CameraPivotTest, PlacesThePivotSoAnOffsetBelowItSurvivesEveryLateFrame) {
  rig->_cameraPivot = Ref<Transform>(pivot);
  RunFor(0.2f);
  ExpectVecNear(CameraPosition(), kKnownPose, 1e-4f);
  ExpectVecNear(pivot->position(), kKnownPose, 1e-4f);

  // The pivot is not turned, so this local offset is also the world offset and the camera belongs
  // at (3.2, 11.9, -7.7). A controller that placed the camera itself would wipe the offset out in
  // the next frame.
  const glm::vec3 jolt{0.2f, -0.1f, 0.3f};
  shake->setLocalPosition(jolt);
  RunFor(0.2f);
  ExpectVecNear(CameraPosition(), kKnownPose + jolt, 1e-4f);
  EXPECT_EQ(camera->transform().rotation(), LookDown(45.0f)) << "the pivot turns nothing";

  shake->setLocalPosition(glm::vec3(0.0f));
  // The same 12 up and 12 back apply to the new point: z is 1 - 12 = -11.
  player->point = {-2.0f, 0.0f, 1.0f};
  RunFor(0.2f);
  ExpectVecNear(CameraPosition(), {-2.0f, 12.0f, -11.0f}, 1e-4f);  // still follows the player
}

TEST_F(CameraPivotTest, APivotThatDoesNotHoldTheCameraIsReportedOnceAndTheCameraIsPlaced) {
  LogCapture log;
  Transform& elsewhere = engine.scene().CreateGameObject("Elsewhere").transform();
  // This transform is not a parent of the camera, so moving it would not move the view. The
  // controller leaves it alone and places the camera directly.
  rig->_cameraPivot = Ref<Transform>(&elsewhere);
  RunFor(0.5f);
  ExpectVecNear(CameraPosition(), kKnownPose, 1e-4f);
  EXPECT_EQ(elsewhere.position(), glm::vec3(0.0f));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "camera pivot 'Elsewhere' does not hold the camera 'Camera'"));
}

TEST_F(CameraFollowControllerTest, FieldOfViewEasesToTheModesValueAndANewOneReplacesIt) {
  MakeRig();
  engine.Tick(FRAME);
  // Read from the camera instead of assumed, so the halfway check holds for any starting value.
  const float start = camera->camera().fieldOfView();
  rig->SetTargetFoV(40.0f);
  RunFor(0.5f);
  EXPECT_NEAR(camera->camera().fieldOfView(), (start + 40.0f) / 2.0f, 0.5f);  // in-out ease: halfway
  // Given half way through the first change, which still had half a second to run towards 40.
  rig->SetTargetFoV(80.0f);
  RunFor(0.5f);
  EXPECT_LT(camera->camera().fieldOfView(), 80.0f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(camera->camera().fieldOfView(), 80.0f);
  // A first tween that was still alive would pull the value back towards 40 during this second.
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(camera->camera().fieldOfView(), 80.0f);  // the first tween is gone for good
}

}  // namespace
}  // namespace burrow
