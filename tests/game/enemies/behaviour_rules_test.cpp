/*
 * Tests three separate parts of enemy behaviour: the flee speed formula, the rule for which enemy
 * types may target the hero, and the animator parameters that the visual controller writes. The
 * first two are static calls fed from tables of cases, so they need no engine. The last builds an
 * engine, an animator with the expected parameters and the controller, then calls the controller
 * and reads the parameters back. State carries over from call to call there, so each step also
 * proves that the flag set by the step before was cleared.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/behaviour_data_class.hpp"
#include "game/enemies/behaviours/flee_behaviour.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct FleeCase {
  const char* what;
  float startRadius;
  float endRadius;
  float distance;
  float speed;
};

class FleeSpeedTest : public ::testing::TestWithParam<FleeCase> {};

// Flee speed 6, wander speed 2: full speed at the start radius, wander speed from the end radius on.
TEST_P(FleeSpeedTest, SlowsFromFleeToWanderSpeedAcrossTheRadii) {
  const FleeCase& c = GetParam();
  EXPECT_FLOAT_EQ(FleeBehaviour::Speed(6.0f, 2.0f, c.startRadius, c.endRadius, c.distance), c.speed);
}

// Between the radii the speed falls in a straight line: distance 6 lies half way from 4 to 8, so 6
// - (6 - 2) * 0.5 = 4. Equal radii leave a span of zero to divide by; the last two cases pin that
// down as full flee speed, even beyond the shared radius.
INSTANTIATE_TEST_SUITE_P(Radii, FleeSpeedTest,
                         ::testing::Values(FleeCase{"inside the start radius", 4.0f, 8.0f, 1.0f, 6.0f},
                                           FleeCase{"at the start radius", 4.0f, 8.0f, 4.0f, 6.0f},
                                           FleeCase{"half way", 4.0f, 8.0f, 6.0f, 4.0f},
                                           FleeCase{"at the end radius", 4.0f, 8.0f, 8.0f, 2.0f},
                                           FleeCase{"beyond the end radius", 4.0f, 8.0f, 12.0f, 2.0f},
                                           FleeCase{"equal radii flee at full speed", 4.0f, 4.0f, 4.0f, 6.0f},
                                           FleeCase{"equal radii, farther", 4.0f, 4.0f, 9.0f, 6.0f}),
                         test::NameFromWhat());

struct TargetCase {
  const char* what;
  EnemyCombatType type;
  bool mounted;
  bool underground;
  bool navigating;
  bool canTarget;
};

class CanTargetHeroTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(CanTargetHeroTest, FootFightsTheWalkerHordeTheRiderNeitherWhileHidden) {
  const TargetCase& c = GetParam();
  SharedBehaviourData shared;
  shared.isMounted = c.mounted;
  shared.heroUnderground = c.underground;
  shared.isNavigating = c.navigating;
  EXPECT_EQ(BehaviourDataClass::CanTarget(c.type, shared), c.canTarget);
}

// Foot needs the hero unmounted and Horde needs the hero mounted. The four underground and
// navigation rows keep that mount condition met, so the false they expect can come from the hiding
// flag alone.
INSTANTIATE_TEST_SUITE_P(
    Matrix, CanTargetHeroTest,
    ::testing::Values(
        TargetCase{"foot and hero on foot", EnemyCombatType::Foot, false, false, false, true},
        TargetCase{"foot and hero mounted", EnemyCombatType::Foot, true, false, false, false},
        TargetCase{"horde and hero mounted", EnemyCombatType::Horde, true, false, false, true},
        TargetCase{"horde and hero on foot", EnemyCombatType::Horde, false, false, false, false},
        TargetCase{"horde while the worm is underground", EnemyCombatType::Horde, true, true, false, false},
        TargetCase{"foot while the worm is underground", EnemyCombatType::Foot, false, true, false, false},
        TargetCase{"foot during a camera navigation", EnemyCombatType::Foot, false, false, true, false},
        TargetCase{"horde during a camera navigation", EnemyCombatType::Horde, true, false, true, false}),
    test::NameFromWhat());

class EnemyVisualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& go = engine.scene().CreateGameObject("Enemy");
    Animator& animator = go.AddComponent<Animator>();
    AnimatorController controller("Enemy");
    controller.AddBool("IsWalking").AddBool("IsMeleeAttacking").AddBool("IsRangedAttacking");
    controller.AddFloat("Movement").AddFloat("AttackSpeed", 1.0f);
    controller.AddState("Idle", 1.0f).Loop();
    animator.SetController(controller);
    visual = &go.AddComponent<EnemyVisualController>();
    visual->_animator = &animator;
    // The local reference hides the field of the same name, so the field has to be reached through
    // this.
    this->animator = &animator;
  }
  Engine engine;
  EnemyVisualController* visual = nullptr;
  Animator* animator = nullptr;
};

TEST_F(EnemyVisualTest, OneAttackClipLastsTheSecondsBetweenAttacks) {
  // The 1.3 s clip at 1 / meleeSpeed 2: played at 0.65, it lasts the 2 s between swings.
  visual->SetMeleeAttacking(1.0f / 2.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.65f);
  EXPECT_TRUE(animator->GetBool("IsMeleeAttacking"));
  EXPECT_FALSE(animator->GetBool("IsWalking"));
  visual->_rangedAttackClipLength = 0.8f;
  // 0.8 s of clip at 0.25 attacks per second gives 0.8 * 0.25 = 0.2, which stretches the clip to 4
  // s.
  visual->SetRangedAttacking(1.0f / 4.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 0.2f);
  EXPECT_TRUE(animator->GetBool("IsRangedAttacking"));
  EXPECT_FALSE(animator->GetBool("IsMeleeAttacking"));
  visual->SetWalking();
  EXPECT_TRUE(animator->GetBool("IsWalking"));
  EXPECT_FALSE(animator->GetBool("IsRangedAttacking"));
  // Being scared has no parameter of its own in the set declared above: it shows as the melee
  // flag, with walking cleared.
  visual->SetScared();
  EXPECT_FALSE(animator->GetBool("IsWalking"));
  EXPECT_TRUE(animator->GetBool("IsMeleeAttacking"));
}

TEST_F(EnemyVisualTest, TheClipEventReachesEveryListenerOnce) {
  int blows = 0;
  visual->OnAttackClipEvent().Observe(Callback<void()>::Bind(&blows, [&] { ++blows; }));
  EXPECT_TRUE(visual->OnAnimationEvent(AnimationEvent{0.5f, "AttackClipEvent"}));
  // An event with another name is answered with false and must not reach the listener, which is
  // why the count below stays at 1.
  EXPECT_FALSE(visual->OnAnimationEvent(AnimationEvent{0.5f, "Footstep"}));
  EXPECT_EQ(blows, 1);
}

}  // namespace
}  // namespace burrow
