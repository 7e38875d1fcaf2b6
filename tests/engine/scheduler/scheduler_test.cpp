/*
 * Checks when the Scheduler runs delayed callbacks within a frame and how its handles behave. The
 * tests schedule calls that write to a journal, advance the engine by fixed ticks and compare what
 * ran. Timed and next-frame calls end between Update and LateUpdate, and end-of-frame calls come
 * after LateUpdate. Game waits follow the time scale, while realtime waits ignore it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/scheduler/scheduler.hpp"

namespace burrow {
namespace {

// Ticks use quarter seconds, which add up exactly in float, so due frames are unambiguous.
constexpr float kStep = 0.25f;

class SchedulerTest : public ::testing::Test {
 protected:
  Engine engine;
  // Needs the engine, so it must stay declared after it.
  Scheduler& scheduler = Scheduler::Get(engine);
  std::vector<std::string> journal;

  // The callback owns its copy of the tag but reaches the journal through the fixture, which
  // outlives the calls made in a test.
  Scheduler::Callback Note(std::string tag) {
    return [this, tag = std::move(tag)] { journal.push_back(tag); };
  }
};

// Records the frame passes and, on its first Update, asks for calls of each kind.
class Asker : public Behaviour {
 public:
  Asker(Scheduler& scheduler, std::vector<std::string>& journal) : _scheduler(scheduler), _journal(journal) {}
  void Update() override {
    _journal.push_back("Update");
    // Asking only once keeps the second frame's journal down to the calls that were asked for in
    // the first.
    if (_asked) return;
    _asked = true;
    _scheduler.WaitForSeconds(0.0f, [this] { _journal.push_back("wait0"); });
    _scheduler.NextFrame([this] { _journal.push_back("next"); });
    _scheduler.EndOfFrame([this] { _journal.push_back("end"); });
  }
  void LateUpdate() override { _journal.push_back("Late"); }

 private:
  Scheduler& _scheduler;
  std::vector<std::string>& _journal;
  bool _asked = false;
};

TEST_F(SchedulerTest, GetFindsTheSameService) {
  EXPECT_EQ(&Scheduler::Get(engine), &scheduler);
  EXPECT_EQ(engine.GetService<Scheduler>(), &scheduler);
}

TEST_F(SchedulerTest, GameWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsRun) {
  scheduler.WaitForSeconds(0.5f, Note("game"));
  scheduler.WaitForSecondsRealtime(0.5f, Note("real"));
  engine.Tick(kStep);
  EXPECT_TRUE(journal.empty());

  engine.time().setTimeScale(0.0f);
  // Real time reaches 0.5 here while game time stays at 0.25, so only the realtime wait ends.
  engine.Tick(kStep);
  EXPECT_EQ(journal, std::vector<std::string>{"real"});
  engine.Run(8, kStep);  // two seconds of pause
  EXPECT_EQ(journal, std::vector<std::string>{"real"});

  engine.time().setTimeScale(1.0f);
  engine.Tick(kStep);  // game time reaches 0.5
  EXPECT_EQ(journal, (std::vector<std::string>{"real", "game"}));
  EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(SchedulerTest, WaitsEndAfterUpdateOfALaterFrameAndEndOfFrameCallsBeforeTheFrameEnds) {
  engine.scene().CreateGameObject("asker").AddComponent<Asker>(scheduler, journal);
  engine.Tick(kStep);
  // Nothing asked for in a frame's Update ends in that frame except the end-of-frame call.
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Late", "end"}));
  journal.clear();
  engine.Tick(kStep);
  // The zero-second wait and the next-frame call both end after Update and before LateUpdate, in
  // the order they were asked for.
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "wait0", "next", "Late"}));
}

TEST_F(SchedulerTest, NonPositiveAndNaNWaitsEndOnTheNextFrameAndInfiniteOnesNever) {
  scheduler.WaitForSeconds(-3.0f, Note("negative"));
  // NaN compares false with every number, so a plain check for the due time having passed would
  // never succeed; it has to end like a zero wait instead.
  scheduler.WaitForSeconds(std::nanf(""), Note("nan"));
  const ScheduleHandle never = scheduler.WaitForSeconds(INFINITY, Note("never"));
  engine.Tick(kStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"negative", "nan"}));
  engine.Run(20, kStep);
  EXPECT_TRUE(scheduler.IsPending(never));
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SchedulerTest, EndOfFrameCallsAskedForDuringTheEndOfFrameWaitForTheNextFrame) {
  scheduler.EndOfFrame([this] {
    journal.push_back("first@" + std::to_string(engine.time().frameCount()));
    scheduler.EndOfFrame(
        [this] { journal.push_back("second@" + std::to_string(engine.time().frameCount())); });
  });
  engine.Run(3, kStep);
  // The inner call is asked for during frame 1's end-of-frame pass and runs in frame 2. Were it
  // run in the same pass, a callback that keeps asking again would never let the frame end.
  EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "second@2"}));
}

TEST_F(SchedulerTest, DueCallsRunInTheOrderAskedAndMayCancelOrScheduleOthers) {
  ScheduleHandle later;
  scheduler.WaitForSeconds(0.5f, Note("a"));
  // Captures by reference because the handle is assigned only after this callback is made; it is
  // filled in by the time the tick runs.
  scheduler.WaitForSeconds(0.25f, [&] {
    journal.push_back("b");
    EXPECT_TRUE(scheduler.Cancel(later));
    scheduler.NextFrame(Note("from b"));
  });
  later = scheduler.WaitForSeconds(0.5f, Note("cancelled"));
  scheduler.WaitForSeconds(0.5f, Note("c"));
  // Of the 0.583 seconds asked for, about 0.333 count, which passes the 0.25 wait but not the 0.5
  // ones. The next tick brings the total to about 0.583 and ends those.
  engine.Tick(1.0f / 3.0f + 0.25f);  // capped to a third of a second: not all due yet
  EXPECT_EQ(journal, std::vector<std::string>{"b"});
  engine.Tick(kStep);
  // The call scheduled from inside "b" was asked for last, so it runs after the older waits that
  // end in the same frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c", "from b"}));
}

TEST_F(SchedulerTest, CancelledCallsNeverRunAndStaleHandlesAreHarmless) {
  const ScheduleHandle cancelled = scheduler.WaitForSeconds(0.25f, Note("cancelled"));
  const ScheduleHandle ran = scheduler.NextFrame(Note("ran"));
  EXPECT_TRUE(scheduler.IsPending(cancelled));
  EXPECT_TRUE(scheduler.Cancel(cancelled));
  // Cancel returns true only when it removes a pending call, so a repeat gives false.
  EXPECT_FALSE(scheduler.Cancel(cancelled));
  engine.Tick(kStep);
  EXPECT_EQ(journal, std::vector<std::string>{"ran"});
  EXPECT_FALSE(scheduler.IsPending(ran));
  EXPECT_FALSE(scheduler.Cancel(ran));

  // The slot of a finished call is reused; its old handle must not reach the newcomer.
  const ScheduleHandle fresh = scheduler.NextFrame(Note("fresh"));
  EXPECT_FALSE(scheduler.Cancel(ran));
  EXPECT_FALSE(scheduler.Cancel(cancelled));
  EXPECT_TRUE(scheduler.IsPending(fresh));
  // Neither this empty handle nor the made-up one below came from the scheduler, and both must be
  // turned down.
  EXPECT_FALSE(scheduler.Cancel(ScheduleHandle{}));
  EXPECT_FALSE(scheduler.Cancel(ScheduleHandle{999, 7}));
  engine.Tick(kStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"ran", "fresh"}));
  // An empty callback is not scheduled, and the caller gets a none handle back.
  EXPECT_TRUE(scheduler.NextFrame(nullptr).IsNone());
}

TEST_F(SchedulerTest, QuitDropsPendingCallsWithoutCallingThem) {
  scheduler.WaitForSeconds(0.25f, Note("wait"));
  scheduler.EndOfFrame(Note("end"));
  engine.Quit();
  EXPECT_EQ(scheduler.pendingCount(), 0);
  // A tick after quitting would have ended both calls, so the empty journal shows they were
  // dropped and not merely delayed.
  engine.Tick(kStep);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace burrow
