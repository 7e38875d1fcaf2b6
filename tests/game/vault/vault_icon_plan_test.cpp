#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/vault/vault_icon_plan.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct IconCase {
  const char* what;
  std::vector<int32_t> amounts;
  int32_t maxHUDItems;
  std::vector<int32_t> icons;
};

class VaultIconCountTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(VaultIconCountTest, SendsAtMostTheLimitAndAtLeastOneIconPerType) {
  const IconCase& c = GetParam();
  EXPECT_EQ(VaultIconPlan::CountIcons(c.amounts, c.maxHUDItems), c.icons);
}

INSTANTIATE_TEST_SUITE_P(
    Unloads, VaultIconCountTest,
    ::testing::Values(
        IconCase{"thirty of one type past the limit", {30}, 10, {10}},
        IconCase{"seven within the limit", {7}, 10, {7}}, IconCase{"exactly the limit", {10}, 10, {10}},
        IconCase{"eight and four share the limit", {8, 4}, 10, {9, 1}},
        IconCase{"smaller type first", {4, 8}, 10, {1, 9}},
        // Both round their half share to 0 (halves to even) and get the one icon; the
        // last of the equal largest takes the rest.
        IconCase{"equal halves", {6, 6}, 10, {1, 9}},
        IconCase{"three types within the limit", {2, 3, 4}, 10, {2, 3, 4}},
        // Ten small types use the whole limit; the largest still shows one.
        IconCase{
            "many small types", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        IconCase{"a limit below one counts as one", {5}, 0, {1}}),
    test::NameFromWhat());

}  // namespace
}  // namespace burrow
