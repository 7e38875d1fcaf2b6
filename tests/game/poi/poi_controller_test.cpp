/*
 * Checks the arrows that circle the hero and point at quest givers, drops and the home location.
 * The placement suite runs one arrow through a frame per case and compares its text, ring
 * position, turn, flip and alpha. The remaining tests cover the arrows' life: which calls create
 * or remove them, and how the home arrow depends on carried cargo. Most follow one pattern: start
 * the controller, place targets, run a frame, then read the record. Start(false) gives a
 * controller without a home arrow, so arrow counts there begin at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "game/bindings/number_culture.hpp"
#include "game/economy/inventory_entry.hpp"
#include "poi_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

using test::POIFixture;

// One row of input and expected output. The expected position is the flat direction to the target
// times the ring radius. For a target at (3, 0, 4) the direction is (0.6, 0, 0.8), and "5.0" has
// three characters, so the radius is 1.5 + 0.6 = 2.1 and the arrow sits at (1.26, 0, 1.68).
struct PlacementCase {
  // Also names the generated test case, through NameFromWhat.
  const char* what;
  glm::vec3 hero;
  glm::vec3 target;
  bool drop;  // a drop arrow has an icon; a quest arrow has none
  // The expected alphas fit a linear fade that starts 3 away from the hero: at distance 4 with
  // fadeDist 2 it is (4 - 3) / 2 = 0.5, at 5 it is 1 and at 2 it is 0. With fadeDist 0 there is no
  // ramp, so 2.9 gives 0 and 3.5 gives 1.
  float fadeDist;
  // The distance on the ground, with one decimal. Its length feeds into the radius, so "10.0" puts
  // the arrow at 1.5 + 0.8 = 2.3 instead of 2.1.
  const char* text;
  glm::vec3 localPosition;
  // True only in the case whose target lies towards negative X; targets straight ahead or behind
  // stay unflipped.
  bool flipped;
  float alpha;
};

class POIPlacementTest : public POIFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(POIPlacementTest, LaysTheArrowOnTheRingTowardsItsTarget) {
  const PlacementCase& c = GetParam();
  hero->setPosition(c.hero);
  // The hero is moved before the controller starts, so the case begins with its final position.
  POIController& controller = Start(false);
  controller._fadeDist = c.fadeDist;
  Transform& target = Place("Target", c.target);
  const POIData* record = nullptr;
  if (c.drop) {
    controller.AddDrop(target);
    record = controller.DropArrow(target);
  } else {
    // Quest arrows are looked up by the quest's id, drop arrows by the target's transform, so the
    // two branches fetch the record differently.
    const std::vector<QuestArrowTarget> quests{{"Q", &target}};
    controller.ShowQuestArrows(quests);
    record = controller.QuestArrow("Q");
  }
  // Stops the case here if no arrow was made, because everything below goes through the pointer.
  ASSERT_NE(record, nullptr);
  Frame();

  EXPECT_EQ(record->Model->DistanceString().Value(), c.text);
  const glm::vec3 local = record->ViewTransform->localPosition();
  EXPECT_NEAR(local.x, c.localPosition.x, 1e-4f);
  EXPECT_NEAR(local.y, c.localPosition.y, 1e-4f);
  EXPECT_NEAR(local.z, c.localPosition.z, 1e-4f);
  EXPECT_EQ(record->Model->TextFlipped().Value(), c.flipped);
  EXPECT_NEAR(record->Model->AlphaValue().Value(), c.alpha, 1e-5f);
  // The arrow points along its local +X and lies flat.
  const glm::quat rotation = record->ViewTransform->localRotation();
  // Height is left out of the direction. The target at (-4, 7, 3) is therefore 5.0 away, not more.
  const glm::vec3 planar(c.target.x - c.hero.x, 0.0f, c.target.z - c.hero.z);
  const glm::vec3 along = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 expected = glm::normalize(planar);
  EXPECT_NEAR(along.x, expected.x, 1e-4f);
  EXPECT_NEAR(along.y, 0.0f, 1e-4f);
  EXPECT_NEAR(along.z, expected.z, 1e-4f);
  // The arrow's local Z has to end up vertical. The absolute value accepts both up and down, so
  // the check does not depend on which face is on top.
  EXPECT_NEAR(std::abs((rotation * glm::vec3(0.0f, 0.0f, 1.0f)).y), 1.0f, 1e-4f);
}

// Ring radius = 1.5 + (0.3 with an icon) + 0.2 × characters of the text.
INSTANTIATE_TEST_SUITE_P(Arrows, POIPlacementTest,
                         ::testing::Values(PlacementCase{"quest ahead right",
                                                         {0, 0, 0},
                                                         {3, 0, 4},
                                                         false,
                                                         2.0f,
                                                         "5.0",
                                                         glm::vec3(0.6f, 0, 0.8f) * 2.1f,
                                                         false,
                                                         1.0f},
                                           PlacementCase{"height is ignored and left flips",
                                                         {0, 0, 0},
                                                         {-4, 7, 3},
                                                         false,
                                                         2.0f,
                                                         "5.0",
                                                         glm::vec3(-0.8f, 0, 0.6f) * 2.1f,
                                                         true,
                                                         1.0f},
                                           PlacementCase{"drop icon pushes outwards",
                                                         {0, 0, 0},
                                                         {0, 0, 4},
                                                         true,
                                                         2.0f,
                                                         "4.0",
                                                         glm::vec3(0, 0, 1) * 2.4f,
                                                         false,
                                                         0.5f},
                                           PlacementCase{"measured from the hero",
                                                         {10, 0, 10},
                                                         {10, 0, 0},
                                                         false,
                                                         2.0f,
                                                         "10.0",
                                                         glm::vec3(0, 0, -1) * 2.3f,
                                                         false,
                                                         1.0f},
                                           PlacementCase{"inside the fade start",
                                                         {0, 0, 0},
                                                         {2, 0, 0},
                                                         false,
                                                         2.0f,
                                                         "2.0",
                                                         glm::vec3(1, 0, 0) * 2.1f,
                                                         false,
                                                         0.0f},
                                           PlacementCase{"no fade distance is a step, past it",
                                                         {0, 0, 0},
                                                         {0, 0, -3.5f},
                                                         false,
                                                         0.0f,
                                                         "3.5",
                                                         glm::vec3(0, 0, -1) * 2.1f,
                                                         false,
                                                         1.0f},
                                           PlacementCase{"no fade distance is a step, before it",
                                                         {0, 0, 0},
                                                         {2.9f, 0, 0},
                                                         false,
                                                         0.0f,
                                                         "2.9",
                                                         glm::vec3(1, 0, 0) * 2.1f,
                                                         false,
                                                         0.0f}),
                         test::NameFromWhat{});

class POIControllerTest : public POIFixture {};

TEST_F(POIControllerTest, AnArrowOnItsTargetKeepsItsLastTurnAndSitsOnTheHero) {
  POIController& controller = Start(false);
  Transform& target = Place("Target", {-3.0f, 0.0f, 0.0f});
  controller.AddDrop(target);
  // This first frame gives the arrow a real turn, towards negative X, which the second half can
  // compare against.
  Frame();
  const POIData& record = *controller.DropArrow(target);
  const glm::quat turned = record.ViewTransform->localRotation();

  // The target now differs from the hero only in height. The flat offset has zero length and gives
  // no direction, so the arrow must keep its turn instead of computing a new one.
  target.setPosition({0.0f, 2.0f, 0.0f});
  Frame();
  // Compared exactly, without a tolerance, since the rotation should be left as it was.
  EXPECT_EQ(record.ViewTransform->localRotation(), turned);
  EXPECT_EQ(record.ViewTransform->localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(record.Model->DistanceString().Value(), "0.0");
}

TEST_F(POIControllerTest, TheRingFollowsTheHeroWithItsOffset) {
  POIController& controller = Start(false);
  controller._heroFollowOffset = {0.0f, 0.5f, 1.0f};
  hero->setPosition({4.0f, 0.0f, -2.0f});
  // The ring's own transform moves to hero plus offset: (4, 0, -2) + (0, 0.5, 1) = (4, 0.5, -1).
  // Arrow positions are local to it.
  Frame();
  const glm::vec3 at = controller.transform().position();
  EXPECT_NEAR(at.x, 4.0f, 1e-5f);
  EXPECT_NEAR(at.y, 0.5f, 1e-5f);
  EXPECT_NEAR(at.z, -1.0f, 1e-5f);
}

TEST_F(POIControllerTest, TheDistanceIsWrittenWithTheCurrentDecimalSeparator) {
  NumberCulture::SetCurrent(NumberCulture(".", ","));
  // Rounded to one decimal, and the thousands are not grouped even though the culture is given a
  // second separator.
  EXPECT_EQ(POIController::FormatDistance(1234.56f), "1234,6");
  EXPECT_EQ(POIController::FormatDistance(0.04f), "0,0");
  // The current culture is shared static state, so it is put back here. The checks above are
  // EXPECTs, which carry on after a failure, so the reset still runs.
  NumberCulture::SetCurrent(NumberCulture::Invariant());
  EXPECT_EQ(POIController::FormatDistance(1234.56f), "1234.6");
}

TEST_F(POIControllerTest, TheHomeArrowShowsOnlyWhileTheHeroCarriesCargo) {
  POIController& controller = Start();
  const POIData* homeArrow = controller.HomeArrow();
  ASSERT_NE(homeArrow, nullptr);
  EXPECT_EQ(homeArrow->Model->Color(), glm::vec4(1.0f));
  EXPECT_FALSE(homeArrow->Model->HasIcon());
  Frame();
  // Distance alone would make the arrow opaque, so the 0 comes from the empty cargo.
  EXPECT_EQ(homeArrow->Model->AlphaValue().Value(), 0.0f);  // 20 away, but no cargo

  resources->PlayerCollectResources("Scrap", 5);
  // No frame runs between collecting and this check: the arrow reacts to the resource change
  // itself, and the same holds for the unloading below.
  EXPECT_EQ(homeArrow->Model->AlphaValue().Value(), 1.0f);
  resources->LoadUnloadCargo(true);
  EXPECT_EQ(homeArrow->Model->AlphaValue().Value(), 0.0f);
  Frame();
  EXPECT_EQ(homeArrow->Model->AlphaValue().Value(), 0.0f);  // the late frame's fade does not undo it
}

TEST_F(POIControllerTest, NoHomeLocationMeansNoHomeArrow) {
  POIController& controller = Start(false);
  EXPECT_EQ(controller.HomeArrow(), nullptr);
  EXPECT_EQ(controller.ArrowCount(), 0u);
}

TEST_F(POIControllerTest, AQuestGetsItsArrowOnlyOnceItsGiverRegistersAndLosesItWhenNoLongerListed) {
  POIController& controller = Start(false);
  Transform& giver = Place("Giver", {6.0f, 0.0f, 0.0f});
  // A null target stands for a giver that has not registered yet. The quest is listed but gets no
  // arrow.
  controller.ShowQuestArrows(std::vector<QuestArrowTarget>{{"Q1", nullptr}});
  EXPECT_EQ(controller.QuestArrow("Q1"), nullptr);
  EXPECT_EQ(controller.ArrowCount(), 0u);

  const std::vector<QuestArrowTarget> registered{{"Q1", &giver}, {"Q2", nullptr}};
  controller.ShowQuestArrows(registered);
  // Each call passes the full list, so it has to match existing arrows by id instead of adding new
  // ones.
  controller.ShowQuestArrows(registered);  // again: still one arrow for Q1
  ASSERT_NE(controller.QuestArrow("Q1"), nullptr);
  EXPECT_EQ(controller.ArrowCount(), 1u);
  const POIData& arrow = *controller.QuestArrow("Q1");
  EXPECT_FALSE(arrow.Model->HasIcon());
  EXPECT_EQ(arrow.Model->Color(), glm::vec4(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  // A separate handle to the arrow's transform, because the record behind arrow is not to be used
  // once Q1 leaves the list.
  Ref<Transform> arrowObject = arrow.ViewTransform;

  // Q1 is missing from the new list, so its arrow goes at once; Q2 still has no target.
  controller.ShowQuestArrows(std::vector<QuestArrowTarget>{{"Q2", nullptr}});
  EXPECT_EQ(controller.QuestArrow("Q1"), nullptr);
  EXPECT_EQ(controller.ArrowCount(), 0u);
  // The record is gone already, but the scene object is only checked after a frame has run.
  Frame();
  EXPECT_FALSE(arrowObject);
}

TEST_F(POIControllerTest, DropsGetOneArrowEachUntilRemovedOrGone) {
  POIController& controller = Start(false);
  Transform& kept = Place("Drop", {1.0f, 0.0f, 5.0f});
  // Both objects have the same name, so the count of 2 shows that drops are told apart by
  // transform.
  Transform& lost = Place("Drop", {-1.0f, 0.0f, 5.0f});
  controller.AddDrop(kept);
  controller.AddDrop(kept);
  controller.AddDrop(lost);
  EXPECT_EQ(controller.ArrowCount(), 2u);
  const POIData& arrow = *controller.DropArrow(kept);
  EXPECT_EQ(arrow.Model->Icon(), std::optional<std::string>("Icons/Drop"));
  EXPECT_EQ(arrow.Model->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));

  // The record is dropped within the call, with no frame needed, so the arrow reference above must
  // not be read from here on.
  controller.RemoveDrop(kept);
  EXPECT_EQ(controller.DropArrow(kept), nullptr);
  // This drop disappears without RemoveDrop, and the controller has to notice by itself. The count
  // is checked after two frames, so the test does not fix which of them removes the arrow.
  engine.scene().Destroy(lost.gameObject());
  Frame();
  Frame();
  EXPECT_EQ(controller.ArrowCount(), 0u);
}

}  // namespace
}  // namespace burrow
