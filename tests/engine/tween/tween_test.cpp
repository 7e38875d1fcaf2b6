/*
 * Covers single tweens: timing, eases, delays, loops, callbacks, handles and targets. A test makes
 * tweens through the fixture, sets them up before their first tick, advances the engine and checks
 * the float they drive together with the journal. Handles are small references that may outlive
 * their tween, so many tests keep one and ask IsActive after the end. Time comes from Tick alone,
 * which lets each expected value be worked out from the number and length of the ticks.
 */
#include <cmath>
#include <limits>

#include "engine/curves/animation_curve.hpp"
#include "engine/log/log_capture.hpp"
#include "tween_fixture.hpp"

namespace burrow {
namespace {

using test::kStep;
using test::TweenTest;
using Strings = std::vector<std::string>;

TEST_F(TweenTest, TweensPlayAfterTheSchedulersWaitsOfTheFrame) {
  EXPECT_EQ(&Tweens::Get(engine), &tweens);
  Scheduler* scheduler = engine.GetService<Scheduler>();
  ASSERT_NE(scheduler, nullptr);  // added with the tweens, so it runs first
  // The wait ends in the first frame and makes a tween of 0.25 s. Tweens update after the
  // scheduler, so that tween plays and completes in the same frame, ahead of the 0.5 s one. If the
  // tweens went first, both would end in the second frame.
  scheduler->WaitForSeconds(0.25f, [this] {
    journal.push_back("wait");
    FloatTo(1.0f, 0.25f).OnComplete(Note("made by the wait"));
  });
  FloatTo(1.0f, 0.5f).OnComplete(Note("tween"));
  engine.Run(2, kStep);
  EXPECT_EQ(journal, (Strings{"wait", "made by the wait", "tween"}));
}

TEST_F(TweenTest, ALinearTweenMovesInStepWithGameTimeAndEndsOnTheLastFrame) {
  const Tween t = FloatTo(10.0f, 1.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
  for (float expected : {2.5f, 5.0f, 7.5f}) {
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(value, expected);
    EXPECT_TRUE(t.IsActive());
  }
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
  // The setter counts its calls in `sets`; an unchanged count after four more ticks shows that a
  // finished tween writes nothing, not even its end value again.
  const int setsAtEnd = sets;
  engine.Run(4, kStep);
  EXPECT_EQ(sets, setsAtEnd);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndEasesApplyToTheChange) {
  value = 2.0f;
  // Built with To directly, because FloatTo would set a linear ease and hide the default.
  const Tween byDefault =
      tweens.To<float>([this] { return value; }, [this](float x) { value = x; }, 6.0f, 1.0f);
  float back = 0.0f;
  FloatTo(1.0f, 1.0f, &back).SetEase(Ease::OutBack, 0.1f);
  engine.Run(2, kStep);
  // OutQuad gives 0.75 at half time, applied to the change from 2 to 6: 2 + 4 * 0.75 = 5.
  EXPECT_FLOAT_EQ(value, 2.0f + 4.0f * 0.75f);
  EXPECT_NEAR(back, Easing::Evaluate(Ease::OutBack, 0.5f, 1.0f, 0.1f), 1e-6f);
  EXPECT_TRUE(byDefault.IsActive());
}

TEST_F(TweenTest, CustomCurvesEaseThroughAnyCallableOrAnimationCurve) {
  float fromLambda = 0.0f;
  float fromCurve = 0.0f;
  float sequenced = 0.0f;
  // A designer curve that rises to 2 half way and settles back on 1.
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // A reversed curve: 8 * (1 - 0.25) = 6 after the first tick, and 0 at the end.
  FloatTo(8.0f, 1.0f, &fromLambda).SetEase([](float t) { return 1.0f - t; });
  FloatTo(8.0f, 1.0f, &fromCurve).SetEase(curve);
  tweens.CreateSequence().Append(FloatTo(8.0f, 1.0f, &sequenced)).SetEase(curve);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(fromLambda, 6.0f);
  EXPECT_FLOAT_EQ(fromCurve, 8.0f * curve.Evaluate(0.25f));
  EXPECT_FLOAT_EQ(sequenced, 8.0f * curve.Evaluate(0.25f));
  engine.Tick(kStep);
  // The curve's peak of 2 is not clamped for a plain tween, which goes past its end value to 8 * 2
  // = 16.
  EXPECT_FLOAT_EQ(fromCurve, 16.0f);
  // A sequence's timeline is clamped to its length: the curve's overshoot holds the item at its end.
  EXPECT_FLOAT_EQ(sequenced, 8.0f);
  engine.Run(2, kStep);
  EXPECT_FLOAT_EQ(fromLambda, 0.0f);  // the curve decides even where it ends
  EXPECT_FLOAT_EQ(fromCurve, 8.0f);
}

TEST_F(TweenTest, DelaysReadTheStartValueWhenTheyEndAndCarryTheRestOfTheFrame) {
  const Tween t = Journal(FloatTo(10.0f, 1.0f).SetDelay(0.5f), "t");
  engine.Tick(kStep);
  EXPECT_TRUE(journal.empty());
  // The start value is read when the delay ends, so the tween runs from 4 to 10 and not from 0.
  // After 1/12 s it has covered 6/12 of a unit, which makes 4.5.
  value = 4.0f;              // moved by something else while the tween waits
  engine.Tick(1.0f / 3.0f);  // the delay ends 0.25 s into this frame, leaving 1/12 s of play
  EXPECT_NEAR(t.Elapsed(), 1.0f / 12.0f, 1e-6f);
  EXPECT_NEAR(value, 4.0f + 6.0f / 12.0f, 1e-5f);
  EXPECT_EQ(journal.front(), "t.start");
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> values;  // after each quarter second (loops of half a second, 0 -> 4)
  };
  // A loop boundary already shows the next loop's start: Restart reads 0 at 0.5 s, yet the last
  // loop stays on its end, 4. Yoyo ends at 0 after an even number of loops and at 4 after an odd
  // one. Incremental adds 4 per loop, up to 12. The last value in each list repeats to show that
  // the tween has stopped.
  const Case cases[] = {
      {LoopType::Restart, 2, {2, 0, 2, 4, 4}},
      {LoopType::Yoyo, 2, {2, 4, 2, 0, 0}},
      {LoopType::Yoyo, 3, {2, 4, 2, 0, 2, 4, 4}},
      {LoopType::Incremental, 3, {2, 4, 6, 8, 10, 12, 12}},
  };
  for (const Case& c : cases) {
    // Packs type and loop count into one number, so a failure tells which case it came from.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    value = 0.0f;
    journal.clear();
    const Tween t = Journal(FloatTo(4.0f, 0.5f).SetLoops(c.loops, c.type), "t");
    // Duration() covers all loops, Duration(false) just one.
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f * c.loops);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    for (float expected : c.values) {
      engine.Tick(kStep);
      EXPECT_FLOAT_EQ(value, expected);
    }
    EXPECT_FALSE(t.IsActive());
    // A looping tween completes once, after its last loop, unlike an item inside a looping
    // sequence.
    EXPECT_EQ(Events(), (Strings{"t.start", "t.complete", "t.kill"}));
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCannotBeCompleted) {
  const Tween t = FloatTo(4.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  // 41 ticks are 10.25 s: twenty loops of 0.5 s and half of the next. An even number of loops is
  // behind it, so this one runs forwards and stands at 2.
  engine.Run(41, kStep);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
  // An endless tween has no end to jump to, so Complete leaves it running. Kill(true) still kills
  // it, but the value stays where it was.
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhilePausedAndScaledOnesFreeze) {
  float unscaled = 0.0f;
  const Tween scaled = Journal(FloatTo(1.0f, 1.0f), "scaled");
  FloatTo(1.0f, 1.0f, &unscaled).SetUpdate(true);
  engine.time().setTimeScale(0.0f);
  engine.Run(2, kStep);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(journal.empty());  // a frozen tween does not even start
  // At scale 2 a tick of 0.25 s counts as 0.5 s for the scaled tween, while the unscaled one goes
  // on from 0.5 to 0.75.
  engine.time().setTimeScale(2.0f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, CallbacksRunStartUpdateCompleteKillInOrder) {
  Journal(FloatTo(1.0f, 0.5f).SetLoops(2), "t");
  // Two loops of 0.5 s take four ticks, hence four updates; the fifth tick must add nothing.
  engine.Run(5, kStep);
  EXPECT_EQ(journal,
            (Strings{"t.start", "t.update", "t.update", "t.update", "t.update", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, KillStopsWhereItIsWhileKillCompleteAndCompleteJumpToTheEnd) {
  float completed = 0.0f;
  float killed = 0.0f;
  float unstarted = 0.0f;
  const Tween a = Journal(FloatTo(8.0f, 1.0f, &killed), "a");
  const Tween b = Journal(FloatTo(8.0f, 1.0f, &completed), "b");
  const Tween c = Journal(FloatTo(8.0f, 1.0f, &unstarted).SetDelay(5.0f), "c");
  engine.Tick(kStep);
  journal.clear();

  a.Kill();
  EXPECT_EQ(journal, Strings{"a.kill"});
  EXPECT_FLOAT_EQ(killed, 2.0f);
  journal.clear();
  b.Kill(true);
  // Jumping to the end sets the value through one last update before complete and kill.
  EXPECT_EQ(journal, (Strings{"b.update", "b.complete", "b.kill"}));
  EXPECT_FLOAT_EQ(completed, 8.0f);
  journal.clear();
  // Complete also skips the 5 s delay.
  c.Complete();  // never started: starts, lands on its end
  EXPECT_EQ(journal, (Strings{"c.start", "c.update", "c.complete", "c.kill"}));
  EXPECT_FLOAT_EQ(unstarted, 8.0f);
  for (const Tween& t : {a, b, c}) EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
  const Tween old = Journal(FloatTo(1.0f, 0.25f), "old");
  engine.Tick(kStep);
  EXPECT_FALSE(old.IsActive());
  journal.clear();

  // The newcomer takes the old slot; nothing done through the old handle may reach it.
  float other = 0.0f;
  const Tween fresh = Journal(FloatTo(1.0f, 1.0f, &other), "fresh");
  // Makes sure the slot really is reused; otherwise the calls below would prove nothing about
  // telling the two tweens apart.
  EXPECT_EQ(fresh.id().index, old.id().index);
  old.Kill(true);
  old.Complete();
  // The setters still return a handle that can be chained, but they have no effect: neither the
  // newcomer's settings nor its callbacks change.
  old.SetLoops(3).SetDelay(2.0f).SetEase(Ease::InBack).Pause().OnComplete(Note("hijacked"));
  EXPECT_FLOAT_EQ(old.Duration(), 0.0f);
  EXPECT_FLOAT_EQ(old.Elapsed(), 0.0f);
  EXPECT_FALSE(old.IsPlaying());
  engine.Run(4, kStep);
  EXPECT_FLOAT_EQ(other, 1.0f);
  EXPECT_EQ(Events(), (Strings{"fresh.start", "fresh.complete", "fresh.kill"}));

  // A default handle refers to no tween and accepts the same calls.
  const Tween none;
  none.Kill();
  EXPECT_FALSE(none.IsActive());
}

TEST(TweenHandleTest, HandlesOutliveTheirEngine) {
  Tween t;
  {
    // The inner scope ends the engine while t lives on. The float is declared after the engine and
    // so is gone before it, which means that tearing the engine down must not call the getter or
    // the setter.
    Engine engine;
    float v = 0.0f;
    t = Tweens::Get(engine).To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  t.SetEase(Ease::Linear);
}

// A component with a plain float, so that a tween can have a component as its target rather than a
// GameObject.
class Holder : public Behaviour {
 public:
  float value = 0.0f;
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
  GameObject& object = engine.scene().CreateGameObject("holder");
  Holder* holder = &object.AddComponent<Holder>();
  int setsAfterDeath = 0;
  bool dead = false;
  const Tween t = tweens
                      .To<float>([holder] { return holder->value; },
                                 [holder, &dead, &setsAfterDeath](float x) {
                                   // Counted before the write, so the call is recorded even if the
                                   // write then stops the program.
                                   if (dead) ++setsAfterDeath;
                                   holder->value = x;  // a use after free under the sanitizers if reached
                                 },
                                 1.0f, 1.0f)
                      .SetTarget(Ref<Holder>(holder));
  Journal(t, "t");
  // Still waiting in its delay when the object goes, which covers a tween that has not started.
  const Tween delayed = Journal(FloatTo(1.0f, 1.0f).SetDelay(1.0f).SetTarget(object), "delayed");
  engine.Tick(kStep);
  EXPECT_TRUE(t.IsActive());

  engine.scene().Destroy(object);
  engine.Tick(kStep);  // still alive during this frame; destroyed at its end
  // Set only after the frame in which the object is destroyed, since writes during that frame are
  // still allowed.
  dead = true;
  EXPECT_FALSE(t.IsActive());
  journal.clear();
  engine.Run(4, kStep);
  EXPECT_EQ(setsAfterDeath, 0);
  EXPECT_TRUE(journal.empty());  // dies silently: its callbacks may belong to the dead object
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, KillingATargetsTweensLeavesTheOthersRunning) {
  GameObject& a = engine.scene().CreateGameObject("a");
  GameObject& b = engine.scene().CreateGameObject("b");
  float other = 0.0f;
  float completed = 0.0f;
  const Tween onA1 = FloatTo(1.0f, 1.0f).SetTarget(a);
  const Tween onA2 = FloatTo(4.0f, 1.0f, &completed).SetTarget(a);
  const Tween onB = FloatTo(1.0f, 1.0f, &other).SetTarget(b);
  engine.Tick(kStep);
  // Returns how many tweens it killed; true also sends them to their end values, so `completed`
  // jumps to 4. A second call finds none, and KillAll then counts the one left on b.
  EXPECT_EQ(tweens.Kill(a, true), 2);
  EXPECT_FLOAT_EQ(completed, 4.0f);
  EXPECT_FALSE(onA1.IsActive());
  EXPECT_FALSE(onA2.IsActive());
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(tweens.Kill(a), 0);
  EXPECT_EQ(tweens.KillAll(), 1);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
  const Tween t = FloatTo(1.0f, 1.0f).Pause();
  // No time builds up while paused: after Play the first tick gives 0.25, not 0.75.
  engine.Run(2, kStep);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, CallbacksMayKillTweensAndMakeNewOnesWhichStartNextFrame) {
  float chained = 0.0f;
  Tween second;
  // Made before `first`, so it takes its step of 0.25 / 5 = 0.05 before the callback kills it in
  // the same frame.
  Tween victim = Journal(FloatTo(1.0f, 5.0f, &chained), "victim");
  const Tween first = FloatTo(1.0f, 0.25f).OnUpdate([&] {
    victim.Kill();
    second = FloatTo(3.0f, 0.5f, &chained);
  });
  // A callback may also kill its own tween and replace itself.
  Tween self;
  // The lambda captures `self` by reference because the handle is assigned only after the tween is
  // made. It replaces the very callback that is running, then kills its own tween; "replaced" must
  // not turn up in the journal.
  self = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    self.OnUpdate(Note("replaced"));
    self.Kill();
  });
  engine.Tick(kStep);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(Events(), (Strings{"victim.start", "victim.kill"}));
  EXPECT_TRUE(second.IsActive());
  EXPECT_FLOAT_EQ(chained, 0.05f);  // the victim's one step; the new tween waits for the next frame
  engine.Tick(kStep);
  // The new tween read its start value, 0.05, from where the victim stopped, and is half way to 3
  // after one tick of its 0.5 s.
  EXPECT_FLOAT_EQ(chained, 0.05f + (3.0f - 0.05f) * 0.5f);
}

TEST_F(TweenTest, SettingsOfAStartedTweenAreRefusedWithAWarning) {
  LogCapture capture;
  const Tween t = FloatTo(1.0f, 1.0f);
  engine.Tick(kStep);
  // Both settings are refused, each with its own warning, and the duration keeps its single loop.
  t.SetDelay(3.0f).SetLoops(4);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

TEST_F(TweenTest, MissingGettersAndBadDurationsDoNotBreakTheFrame) {
  LogCapture capture;
  // Without a getter no tween is made: the handle tests false and an error is logged.
  EXPECT_FALSE(tweens.To<float>(
      nullptr, [](float) {}, 1.0f, 1.0f));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "getter"));
  // NaN fails every ordered comparison, so a plain test for a duration below zero would let it
  // through. Like the negative duration, it must end in the first tick, on the end value 3.
  const Tween nan = FloatTo(3.0f, std::nanf(""));
  const Tween negative = FloatTo(3.0f, -1.0f, &value);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_FALSE(nan.IsActive());
  EXPECT_FALSE(negative.IsActive());
}

}  // namespace
}  // namespace burrow
