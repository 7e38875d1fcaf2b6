/*
 * Checks the order in which an engine frame calls behaviours and services, how scaled time turns
 * into fixed steps, and which engine counts as current. Probes and services write their tags
 * through Note into one journal, which the tests compare or count. The fixture points gJournal at
 * that journal before a test body runs and clears it afterwards; engines are locals of the test
 * bodies, so they are gone before the pointer is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace burrow {
namespace {

// Null between tests, and Note does not check it, so probes may run only while an EngineFrameTest
// is active.
std::vector<std::string>* gJournal = nullptr;
void Note(const std::string& s) {
  gJournal->push_back(s);
}

class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag, int order = 0) : _tag(std::move(tag)), _order(order) {}
  int ExecutionOrder() const override { return _order; }
  void Start() override { Note(_tag + ".Start"); }
  void FixedUpdate() override { Note(_tag + ".Fixed"); }
  void Update() override { Note(_tag + ".Update"); }
  void LateUpdate() override { Note(_tag + ".Late"); }

 private:
  std::string _tag;
  int _order;
};

class ProbeService : public EngineService {
 public:
  void OnFrameStart(Engine&) override { Note("svc.FrameStart"); }
  void OnFixedStep(Engine&) override { Note("svc.FixedStep"); }
  void OnAfterUpdate(Engine&) override { Note("svc.AfterUpdate"); }
  void OnAfterLateUpdate(Engine&) override { Note("svc.AfterLate"); }
  void OnEndOfFrame(Engine&) override { Note("svc.EndOfFrame"); }
};

class EngineFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { gJournal = &journal; }
  void TearDown() override { gJournal = nullptr; }
  std::vector<std::string> journal;
};

TEST_F(EngineFrameTest, FrameRunsInOrderWithTheLevelControllerFirst) {
  Engine engine;
  engine.AddService<ProbeService>();
  engine.scene().CreateGameObject("b").AddComponent<Probe>("b");
  // Created after b, so it can lead each phase only through its execution order of -1000.
  engine.scene().CreateGameObject("level").AddComponent<Probe>("level", -1000);

  engine.Tick(0.02f);  // exactly one physics step, after everything has started
  // Both Starts come before the first fixed step of the same frame, and a service hook follows the
  // behaviours of its phase.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"svc.FrameStart", "level.Start", "b.Start", "level.Fixed", "b.Fixed",
                                      "svc.FixedStep", "level.Update", "b.Update", "svc.AfterUpdate",
                                      "level.Late", "b.Late", "svc.AfterLate", "svc.EndOfFrame"}));
}

TEST_F(EngineFrameTest, TimeScaleZeroFreezesScaledTimeAndPhysicsSteps) {
  Engine engine;
  engine.scene().CreateGameObject("p").AddComponent<Probe>("p");
  engine.Run(3, 0.05f);  // 0.15 s: 7 physics steps
  EXPECT_EQ(engine.time().frameCount(), 3);
  EXPECT_NEAR(engine.time().time(), 0.15, 1e-6);

  engine.time().setTimeScale(0.0f);
  journal.clear();
  engine.Run(10, 0.05f);
  EXPECT_NEAR(engine.time().time(), 0.15, 1e-6);
  // 0.15 s plus 10 frames of 0.05 s: unscaled time runs on while scaled time stands still, and
  // Update still runs each frame with a delta of 0.
  EXPECT_NEAR(engine.time().unscaledTime(), 0.65, 1e-5);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Fixed"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Update"), 10);

  engine.time().setTimeScale(1.0f);
  engine.Tick(5.0f);  // a long hitch is capped at a third of a second
  EXPECT_NEAR(engine.time().unscaledDeltaTime(), 1.0f / 3.0f, 1e-6);
  EXPECT_EQ(engine.time().frameCount(), 14);
}

TEST_F(EngineFrameTest, FixedStepsFollowScaledTime) {
  Engine engine;
  engine.scene().CreateGameObject("p").AddComponent<Probe>("p");
  // Gets Start out of the way and leaves 1/60 s over, too short for a step. The counts then stay
  // clear of a rounding edge: 61/60 s holds 50.8 steps, so 50 have run, and two more scaled
  // seconds bring the total to 150.8, so 100 more.
  engine.Tick(1.0f / 60.0f);
  journal.clear();
  engine.Run(60, 1.0f / 60.0f);  // one second: 50 steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Fixed"), 50);
  journal.clear();
  engine.time().setTimeScale(2.0f);
  engine.Run(60, 1.0f / 60.0f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Fixed"), 100);
}

TEST_F(EngineFrameTest, CurrentFollowsTheInnermostEngine) {
  EXPECT_EQ(Engine::Current(), nullptr);
  {
    Engine outer;
    EXPECT_EQ(Engine::Current(), &outer);
    {
      Engine inner;
      EXPECT_EQ(Engine::Current(), &inner);
    }
    // The inner engine's destruction hands the role back to the engine that held it before, not to
    // none.
    EXPECT_EQ(Engine::Current(), &outer);
  }
  EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace burrow

namespace burrow {
namespace {

class OrderedService : public EngineService {
 public:
  OrderedService(std::string tag, int order) : _tag(std::move(tag)), _order(order) {}
  int Order() const override { return _order; }
  void OnAfterUpdate(Engine&) override { Note(_tag); }

 private:
  std::string _tag;
  int _order;
};

TEST_F(EngineFrameTest, ServicesRunByOrderThenByArrival) {
  Engine engine;
  engine.AddService<OrderedService>("late", 10);
  engine.AddService<OrderedService>("early", -10);
  engine.AddService<OrderedService>("late2", 10);
  engine.Tick(0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "late", "late2"}));
  // Three services of one type live side by side; the lookup by type is only required to find one
  // of them.
  EXPECT_NE(engine.GetService<OrderedService>(), nullptr);
}

}  // namespace
}  // namespace burrow

namespace burrow {
namespace {

// Adds a lower-ordered service from inside its own hook, the way a lazily found service would.
class AddsAnother : public EngineService {
 public:
  void OnAfterUpdate(Engine& engine) override {
    Note("adder");
    // The hook runs every frame, so without this check each tick would add one more service.
    if (engine.GetService<OrderedService>() == nullptr) engine.AddService<OrderedService>("joined", -5);
  }
};

TEST_F(EngineFrameTest, ServiceAddedInsideAHookJoinsAfterThePassWithoutRepeatingOthers) {
  Engine engine;
  engine.AddService<AddsAnother>();
  engine.Tick(0.01f);
  // Order -5 puts the newcomer ahead of the adder. Inserted into the list during the pass, it
  // would push the adder one place back and make it run twice; instead it can be looked up at once
  // but has its first turn next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"adder"}));
  EXPECT_NE(engine.GetService<OrderedService>(), nullptr);
  journal.clear();
  engine.Tick(0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"joined", "adder"}));
}

}  // namespace
}  // namespace burrow
