/*
 * Checks that the published alpha is the stored fade while the model is visible and zero while it
 * is hidden, and what a new model reports.
 */
#include <gtest/gtest.h>

#include "game/poi/poi_view_model.hpp"

namespace burrow {
namespace {

TEST(POIViewModelTest, StartsWithNoDistanceFullyShown) {
  POIViewModel model(std::nullopt, glm::vec4(1.0f));
  EXPECT_EQ(model.DistanceString().Value(), "NaN");
  EXPECT_EQ(model.AlphaValue().Value(), 1.0f);
  EXPECT_FALSE(model.HasIcon());
  EXPECT_TRUE(POIViewModel("Icons/Home", glm::vec4(1.0f)).HasIcon());
}

TEST(POIViewModelTest, HidingPublishesZeroAndShowingRestoresTheStoredFade) {
  POIViewModel model(std::nullopt, glm::vec4(1.0f));
  model.SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(model.AlphaValue().Value(), 0.4f);
  model.SetVisible(false);
  EXPECT_EQ(model.AlphaValue().Value(), 0.0f);
  model.SetAlpha(0.7f);  // remembered while hidden
  EXPECT_EQ(model.AlphaValue().Value(), 0.0f);
  // Hiding masks the published value only: the stored fade moved from 0.4 to 0.7 meanwhile.
  EXPECT_FLOAT_EQ(model.RawAlpha(), 0.7f);
  model.SetVisible(true);
  EXPECT_FLOAT_EQ(model.AlphaValue().Value(), 0.7f);
}

}  // namespace
}  // namespace burrow
