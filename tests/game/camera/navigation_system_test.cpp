/*
 * Drives NavigationSystem through a working camera rig in fixed frames and checks the life of a
 * request: queued, handed to the camera, seen, then ended by its focus time, a release, or the
 * loss of its target or camera. Requests are accepted once a rig exists and reach the camera in a
 * later Tick, so the tests tick between asking and checking. NavigationJournal records what was
 * handed over and each change of the navigating state, Counted tells how often an entry action
 * ran, and the rig's LookAtPoint shows where the view is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "camera_rig_fixture.hpp"
#include "game/camera/camera_target_provider.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::CameraRigTest;
using test::FRAME;
using test::NavigationJournal;

constexpr glm::vec2 CENTRE = NavigateToEvent::DEFAULT_SCREEN_POSITION;

class NavigationSystemTest : public CameraRigTest {
 protected:
  // A request with a camera-entry action that counts its runs.
  NavigateToEventPtr Counted(NavigateToEventPtr event, int& runs) {
    // ASSERT macros return from a void function, so a helper with a result has to use EXPECT and
    // guard the null itself.
    EXPECT_NE(event, nullptr);
    // The action keeps a reference to runs, so the counter must live as long as the action can
    // still run.
    if (event != nullptr) event->AddOnCameraEntry([&runs] { ++runs; });
    return event;
  }
  // With a live rig this turns true after the camera's way back, which is later than the end of
  // the last request.
  bool Idle() const { return !navigation->IsNavigating(); }
};

TEST_F(NavigationSystemTest, HigherPrioritiesGoFirstAndEqualOnesInArrivalOrder) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  navigation->NavigateTo(MakeTarget("A", {0, 0, 5}), 0.5f);
  navigation->NavigateTo(MakeTarget("B", {5, 0, 0}), 0.5f);
  engine.Tick(FRAME);  // A is shown; the others wait behind it
  // A is already running, so the tutorial priority lets C and D pass the waiting B but does not
  // interrupt A. E has B's priority and came later, which puts it last.
  navigation->NavigateTo(MakeTarget("C", {-5, 0, 0}), CENTRE, 0.5f, NavigationPriority::Tutorial);
  navigation->NavigateTo(MakeTarget("D", {0, 0, -5}), CENTRE, 0.5f, NavigationPriority::Tutorial);
  navigation->NavigateTo(MakeTarget("E", {5, 0, 5}), 0.5f);

  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_EQ(journal.shown, (std::vector<std::string>{"A", "C", "D", "B", "E"}));
  EXPECT_FALSE(navigation->HasNavigationQueue());
}

// Follows the look-at point from the player to A, on to B and home again, sampling its distance
// from the player to prove that the camera does not turn back between the two requests.
TEST_F(NavigationSystemTest, ConsecutiveRequestsChainWithoutReturningAndOnlyTheFirstWaits) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  EXPECT_FLOAT_EQ(navigation->DefaultNavigationTime(), 3.0f);  // the rig's focus + travel time
  const glm::vec3 a{0, 0, 20};
  const glm::vec3 b{20, 0, 20};
  navigation->NavigateTo(MakeTarget("A", a));
  navigation->NavigateTo(MakeTarget("B", b));
  engine.Tick(FRAME);
  ASSERT_EQ(journal.shown.size(), 1u);

  // The first waits on the player before setting off.
  RunFor(0.45f);
  // Nine frames, or 0.45 s, have passed since the hand-over, just short of the 0.5 s wait on the
  // player.
  EXPECT_EQ(rig->LookAtPoint(), glm::vec3(0.0f));

  ASSERT_TRUE(RunUntil([&] { return glm::distance(rig->LookAtPoint(), a) < 1e-4f; }));
  // A and B both lie on the line z = 20, so the straight way between them stays at least 20 from
  // the player at the origin. A detour towards home would bring this minimum below 20.
  float closestToPlayer = glm::length(rig->LookAtPoint());
  // RunUntil calls the condition before each tick and once more at the end, so it doubles as a
  // sampler; taking a minimum makes the repeated call harmless.
  ASSERT_TRUE(RunUntil([&] {
    closestToPlayer = std::min(closestToPlayer, glm::length(rig->LookAtPoint()));
    return journal.shown.size() == 2;
  }));
  // The second sets off at once, from the first target.
  engine.Tick(FRAME);
  // One frame after the hand-over x has already left 0, which a second 0.5 s wait would not allow.
  EXPECT_GT(rig->LookAtPoint().x, 1e-3f);
  ASSERT_TRUE(RunUntil([&] {
    closestToPlayer = std::min(closestToPlayer, glm::length(rig->LookAtPoint()));
    return glm::distance(rig->LookAtPoint(), b) < 1e-4f;
  }));
  EXPECT_GE(closestToPlayer, 20.0f - 1e-3f);

  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  ASSERT_FALSE(journal.changes.empty());
  // A single false means navigation stayed active from A to B; an idle gap between them would add
  // another.
  EXPECT_EQ(std::count(journal.changes.begin(), journal.changes.end(), false), 1);
  EXPECT_FALSE(journal.changes.back());
  EXPECT_NEAR(glm::length(rig->LookAtPoint()), 0.0f, 1e-5f);
}

// No MakeRig here: every overload has to refuse with null and leave nothing behind that could
// start later.
TEST_F(NavigationSystemTest, WithoutCameraRequestsAreIgnoredAndNothingIsShrunk) {
  Transform& target = MakeTarget("Gate", {0, 0, 5});
  auto& provider = target.gameObject().AddComponent<CameraTargetProvider>();
  provider._popWhenOnScreen = true;
  // A scale of 2 differs from both 0 and 1, so shrinking the target and resetting it to unit scale
  // would each show up.
  target.setLocalScale(glm::vec3(2.0f));
  engine.Tick(FRAME);

  EXPECT_EQ(navigation->NavigateTo(target.gameObject()), nullptr);
  EXPECT_EQ(navigation->NavigateTo(target), nullptr);
  EXPECT_EQ(navigation->NavigateTo(target, 2.0f), nullptr);
  EXPECT_EQ(navigation->NavigateTo(target, CENTRE, 2.0f, NavigationPriority::Tutorial), nullptr);
  EXPECT_EQ(navigation->NavigateWithManualRelease(target, NavigationPriority::Default), nullptr);
  EXPECT_EQ(navigation->NavigateWithManualRelease(target, CENTRE, NavigationPriority::Default), nullptr);
  EXPECT_EQ(target.localScale(), glm::vec3(2.0f));
  RunFor(1.0f);
  EXPECT_FALSE(navigation->IsNavigating());
  EXPECT_FALSE(navigation->HasNavigationQueue());
}

TEST_F(NavigationSystemTest, ManualReleaseHoldsTheViewUntilEverythingIsReleased) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  const glm::vec3 a{4, 0, 9};
  const NavigateToEventPtr held =
      navigation->NavigateWithManualRelease(MakeTarget("A", a), NavigationPriority::Default);
  // Ten times the default time of 3 s, so a hold that quietly fell back to that default would have
  // ended by now.
  RunFor(30.0f);
  EXPECT_EQ(navigation->CurrentEvent(), held);
  EXPECT_TRUE(navigation->IsNavigating());
  EXPECT_NEAR(glm::distance(rig->LookAtPoint(), a), 0.0f, 1e-4f);

  navigation->ReleaseAllNavigation();
  // Bounds the return as well: 1.5 s for the way back plus two frames of slack.
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 1.5f + 2 * FRAME));
  EXPECT_NEAR(glm::length(rig->LookAtPoint()), 0.0f, 1e-5f);
  EXPECT_FALSE(journal.changes.back());
}

TEST_F(NavigationSystemTest, FocusTimeCountsFromTheDepartureAndThenTheRequestEnds) {
  MakeRig();
  engine.Tick(FRAME);
  const NavigateToEventPtr timed = navigation->NavigateTo(MakeTarget("A", {0, 0, 9}), 2.5f);
  engine.Tick(FRAME);  // handed to the camera: 0.5 s on the player, then 2.5 s from the departure
  ASSERT_EQ(navigation->CurrentEvent(), timed);
  // After 2.9 s a focus time counted from the hand-over would have run out at 2.5 s. Counted from
  // the departure it ends at 0.5 + 2.5 = 3.0 s, which the next 0.3 s step passes.
  RunFor(2.9f);
  EXPECT_EQ(navigation->CurrentEvent(), timed);
  RunFor(0.3f);
  EXPECT_EQ(navigation->CurrentEvent(), nullptr);
  EXPECT_TRUE(timed->IsReleased());
  EXPECT_TRUE(navigation->IsNavigating());  // the camera is still on its way back
}

TEST_F(NavigationSystemTest, NavigationTargetsAreTheRunningAndWaitingRequestsCameraTargets) {
  MakeRig();
  engine.Tick(FRAME);
  GameObject& vault = MakeTarget("Vault", {0, 0, 5}).gameObject();
  GameObject& gate = MakeTarget("Gate", {5, 0, 5}).gameObject();
  GameObject& arch = engine.scene().CreateGameObject("Arch", &gate.transform());
  // The gate sends the camera to its child arch, so the event carries the arch while the questions
  // below are still asked about the gate.
  gate.AddComponent<CameraTargetProvider>()._cameraTarget = Ref<Transform>(&arch.transform());
  GameObject& farm = MakeTarget("Farm", {-5, 0, 5}).gameObject();

  const NavigateToEventPtr toVault = navigation->NavigateTo(vault);
  const NavigateToEventPtr toGate = navigation->NavigateTo(gate);
  ASSERT_NE(toGate, nullptr);
  EXPECT_EQ(toGate->GetTransform(), Ref<Transform>(&arch.transform()));
  // Asked before any tick: a request counts from the moment it is queued. The farm was never
  // requested and serves as the counterexample.
  EXPECT_TRUE(navigation->IsNavigationTarget(vault));
  EXPECT_TRUE(navigation->IsNavigationTarget(gate));
  EXPECT_FALSE(navigation->IsNavigationTarget(farm));

  engine.Tick(FRAME);  // the vault runs, the gate waits
  EXPECT_EQ(navigation->CurrentEvent(), toVault);
  EXPECT_TRUE(navigation->IsNavigationTarget(vault));
  EXPECT_TRUE(navigation->IsNavigationTarget(gate));

  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_FALSE(navigation->IsNavigationTarget(vault));
  EXPECT_FALSE(navigation->IsNavigationTarget(gate));
}

TEST_F(NavigationSystemTest, TargetDestroyedWhileWaitingCompletesItsRequestAtOnce) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  // Held until released, so B cannot get its turn and its request can end only through the loss of
  // its target.
  navigation->NavigateWithManualRelease(MakeTarget("A", {0, 0, 5}), NavigationPriority::Default);
  Transform& doomed = MakeTarget("B", {5, 0, 5});
  int entries = 0;
  const NavigateToEventPtr waiting = Counted(navigation->NavigateTo(doomed), entries);
  engine.Tick(FRAME);

  engine.scene().Destroy(doomed.gameObject());
  engine.Tick(FRAME);  // gone at the end of this frame
  engine.Tick(FRAME);
  // The entry action runs although the camera never went to B. The same count after the release
  // shows that it does not run a second time.
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(waiting->IsReleased());
  EXPECT_FALSE(navigation->HasNavigationQueue());

  navigation->ReleaseAllNavigation();
  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(journal.shown, (std::vector<std::string>{"A"}));
}

struct DestroyedWhileShownCase {
  const char* what;
  // Time between the hand-over frame and the destruction of the target.
  float secondsShown;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the fixture's own.
class TargetDestroyedWhileShownTest : public NavigationSystemTest,
                                      public ::testing::WithParamInterface<DestroyedWhileShownCase> {};

TEST_P(TargetDestroyedWhileShownTest, CompletesItsRequestAtOnceAndTheNextOneFollows) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  Transform& doomed = MakeTarget("A", {0, 0, 20});
  int entries = 0;
  // With manual release no focus time can end the request, so even after 5 s only the destruction
  // explains its end.
  const NavigateToEventPtr shown =
      Counted(navigation->NavigateWithManualRelease(doomed, NavigationPriority::Default), entries);
  const NavigateToEventPtr next = navigation->NavigateTo(MakeTarget("B", {6, 0, 6}), 0.5f);
  engine.Tick(FRAME);
  RunFor(GetParam().secondsShown);
  ASSERT_EQ(navigation->CurrentEvent(), shown);

  engine.scene().Destroy(doomed.gameObject());
  // The object goes at the end of the first frame; by the end of the second its request is
  // complete and B has been handed over.
  engine.Tick(FRAME);
  engine.Tick(FRAME);
  // In the first two cases the camera has not arrived, so losing the target has to run the action.
  // In the third it already ran on arrival and must not run again.
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(navigation->CurrentEvent(), next);
  EXPECT_EQ(journal.shown, (std::vector<std::string>{"A", "B"}));
  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_EQ(entries, 1);
}

// The wait on the player lasts 0.5 s, so 0.2 s falls inside it, 1.0 s is half a second into the
// travel, and 5.0 s is after the arrival.
INSTANTIATE_TEST_SUITE_P(Moments, TargetDestroyedWhileShownTest,
                         ::testing::Values(DestroyedWhileShownCase{"while waiting on the player", 0.2f},
                                           DestroyedWhileShownCase{"on the way", 1.0f},
                                           DestroyedWhileShownCase{"in view", 5.0f}),
                         test::NameFromWhat{});

TEST_F(NavigationSystemTest, ReleaseAllCleansEveryRequestOnceAndTheCamerasLateCompletionChangesNothing) {
  MakeRig();
  NavigationJournal journal(*navigation);
  engine.Tick(FRAME);
  int runningEntries = 0;
  int waitingEntries = 0;
  Counted(navigation->NavigateWithManualRelease(MakeTarget("A", {0, 0, 20}), NavigationPriority::Default),
          runningEntries);
  Counted(navigation->NavigateTo(MakeTarget("B", {-20, 0, 20})), waitingEntries);
  engine.Tick(FRAME);
  RunFor(0.2f);  // the camera still waits on the player: nothing seen yet
  // Establishes that the run counted next comes from the release and not from the camera.
  ASSERT_EQ(runningEntries, 0);

  navigation->ReleaseAllNavigation();
  // Checked without a tick: the release runs both actions and empties the queue before it returns.
  EXPECT_EQ(runningEntries, 1);
  EXPECT_EQ(waitingEntries, 1);
  EXPECT_FALSE(navigation->HasNavigationQueue());
  EXPECT_EQ(navigation->CurrentEvent(), nullptr);

  // Asked for before the camera is back with the forgotten one: it must be served in full.
  int newEntries = 0;
  const glm::vec3 n{20, 0, 0};
  const NavigateToEventPtr fresh = Counted(navigation->NavigateTo(MakeTarget("N", n), 2.0f), newEntries);
  engine.Tick(FRAME);
  EXPECT_EQ(navigation->CurrentEvent(), fresh);
  // Long enough for the camera to finish with the forgotten A while N is current; that completion
  // must not be taken for N's.
  RunFor(1.5f);
  EXPECT_EQ(navigation->CurrentEvent(), fresh);
  EXPECT_TRUE(navigation->IsNavigating());
  ASSERT_TRUE(RunUntil([&] { return glm::distance(rig->LookAtPoint(), n) < 1e-4f; }));
  EXPECT_EQ(newEntries, 1);

  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  // B is absent because it was released while waiting and never reached the camera.
  EXPECT_EQ(journal.shown, (std::vector<std::string>{"A", "N"}));
  EXPECT_EQ(runningEntries, 1);
  EXPECT_EQ(waitingEntries, 1);
  EXPECT_EQ(newEntries, 1);
}

TEST_F(NavigationSystemTest, CameraRemovedMidNavigationEndsItAndDropsTheQueue) {
  CameraFollowController& camera = MakeRig();
  engine.Tick(FRAME);
  int entries = 0;
  navigation->NavigateWithManualRelease(MakeTarget("A", {0, 0, 5}), NavigationPriority::Default);
  Counted(navigation->NavigateTo(MakeTarget("B", {5, 0, 5})), entries);
  engine.Tick(FRAME);
  ASSERT_TRUE(navigation->IsNavigating());

  // Takes the camera child along with the rig, so the fixture's rig and camera pointers must not
  // be used after the next tick.
  engine.scene().Destroy(camera.gameObject());
  engine.Tick(FRAME);
  EXPECT_FALSE(navigation->IsNavigating());
  EXPECT_FALSE(navigation->HasNavigationQueue());
  // The dropped request still gets its entry action, just as a released one does.
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace burrow
