/*
 * Checks how the number of the current mini-mission follows the reports a mission receives. A
 * report of n makes n + 1 current, but the number never goes back and stops one past the last.
 * SetComplete jumps to that final number and sets the flag, and an observer of the model hears of
 * both changes.
 */
#include "game/missions/pomrik_mission_model.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/mvvm/binding_list.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

struct MiniMissionCase {
  const char* what;
  int32_t starting;
  std::vector<int32_t> reports;  // SetMiniMission arguments, in order
  // With three mini-missions a report of 40 would give 41 and is held at 4; a report of -7 would
  // give -6 and leaves 1.
  int32_t expected;
};

class PomrikMissionModelMiniMissionTest : public ::testing::TestWithParam<MiniMissionCase> {};

// A mission of three mini-missions.
TEST_P(PomrikMissionModelMiniMissionTest, MovesOnlyForwardAndStaysWithinTheMission) {
  const MiniMissionCase& c = GetParam();
  PomrikMissionModel model(1, c.starting, 3);
  for (int32_t report : c.reports) model.SetMiniMission(report);
  EXPECT_EQ(model.CurrentMiniMissionId().Value(), c.expected);
  // Even one past the last, reports alone don't set the flag.
  EXPECT_FALSE(model.IsComplete().Value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PomrikMissionModelMiniMissionTest,
    ::testing::Values(MiniMissionCase{"one done makes the second current", 1, {1}, 2},
                      MiniMissionCase{"a smaller report later changes nothing", 1, {2, 1}, 3},
                      MiniMissionCase{"past the end stops one after the last", 1, {40}, 4},
                      MiniMissionCase{"nothing done keeps the first", 1, {0}, 1},
                      MiniMissionCase{"a negative report keeps the first", 1, {-7}, 1},
                      MiniMissionCase{"a saved start is not taken back", 3, {1}, 3}),
    test::NameFromWhat{});

TEST(PomrikMissionModelTest, CompletingDoesEveryMiniMissionAndNotifiesObservers) {
  PomrikMissionModel model(2, 1, 5);
  int notifications = 0;
  int* counter = &notifications;
  BindingList bindings;
  // The cast picks the model's own observable. The total of two calls below also means that
  // subscribing makes none.
  bindings.Observe(static_cast<IObservable<IPomrikMissionModel>&>(model),
                   Callback<void(const IPomrikMissionModel&)>::Bind(
                       counter, [counter](const IPomrikMissionModel&) { ++*counter; }));
  model.SetComplete(true);
  EXPECT_TRUE(model.IsComplete().Value());
  EXPECT_EQ(model.CurrentMiniMissionId().Value(), 6);
  EXPECT_EQ(notifications, 2) << "once for the flag, once for the mini-mission";
  model.SetMiniMission(2);
  // A report of 2 would make 3 current, which is below 6, so nothing changes and no observer is
  // called.
  EXPECT_EQ(model.CurrentMiniMissionId().Value(), 6);
  EXPECT_EQ(notifications, 2);
}

}  // namespace
}  // namespace burrow
