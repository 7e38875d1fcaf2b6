/*
 * Checks that the view model returns the amount and icon it was built with, and no icon when none
 * was given.
 */
#include <gtest/gtest.h>

#include "game/economy_views/inventory_entry_view_model.hpp"

namespace burrow {
namespace {

TEST(InventoryEntryViewModelTest, ShowsTheEntryAndItsIcon) {
  const InventoryEntryViewModel withIcon({"Goo", 7}, "Icons/Goo");
  EXPECT_EQ(withIcon.Amount(), 7);
  EXPECT_EQ(withIcon.IconSprite(), "Icons/Goo");
  const InventoryEntryViewModel bare({"Key", 1});
  EXPECT_FALSE(bare.IconSprite().has_value());
}

}  // namespace
}  // namespace burrow
