/*
 * Takes the worm through a dive on the shared player level: into the hole, a wait underground, the
 * attack, the cool-down and back to the surface. At each stage the agent's area and offset, the
 * collider, the speed, the hero's visibility and the hole's own state must agree with the worm's
 * state. Other tests cut the dive short by letting go of the stick, by a death or by disabling the
 * worm, and the last two check that the hole is given back.
 */
#include <gtest/gtest.h>

#include "content/stand_ins/test_underground_attack.hpp"
#include "engine/collision/collider.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/worm/nav_mesh_area.hpp"
#include "player_level_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

class WormDiveTest : public PlayerLevelTest {
 protected:
  NavMeshAgent& WormAgent() { return *worm->Movement()->Agent(); }
  Collider& WormCollider() { return *Worm().gameObject().GetComponent<Collider>(); }
  bool HeroVisible() { return manager->GetHeroController()->Character()->IsVisible(); }
  // The stick touched so lightly that nothing moves, then let go: a release this frame.
  void TapAndRelease() {
    Hold({0.0f, 0.05f});
    RunFor(0.1f);
    Let();
    // The release has to be seen by a tick, and one is enough: the state is checked straight after
    // it.
    engine.Tick(FRAME);
  }
};

TEST_F(WormDiveTest, ADiveRunsThroughAllFourStatesAndHidesTheHeroOnlyWhileAttacking) {
  // Read before the dive changes it, so the end of the test can prove the same speed came back.
  const float surfaceSpeed = WormModel().MoveSpeed().Value();
  Dive();
  EXPECT_EQ(Hole().Model()->State().Value(), UndergroundAttackState::Underground);
  EXPECT_NE(WormModel().MoveSpeed().Value(), surfaceSpeed);  // the special speed
  EXPECT_EQ(WormAgent().areaMask(), NavMeshArea::Underground);
  EXPECT_FLOAT_EQ(WormAgent().baseOffset(), 3.0f);
  EXPECT_FALSE(WormCollider().enabled());
  EXPECT_TRUE(HeroVisible());
  // Steering stays possible underground; movement is locked only once the attack begins.
  EXPECT_FALSE(WormModel().IsMovementLocked().Value());
  // Gives the head time to sink from its resting height of 0.8 to -3.
  RunFor(0.6f);
  EXPECT_NEAR(worm->HeadTransform()->localPosition().y, -3.0f, 1e-3f);

  // The hole's three seconds run out.
  ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::Attacking; }, 3.5f));
  EXPECT_FALSE(HeroVisible());
  // The hero is hidden but still counts as riding, so visibility must not be taken as a sign of
  // being mounted.
  EXPECT_TRUE(manager->IsMounted());
  EXPECT_TRUE(WormModel().IsMovementLocked().Value());
  // The hole is let go when the attack starts, not when it ends, and is already idle again here.
  EXPECT_EQ(worm->HeldHole(), nullptr);
  EXPECT_EQ(Hole().Model()->State().Value(), UndergroundAttackState::Idle);
  EXPECT_NE(engine.scene().FindObjectOfType<TestUndergroundAttack>(), nullptr);

  ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::AttackCoolDown; }, 3.0f));
  EXPECT_TRUE(HeroVisible());
  // Speed, area mask and base offset are back as early as the cool-down. The collider, the head
  // and the movement lock are checked only after a further second above ground.
  EXPECT_FLOAT_EQ(WormModel().MoveSpeed().Value(), surfaceSpeed);
  EXPECT_EQ(WormAgent().areaMask(), NavMeshArea::Worm);
  EXPECT_FLOAT_EQ(WormAgent().baseOffset(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::AboveGround; }, 2.0f));
  RunFor(1.0f);
  EXPECT_TRUE(WormCollider().enabled());
  EXPECT_NEAR(worm->HeadTransform()->localPosition().y, 0.8f, 1e-3f);
  EXPECT_FALSE(WormModel().IsMovementLocked().Value());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

struct ReleaseCase {
  const char* what;
  float distance;
  WormState after;
};

// Runs the same release once per distance, with the helpers of WormDiveTest.
class ReleaseTest : public WormDiveTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, LettingGoFarEnoughFromTheHoleStartsTheAttack) {
  Dive();
  // Places the worm at an exact distance along x. The light tap that follows does not move it, so
  // the distance still holds at the release.
  Worm().setPosition(Named("Hole").position() + glm::vec3(GetParam().distance, 0.0f, 0.0f));
  TapAndRelease();
  EXPECT_EQ(worm->CurrentState().Value(), GetParam().after);
}

// The two cases sit on either side of a limit near 5: at 4.9 the release leaves the worm
// underground, at 5.1 it attacks. The near case also shows that the hole's timer has not run out
// by then and cannot be what starts the attack.
INSTANTIATE_TEST_SUITE_P(Distances, ReleaseTest,
                         ::testing::Values(ReleaseCase{"Within 4.9", 4.9f, WormState::Underground},
                                           ReleaseCase{"Beyond 5.1", 5.1f, WormState::Attacking}),
                         NameFromWhat());

TEST_F(WormDiveTest, AHoleIsEnteredOnlyFromTheSurface) {
  Dive();
  // Still under, the worm touching the hole again changes nothing.
  RunFor(0.5f);
  EXPECT_EQ(worm->CurrentState().Value(), WormState::Underground);
  EXPECT_EQ(worm->HeldHole(), Hole().Model());
}

TEST_F(WormDiveTest, ADeathUndergroundBringsTheWormBackAsItStartedAndReleasesTheHole) {
  const float surfaceSpeed = WormModel().MoveSpeed().Value();
  Dive();
  RunFor(0.3f);
  // Submitting 0 to the first cheat entry brings about the death, so the test depends on that
  // entry staying first in the list.
  heroes->PrepareCheats().entries.front().textEntry.onSubmit("0");
  engine.Tick(FRAME);
  EXPECT_EQ(worm->CurrentState().Value(), WormState::AboveGround);
  EXPECT_EQ(WormAgent().areaMask(), NavMeshArea::Worm);
  EXPECT_FLOAT_EQ(WormAgent().baseOffset(), 0.0f);
  EXPECT_TRUE(WormCollider().enabled());
  EXPECT_FLOAT_EQ(WormModel().MoveSpeed().Value(), surfaceSpeed);
  EXPECT_NEAR(worm->HeadTransform()->localPosition().y, 0.8f, 1e-3f);
  EXPECT_EQ(worm->HeldHole(), nullptr);
  EXPECT_EQ(Hole().Model()->State().Value(), UndergroundAttackState::Idle);
  EXPECT_LT(glm::distance(Worm().position(), Named("WormRespawn").position()), 0.3f);
  // The old dive's timer and jump are gone: nothing moves the worm into an attack later.
  RunFor(4.0f);
  EXPECT_EQ(worm->CurrentState().Value(), WormState::AboveGround);
  EXPECT_EQ(engine.scene().FindObjectOfType<TestUndergroundAttack>(), nullptr);
}

TEST_F(WormDiveTest, AWormDisabledUndergroundLetsGoOfTheHoleWithoutAttacking) {
  Dive();
  // No frame runs between this and the next checks: disabling must release the hole within the
  // call itself. The worm's state is left at Underground.
  worm->setEnabled(false);
  EXPECT_EQ(Hole().Model()->State().Value(), UndergroundAttackState::Idle);
  EXPECT_EQ(worm->HeldHole(), nullptr);
  EXPECT_EQ(worm->CurrentState().Value(), WormState::Underground);
  RunFor(0.2f);
  EXPECT_EQ(engine.scene().FindObjectOfType<TestUndergroundAttack>(), nullptr);
}

}  // namespace
}  // namespace burrow::test
