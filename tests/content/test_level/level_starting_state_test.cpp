// The gifts a test level starts with are read strictly: a level that says "Scrap:3O" must fail to
// load its value rather than hand out nothing and look like a balance problem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/test_level/level_starting_state.hpp"

namespace burrow {
namespace {

struct GiftCase {
  const char* name;
  std::vector<std::string> gifts;
  bool accepted;
};

class LevelStartingStateGifts : public ::testing::TestWithParam<GiftCase> {};

TEST_P(LevelStartingStateGifts, AcceptsOnlyIdColonPositiveAmount) {
  LevelStartingState state;
  const std::string error = state.setCargo(GetParam().gifts);
  EXPECT_EQ(error.empty(), GetParam().accepted) << error;
  EXPECT_EQ(state.setVault(GetParam().gifts).empty(), GetParam().accepted);
  EXPECT_EQ(state.setItems(GetParam().gifts).empty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartingStateGifts,
    ::testing::Values(GiftCase{"None", {}, true}, GiftCase{"One", {"Scrap:30"}, true},
                      GiftCase{"Several", {"rusty_key:1", "bridge_pass:2"}, true},
                      GiftCase{"ColonInId", {"odd:id:4"}, true}, GiftCase{"NoAmount", {"Scrap"}, false},
                      GiftCase{"NoId", {":5"}, false}, GiftCase{"Zero", {"Scrap:0"}, false},
                      GiftCase{"Negative", {"Scrap:-3"}, false}, GiftCase{"Letters", {"Scrap:3O"}, false},
                      GiftCase{"Overflow", {"Scrap:99999999999"}, false},
                      GiftCase{"OneBadSpoilsAll", {"Scrap:30", "Goo:"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelStartingStateXp, RefusesNegative) {
  LevelStartingState state;
  EXPECT_TRUE(state.setXp(0).empty());
  EXPECT_TRUE(state.setXp(80).empty());
  EXPECT_FALSE(state.setXp(-1).empty());
}

}  // namespace
}  // namespace burrow
