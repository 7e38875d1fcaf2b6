/*
 * Checks the ground marker that shows where a shell will land, from its appearance to its return
 * to the pool. The first test gets the marker through a mortar launch; the others call the spawner
 * directly to control address, radius and duration. A marker grows in, stays for the flight,
 * bursts and shrinks at the impact, and is switched off after a further delay. The later tests
 * take pooled markers again and check that each comes back for its own address with a fresh
 * timeline.
 */
#include <gtest/gtest.h>

#include "mortar_world.hpp"

namespace burrow {
namespace {

using test::kMarker;
using test::kShell;

constexpr const char* kWideMarker = "Mortar/WideHitMarker";

class MortarHitProjectionTest : public ::testing::Test {
 protected:
  // Adds a second address beside the one MortarWorld registers itself, so two pools can be
  // compared.
  MortarHitProjectionTest() { world.RegisterMarker(kWideMarker); }

  // Finds a marker by the address it is pooled under, so the tests need not assume the order of
  // creation. Null if none was made, which the caller asserts against.
  MortarHitProjectionController* MadeFrom(const char* address) {
    for (MortarHitProjectionController* marker : world.markersMade) {
      if (marker->PoolAddress() == address) return marker;
    }
    return nullptr;
  }

  test::MortarWorld world;
};

TEST_F(MortarHitProjectionTest, TheShellsMarkerCoversTheImpactForTheFlightThenBurstsShrinksAndGoesBack) {
  world.Mortar().Launch(kShell, {0.0f, 0.0f, 0.0f}, {6.0f, 1.0f, -2.0f}, 2.0f, 0.0f, 1.75f);
  world.Frames(2);  // the shell is made, then its marker
  ASSERT_EQ(world.markersMade.size(), 1u);
  MortarHitProjectionController& marker = *world.markersMade.front();
  const glm::vec3 at = marker.transform().position();
  EXPECT_NEAR(at.x, 6.0f, 1e-5f);
  EXPECT_NEAR(at.y, 1.1f, 1e-5f);
  EXPECT_NEAR(at.z, -2.0f, 1e-5f);
  // Flat on the ground: its projection (+Z) points down.
  const glm::vec3 down = marker.transform().forward();
  EXPECT_NEAR(down.y, -1.0f, 1e-5f);
  // Width and height are twice the radius, 2 x 1.75 = 3.5, and the depth of 3 is kept from the
  // prefab. The marker sits 0.1 above the target, at y = 1.1.
  EXPECT_EQ(marker._decalProjector.Get()->size(), glm::vec3(3.5f, 3.5f, 3.0f));

  // Just past the 0.2 s scale duration, so the marker is at full size.
  world.Play(0.25f);
  EXPECT_EQ(marker.transform().localScale(), glm::vec3(1.0f));
  ParticleEffect& burst = *marker._groundImpactParticleSystem.Get();
  EXPECT_FALSE(burst.isPlaying());
  world.Play(1.8f);  // past the landing at 2 s (the marker came a frame after the shell)
  EXPECT_TRUE(burst.isPlaying());
  // Caught during the shrink: the burst has begun, but the marker must stay active until its kill
  // delay is over.
  EXPECT_LT(marker.transform().localScale().x, 1.0f);
  EXPECT_TRUE(marker.gameObject().activeSelf());
  world.Play(0.5f);  // _selfKillDelay after the impact
  EXPECT_FALSE(marker.gameObject().activeSelf());
}

TEST_F(MortarHitProjectionTest, MarkersOfTwoAddressesShownTogetherEachGoBackUnderTheirOwn) {
  // The arguments after the position are radius, rotation in degrees and duration. Ninety degrees
  // about x turns the projection to face the ground.
  world.Markers().PlayFx(kMarker, {0.0f, 0.0f, 0.0f}, 1.0f, {90.0f, 0.0f, 0.0f}, 1.0f);
  world.Markers().PlayFx(kWideMarker, {3.0f, 0.0f, 0.0f}, 4.0f, {90.0f, 0.0f, 0.0f}, 1.0f);
  world.Frames(1);
  ASSERT_EQ(world.markersMade.size(), 2u);
  MortarHitProjectionController* narrow = MadeFrom(kMarker);
  MortarHitProjectionController* wide = MadeFrom(kWideMarker);
  ASSERT_NE(narrow, nullptr);
  ASSERT_NE(wide, nullptr);
  // Duration 1 s plus the kill delay of 0.5 s is 1.5 s, so both markers are back by 1.6 s.
  world.Play(1.6f);
  ASSERT_FALSE(narrow->gameObject().activeSelf());
  ASSERT_FALSE(wide->gameObject().activeSelf());

  // The address last used was the wide one; the narrow marker still comes back for its own.
  world.Markers().PlayFx(kMarker, {0.0f, 0.0f, 0.0f}, 1.0f, {90.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_TRUE(narrow->gameObject().activeSelf());
  EXPECT_FALSE(wide->gameObject().activeSelf());
  world.Markers().PlayFx(kWideMarker, {0.0f, 0.0f, 0.0f}, 4.0f, {90.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_TRUE(wide->gameObject().activeSelf());
  world.Frames(1);
  EXPECT_EQ(world.markersMade.size(), 2u);
}

TEST_F(MortarHitProjectionTest, AMarkerTakenAgainStartsItsTimelineAfresh) {
  world.Markers().PlayFx(kMarker, {0.0f, 0.0f, 0.0f}, 1.0f, {90.0f, 0.0f, 0.0f}, 0.5f);
  world.Frames(1);
  ASSERT_EQ(world.markersMade.size(), 1u);
  MortarHitProjectionController& marker = *world.markersMade.front();
  // Here the whole life is 0.5 + 0.5 = 1 s, which 1.1 s covers.
  world.Play(1.1f);
  ASSERT_FALSE(marker.gameObject().activeSelf());

  world.Markers().PlayFx(kMarker, {1.0f, 0.0f, 1.0f}, 2.0f, {90.0f, 0.0f, 0.0f}, 3.0f);
  // The restart is visible before any frame runs. Only x and y begin at zero; z stays 1.
  EXPECT_EQ(marker.transform().localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
  // Resized for the new radius of 2, so nothing of the earlier 2 x 2 footprint remains.
  EXPECT_EQ(marker._decalProjector.Get()->size(), glm::vec3(4.0f, 4.0f, 3.0f));
  world.Play(2.0f);  // the old timeline would have sent it back by now
  EXPECT_TRUE(marker.gameObject().activeSelf());
  EXPECT_EQ(marker.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace burrow
