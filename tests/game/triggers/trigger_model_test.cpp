/*
 * Checks a trigger zone's timing without a scene, by feeding enter, exit and tick calls straight
 * to the model. Most of it is a table: a short script of steps is played against one setting, and
 * the ticks on which the run signal fired are compared with a list. A separate test reads the
 * delay and cooldown timers themselves. Since the times used are multiples of a quarter second,
 * exact float comparison is valid here.
 */
#include "game/triggers/trigger_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace burrow::test {
namespace {

// Ticks of 0.25 s (exact in binary, so no run slips a tick on rounding).
constexpr float kTick = 0.25f;

TriggerSetting MakeSetting(float delay, float cooldown, bool continuous) {
  TriggerSetting setting;
  setting._triggerDelaySeconds = delay;
  setting._triggerCooldown = cooldown;
  setting._continuous = continuous;
  return setting;
}

// A visit script: 'E' enters, 'X' exits, 't' ticks once. Returns the ticks (counted from 1) at
// which the zone ran.
std::vector<int> Runs(TriggerModel& model, std::string_view script) {
  // The counter is an observer tied to this local, which is why it is removed before returning:
  // the model belongs to the caller and would otherwise notify a dead variable.
  int runs = 0;
  auto counter = Callback<void()>::Bind(&runs, [&runs] { ++runs; });
  model.RunSignal().Observe(counter);
  std::vector<int> at;
  int tick = 0;
  for (const char step : script) {
    if (step == 'E') model.OnEnter();
    if (step == 'X') model.OnExit();
    if (step != 't') continue;
    ++tick;
    // Comparing the count around the tick records that the zone ran on it, once per tick even if
    // the signal fired twice.
    const int before = runs;
    model.Tick(kTick);
    if (runs > before) at.push_back(tick);
  }
  model.RunSignal().RemoveObservation(counter);
  return at;
}

// `delay` and `cooldown` are in seconds, `runs` in ticks, so 0.5 s stands for two ticks.
struct VisitCase {
  const char* what;
  float delay;
  float cooldown;
  bool continuous;
  const char* script;
  std::vector<int> runs;
};

class TriggerModelVisits : public ::testing::TestWithParam<VisitCase> {};

TEST_P(TriggerModelVisits, RunAtTheTicksTheTimingAllows) {
  const VisitCase& c = GetParam();
  TriggerModel model(MakeSetting(c.delay, c.cooldown, c.continuous));
  EXPECT_EQ(Runs(model, c.script), c.runs);
}

// A timer has to reach zero on one tick before the run can come on the next. With a delay of 0.5,
// ticks 1 and 2 count it down and tick 3 runs; with a cooldown of 0.5, a run on tick 1 is followed
// by countdown on 2 and 3 and a run on 4. In the last case the 0.75 s left by the first visit uses
// up ticks 2 to 4, so the second visit first runs on tick 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerModelVisits,
    ::testing::Values(
        VisitCase{"no delay runs on the first tick, once", 0.0f, 0.0f, false, "Ettt", {1}},
        VisitCase{"a delay of 0.5 s counts two ticks then runs", 0.5f, 0.0f, false, "Etttt", {3}},
        VisitCase{"nothing runs before entering", 0.0f, 0.0f, false, "ttEt", {3}},
        VisitCase{"leaving before the delay runs nothing", 1.0f, 0.0f, false, "EttXtttttt", {}},
        VisitCase{"re-entering restarts the whole delay", 1.0f, 0.0f, false, "EtttXEttttt", {8}},
        VisitCase{"each visit runs once more", 0.0f, 0.0f, false, "EttXEtt", {1, 3}},
        VisitCase{"continuous repeats after every cooldown", 0.0f, 0.5f, true, "Etttttttt", {1, 4, 7}},
        VisitCase{
            "continuous waits the delay only before the first run", 0.5f, 0.25f, true, "Ettttttt", {3, 5, 7}},
        VisitCase{"continuous stops on leaving", 0.0f, 0.25f, true, "EtttXtttt", {1, 3}},
        VisitCase{"a cooldown left from the last visit runs out first",
                  0.0f,
                  0.75f,
                  true,
                  "EtXEtttttttt",
                  {1, 5, 9}}),
    NameFromWhat{});

// The normalised value is the share of the delay still to wait, so it starts at one and falls to
// zero.
TEST(TriggerModel, TheNormalisedDelayFallsFromOneOnEnteringAndTheTimersOutliveTheVisit) {
  TriggerModel model(MakeSetting(1.0f, 0.5f, true));
  EXPECT_EQ(model.DelayTimerNormalized().Value(), 0.0f) << "nothing waits before the first visit";
  model.OnEnter();
  EXPECT_TRUE(model.IsOn());
  EXPECT_EQ(model.DelayTimer().Value(), 1.0f);
  EXPECT_EQ(model.DelayTimerNormalized().Value(), 1.0f);
  model.Tick(kTick);
  EXPECT_EQ(model.DelayTimer().Value(), 0.75f);
  EXPECT_EQ(model.DelayTimerNormalized().Value(), 0.75f);
  // The timer goes 0.5, 0.25, 0 and the fourth tick runs. That tick only starts the cooldown,
  // which still reads its full 0.5 afterwards.
  for (int i = 0; i < 4; ++i) model.Tick(kTick);  // three more of the delay, then the run
  EXPECT_EQ(model.DelayTimerNormalized().Value(), 0.0f);
  EXPECT_EQ(model.CooldownTimer().Value(), 0.5f) << "the run starts the cooldown";
  model.OnExit();
  EXPECT_FALSE(model.IsOn());
  model.Tick(kTick);
  EXPECT_EQ(model.CooldownTimer().Value(), 0.5f) << "nothing counts while off";
}

}  // namespace
}  // namespace burrow::test
