/*
 * Checks a spot that heals the hero, whose health decides whether it is open. Damage opens the pad
 * and shows the badge; interacting restores full health, shuts the spot at once and starts a
 * bounce, while the pad shrinks over the next frames.
 */
#include <gtest/gtest.h>

#include "game/vault/healing_controller.hpp"
#include "vault_fixture.hpp"

namespace burrow {
namespace {

class HealingTest : public test::VaultFixture {
 protected:
  HealingController& StartSpot() {
    HealingController& spot = Place<HealingController>("HealingSpot");
    Frame();
    return spot;
  }
  void Hurt(float amount) { level.Get<HeroesSystem>().DealHeroDamage(amount); }
  // The pad's animated radius: 0 when shut, 1.5 when fully open.
  static float PadRadius(const HealingController& spot) { return spot.DecalAnimation().CurrentRadius(); }
};

TEST_F(HealingTest, AtFullHealthTheSpotIsShutAndRefusesTheHero) {
  HealingController& spot = StartSpot();
  RunFor(0.5f);
  EXPECT_FALSE(spot.CanInteract());
  EXPECT_FALSE(spot.ShowBadge().Value());
  EXPECT_FLOAT_EQ(PadRadius(spot), 0.0f);
}

TEST_F(HealingTest, OpensForAHurtHeroHealsHimAndClosesAgain) {
  HealingController& spot = StartSpot();
  Hurt(30.0f);
  RunFor(0.5f);
  EXPECT_TRUE(spot.CanInteract());
  EXPECT_TRUE(spot.ShowBadge().Value());
  EXPECT_NEAR(PadRadius(spot), 1.5f, 1e-4f);

  spot.Interact();
  // No frame has run since Interact(), so health, badge and refusal must change within the call.
  // Only the pad needs time.
  EXPECT_FLOAT_EQ(Hero().Health().Value(), 100.0f);
  EXPECT_FALSE(spot.ShowBadge().Value());
  EXPECT_FALSE(spot.CanInteract());
  RunFor(0.7f);
  EXPECT_NEAR(PadRadius(spot), 0.0f, 1e-4f);
}

TEST_F(HealingTest, TheSpotBouncesAfterItsDelayAndSettlesAtItsOwnSize) {
  HealingController& spot = StartSpot();
  Transform& visuals = *spot._visuals.Get();
  Hurt(30.0f);

  spot.Interact();
  // At 0.05 seconds the bounce is still in its delay, at 0.2 it has grown, and by 0.6 it must be
  // finished and back at scale 1.
  RunFor(0.05f);
  EXPECT_FLOAT_EQ(visuals.localScale().x, 1.0f);
  RunFor(0.15f);
  EXPECT_GT(visuals.localScale().x, 1.0f);
  RunFor(0.4f);
  EXPECT_FALSE(spot.VisualsTween().IsActive());
  EXPECT_FLOAT_EQ(visuals.localScale().x, 1.0f);
}

}  // namespace
}  // namespace burrow
