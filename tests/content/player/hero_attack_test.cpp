/*
 * Checks how the hero notices, locks on to and strikes enemies, and how his weapon, range ring and
 * body turn follow along. The fixture builds on the small player level and finds the attack
 * controller once that level is up. A typical test puts enemies down with StandIn, lets NextCheck
 * carry time past a targeting check, and then reads the state, the target and what the animator,
 * ring and weapon show. The enemies live in the scene, but their models belong to the fixture,
 * which keeps them until the test is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/hero_attack/hero_attack_controller.hpp"
#include "game/mvvm/observable_value.hpp"
#include "player_level_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

constexpr float R = 2.2f;  // the hero's attack range stat in the shipped tables

// A spawn area that gives an enemy no reason to move: nowhere to wander, and a leash of 100, far
// longer than any distance used here.
class StandStill final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return glm::vec3(0.0f); }
  float WanderRadius() const override { return 0.0f; }
  float LeashRadius() const override { return 100.0f; }
};

// The hero on the player level with enemies that stand where they are put: an enemy controller
// with a collider and a model from the enemy table, set up as a spawner would, but not run by the
// enemy system (so it never walks off).
class HeroAttackTest : public PlayerLevelTest {
 protected:
  // A failed ASSERT in the base SetUp only returns from that function, so the failure is checked
  // for here before the scene is searched for the hero.
  void SetUp() override {
    PlayerLevelTest::SetUp();
    if (HasFatalFailure()) return;
    attack = engine.scene().Find("Hero")->GetComponentInChildren<HeroAttackController>();
    ASSERT_NE(attack, nullptr);
    RunFor(0.1f);  // the blade arrives a frame after the start
  }

  // An enemy of the row `id` at `offset` from the hero, collider radius 0.4.
  EnemyController& StandIn(const char* id, glm::vec3 offset) {
    // Enemies of the same row share a name, so tests tell them apart by the returned reference and
    // not by a search.
    GameObject& go = engine.scene().CreateGameObject(std::string("Enemy_") + id);
    go.transform().setPosition(Hero().position() + offset);
    go.AddComponent<SphereCollider>(0.4f);
    auto& enemy = go.AddComponent<EnemyController>();
    models.push_back(System<EnemySystem>().GetModel(id, notKey));
    // Setup gets the model by reference. The model sits behind a unique_ptr, so its address stays
    // the same when a later StandIn makes the vector grow.
    enemy.Setup(*models.back(), area, *LevelContext::GetContext());
    Physics::Get(engine).SyncTransforms();
    return enemy;
  }
  // The offset counts from where the hero is now, not from where he stood when the enemy was made.
  // The sync lets a targeting check see the new place without a frame in between.
  void Place(EnemyController& enemy, glm::vec3 offset) {
    enemy.transform().setPosition(Hero().position() + offset);
    Physics::Get(engine).SyncTransforms();
  }
  float Health(EnemyController& enemy) { return enemy.Model()->Health().Value(); }
  // Past the next targeting check.
  void NextCheck() { RunFor(HeroAttackController::TARGETING_CHECK_TIC + 2 * FRAME); }
  Animator& HeroAnimator() { return *manager->GetHeroController()->Character()->GetAnimator(); }
  RangeDecal& Ring() { return *attack->_rangeDecal; }
  float WeaponScale() { return attack->CurrentWeapon()->localScale().x; }

  HeroAttackController* attack = nullptr;
  ObservableValue<bool> notKey{false};
  StandStill area;
  std::vector<std::unique_ptr<EnemyModel>> models;
};

struct DistanceCase {
  const char* what;
  float distance;  // from the hero, along x
  AttackState state;
};

class AttackDistanceTest : public HeroAttackTest, public ::testing::WithParamInterface<DistanceCase> {};

// One enemy at a set distance decides everything: up to 2.2 he attacks, up to 4.2 he locks on,
// further out he is only aware, and beyond that he is neutral with no target.
TEST_P(AttackDistanceTest, TheNearestFootEnemysDistanceSetsTheState) {
  const DistanceCase& c = GetParam();
  ASSERT_FLOAT_EQ(HeroModel().AttackRange().Value(), R);
  EnemyController& enemy = StandIn("scrapper", {c.distance, 0.0f, 0.0f});
  NextCheck();
  EXPECT_EQ(attack->State(), c.state);
  // Combat, the ring and the lock go together in both close states; being aware of an enemy sets
  // none of them.
  const bool locked = c.state == AttackState::LockOn || c.state == AttackState::Attacking;
  EXPECT_EQ(attack->CurrentEnemy(), c.state == AttackState::Neutral ? nullptr : &enemy);
  EXPECT_EQ(attack->HasLockedOnTarget(), locked);
  EXPECT_EQ(heroes->IsPlayerInCombat(), locked);
  EXPECT_EQ(Ring().IsShown(), locked);
  EXPECT_EQ(HeroAnimator().GetBool(HeroAttackController::ANIMATOR_IS_ATTACKING),
            c.state == AttackState::Attacking);
  // Time for the weapon and the ring to finish growing. The weapon is already out when he is
  // merely aware, while the ring needs a lock and then stops at 2.2 * 0.9 = 1.98.
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(WeaponScale(), c.state == AttackState::Neutral ? 0.0f : 1.0f);
  EXPECT_FLOAT_EQ(Ring().CurrentRadius(), locked ? R * 0.9f : 0.0f);
}

// Both limits are inclusive, so 2.2 and 4.2 themselves count. With a collider radius of 0.4, an
// enemy at 7.0 reaches in to 6.6, inside the sphere of 6.7; one at 7.2 reaches only to 6.8 and is
// missed.
INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, AttackDistanceTest,
    ::testing::Values(DistanceCase{"AttacksAtTheRange", R, AttackState::Attacking},
                      DistanceCase{"LocksOnAtRangePlusTwo", HeroAttackController::GetLockOnDistance(R),
                                   AttackState::LockOn},
                      DistanceCase{"AwareJustBeyondLockOn", 4.3f, AttackState::Aware},
                      // The sphere of 6.7 finds colliders, not centres: one that reaches into it counts.
                      DistanceCase{"AwareWhileItsColliderReachesIntoTheSphere", 7.0f, AttackState::Aware},
                      DistanceCase{"NeutralWithNoColliderWithinTheSphere", 7.2f, AttackState::Neutral}),
    NameFromWhat());

// The box's half depth is half the range, 2.2 / 2 = 1.1, so its full depth equals the range. The
// ring knows its radius of 1.98 from the start but is drawn at 0 while nobody is near.
TEST_F(HeroAttackTest, TheBoxAndTheRingFollowTheRange) {
  EXPECT_FLOAT_EQ(attack->AttackRange(), R);
  EXPECT_FLOAT_EQ(attack->HitBoxHalfExtends().z, 1.1f);
  EXPECT_FLOAT_EQ(Ring().Radius(), 1.98f);
  EXPECT_EQ(Ring().Target(), &attack->transform());
  EXPECT_FLOAT_EQ(Ring().CurrentRadius(), 0.0f);
}

// The factor 0.7333 is 11 / 15. It has to show up twice: in the animator's parameter and in the
// speed the attack state really plays at.
TEST_F(HeroAttackTest, AnAttackSpeedStatPlaysTheClipAtElevenFifteenthsOfItsSpeed) {
  StandIn("scrapper", {1.0f, 0.0f, 0.0f});
  NextCheck();
  const AnimatorStateInfo info = HeroAnimator().GetCurrentAnimatorStateInfo();
  ASSERT_TRUE(info.IsName("Attack"));
  const float stat = HeroModel().AttackSpeed().Value();
  EXPECT_FLOAT_EQ(HeroAnimator().GetFloat(HeroAttackController::ANIMATOR_ATTACK_SPEED), stat * 0.73333335f);
  EXPECT_FLOAT_EQ(info.speed, stat * 0.73333335f);
}

// The second enemy is nearer, 1.0 against 2.0, yet does not take over. At 3.0 the first is out of
// reach but still within the lock-on distance of 4.2, so it is leaving the attack range that ends
// the preference.
TEST_F(HeroAttackTest, ATargetInReachIsKeptUntilItLeavesThenTheNearestIsChosen) {
  EnemyController& first = StandIn("scrapper", {2.0f, 0.0f, 0.0f});
  NextCheck();
  ASSERT_EQ(attack->CurrentEnemy(), &first);
  EnemyController& nearer = StandIn("scrapper", {-1.0f, 0.0f, 0.0f});
  RunFor(0.5f);
  EXPECT_EQ(attack->CurrentEnemy(), &first);
  EXPECT_EQ(attack->State(), AttackState::Attacking);
  Place(first, {3.0f, 0.0f, 0.0f});
  NextCheck();
  EXPECT_EQ(attack->CurrentEnemy(), &nearer);
}

// Death overrides the rule that a target in reach is kept. The other enemy stands at 4.0, between
// 2.2 and 4.2, so the hero falls back from attacking to a lock.
TEST_F(HeroAttackTest, ADeadTargetIsDroppedAtTheNextCheckEvenInReach) {
  EnemyController& doomed = StandIn("scrapper", {1.0f, 0.0f, 0.0f});
  EnemyController& other = StandIn("scrapper", {0.0f, 0.0f, 4.0f});
  NextCheck();
  ASSERT_EQ(attack->CurrentEnemy(), &doomed);
  doomed.Model()->Damage(1000.0f, DamageSource::None);
  NextCheck();
  EXPECT_EQ(attack->CurrentEnemy(), &other);
  EXPECT_EQ(attack->State(), AttackState::LockOn);
}

TEST_F(HeroAttackTest, TheBlowHitsEverythingInTheBoxTheHordeTooButNeverTargetsIt) {
  EnemyController& crawler = StandIn("crawler", {0.0f, 0.0f, 1.0f});
  NextCheck();
  // A horde enemy right in front is nobody to fight.
  EXPECT_EQ(attack->State(), AttackState::Neutral);
  EXPECT_EQ(attack->CurrentEnemy(), nullptr);
  EXPECT_FLOAT_EQ(WeaponScale(), 0.0f);

  // Both are within 2.2 of the hero, but the one in front is nearer, 1.6 against 1.8, and becomes
  // the target. The one behind shows that the blow covers the box ahead of him and not a full
  // circle.
  EnemyController& front = StandIn("scrapper", {0.0f, 0.0f, 1.6f});
  EnemyController& behind = StandIn("scrapper", {0.0f, 0.0f, -1.8f});
  int blows = 0;
  HeroAnimator().AddEventListener("AttackClipEvent", Hero().gameObject(), [&] { ++blows; });
  // RunUntil looks at the count between whole frames, so the frame that raised the event is
  // finished and its damage is in the health values read below.
  ASSERT_TRUE(RunUntil([&] { return blows == 1; }, 3.0f));
  EXPECT_EQ(attack->CurrentEnemy(), &front);
  const float damage = HeroModel().AttackDamage();
  ASSERT_GT(damage, 0.0f);
  EXPECT_FLOAT_EQ(Health(front), front.Model()->Config().MaxHealth() - damage);
  EXPECT_FLOAT_EQ(Health(crawler), crawler.Model()->Config().MaxHealth() - damage);
  EXPECT_EQ(crawler.Model()->LastDamageSource(), DamageSource::Hero);
  EXPECT_FLOAT_EQ(Health(behind), behind.Model()->Config().MaxHealth());
  // The loop goes on: the next blow lands one clip later.
  ASSERT_TRUE(RunUntil([&] { return blows == 2; }, 3.0f));
  EXPECT_FLOAT_EQ(Health(front), front.Model()->Config().MaxHealth() - 2 * damage);
}

TEST_F(HeroAttackTest, TheWeaponIsInTheRightHandAndPutAwayWhileNoEnemyIsNear) {
  ASSERT_NE(attack->CurrentWeapon(), nullptr);
  EXPECT_EQ(attack->CurrentWeapon()->parent(),
            manager->GetHeroController()->Character()->RightHandTransform());
  EXPECT_FLOAT_EQ(WeaponScale(), 0.0f);
  // At 5.0 the enemy is too far for a lock, so this shows that awareness alone brings the weapon
  // out.
  EnemyController& enemy = StandIn("scrapper", {5.0f, 0.0f, 0.0f});
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(WeaponScale(), 1.0f);
  engine.scene().Destroy(enemy.gameObject());
  RunFor(0.6f);
  EXPECT_EQ(attack->State(), AttackState::Neutral);
  EXPECT_FLOAT_EQ(WeaponScale(), 0.0f);
}

TEST_F(HeroAttackTest, AWeaponThatCannotBeLoadedIsNamedAndTheOneInHandStays) {
  Transform* blade = attack->CurrentWeapon();
  // The Ref turns false when the blade is destroyed, which a raw pointer cannot show; the raw one
  // is only compared by address from here on.
  const Ref<Transform> firstBlade(blade);
  attack->EquipWeapon("Heroes/Weapons/Missing");
  RunFor(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load equipment from address: Heroes/Weapons/Missing"));
  EXPECT_EQ(attack->CurrentWeapon(), blade);

  // An enemy at 3.0 keeps the weapon drawn, so the replacement has to appear at full size and not
  // put away.
  StandIn("scrapper", {3.0f, 0.0f, 0.0f});
  NextCheck();
  attack->EquipWeapon(attack->_initialWeapon);
  RunFor(0.6f);
  ASSERT_NE(attack->CurrentWeapon(), nullptr);
  EXPECT_NE(attack->CurrentWeapon(), blade);
  EXPECT_FALSE(firstBlade) << "the blade it replaces is destroyed";
  EXPECT_FLOAT_EQ(WeaponScale(), 1.0f);
}

TEST_F(HeroAttackTest, TheHeroTurnsToALockedTargetAndBackWhenItIsGone) {
  Transform& body = manager->GetHeroController()->Character()->CharacterTransform();
  EnemyController& enemy = StandIn("scrapper", {3.0f, 0.0f, 0.0f});
  NextCheck();
  ASSERT_TRUE(attack->HasLockedOnTarget());
  RunFor(0.2f);  // 90 degrees at 750 per second
  // The turn takes 90 / 750 = 0.12 s, so 0.2 s is enough. An enemy along x means a yaw of 90
  // degrees.
  EXPECT_TRUE(Quaternion::Approximately(body.rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
  Place(enemy, {20.0f, 0.0f, 0.0f});
  NextCheck();
  RunFor(HeroController::TURN_BACK_DURATION);
  // The way back is checked on the local rotation: the body lines up with the hero again,
  // whichever way he faces.
  EXPECT_TRUE(Quaternion::Approximately(body.localRotation(), Quaternion::Identity));
}

TEST_F(HeroAttackTest, RidingLeavesTheAttackIdleAndSteppingOffStartsItAtOnce) {
  StandIn("scrapper", {1.0f, 0.0f, 0.0f});
  NextCheck();
  ASSERT_EQ(attack->State(), AttackState::Attacking);
  Mount();
  EXPECT_EQ(attack->State(), AttackState::Neutral);
  EXPECT_EQ(attack->CurrentEnemy(), nullptr);
  EXPECT_FALSE(attack->IsTargeting());
  EXPECT_FALSE(heroes->IsPlayerInCombat());
  EXPECT_FALSE(HeroAnimator().GetBool(HeroAttackController::ANIMATOR_IS_ATTACKING));

  // An enemy beside him while he rides: nothing happens, there are no checks.
  EnemyController& beside = StandIn("scrapper", {1.0f, 0.0f, 0.0f});
  RunFor(1.0f);
  EXPECT_EQ(attack->State(), AttackState::Neutral);
  EXPECT_FLOAT_EQ(WeaponScale(), 0.0f);
  EXPECT_FLOAT_EQ(Ring().CurrentRadius(), 0.0f);

  // Place adds the hero's position, so it is subtracted here to give a spot in the world: one unit
  // to the side of the point just ahead of the worm.
  Place(beside, Worm().position() + Worm().forward() + glm::vec3(1.0f, 0.0f, 0.0f) - Hero().position());
  manager->ChangeNavigationType(NavigationType::Dismounted, nullptr, false);
  // No frame runs between stepping off and these checks, so the first targeting check has to
  // happen inside the change of navigation itself.
  EXPECT_TRUE(attack->IsTargeting());
  EXPECT_EQ(attack->State(), AttackState::Attacking);
  EXPECT_EQ(attack->CurrentEnemy(), &beside);
}

}  // namespace
}  // namespace burrow::test
