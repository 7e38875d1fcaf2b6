/*
 * Builds timelines out of tweens, intervals, callbacks and other sequences, then ticks a headless
 * engine and compares the animated floats and the callback journal with values worked out by hand.
 * Items are placed with Append, Join and Insert while the sequence is unstarted; once it plays,
 * its clock drives them. Where a test clears the journal between checks, the next expected list
 * holds just the events since then, so moving a tick or a clear changes what must be listed.
 */
#include "engine/log/log_capture.hpp"
#include "tween_fixture.hpp"

namespace burrow {
namespace {

using test::kStep;
using test::TweenTest;
using Strings = std::vector<std::string>;

class SequenceTest : public TweenTest {
 protected:
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsAsGameProgrammersExpect) {
  // a: 0..1   b (joined to a): 0..0.5   interval: 1..1.5   joined to the interval: c 1..1.25
  // d (appended with a delay of 0.25): 1.75..2.75   e (inserted at 0.25): 0.25..0.75
  float e = 0.0f;
  // Join starts an item where the last appended one starts, and an interval counts as appended: c
  // therefore begins at 1, not at 0 beside a and b. Insert takes an absolute time and leaves the
  // end of the timeline alone here.
  const Sequence s = tweens.CreateSequence()
                         .Append(FloatTo(1.0f, 1.0f, &a))
                         .Join(FloatTo(1.0f, 0.5f, &b))
                         .AppendInterval(0.5f)
                         .Join(FloatTo(1.0f, 0.25f, &c))
                         .Append(FloatTo(1.0f, 1.0f, &d).SetDelay(0.25f))
                         .Insert(0.25f, FloatTo(1.0f, 0.5f, &e));
  // The delay of d counts towards the length: 1 + 0.5 + 0.25 + 1 = 2.75.
  EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
  struct Row {
    float a, b, c, d, e;
  };
  // Row i is the state at (i + 1) * 0.25 s. At 1 s (row 3) c has only just begun and is still 0; d
  // waits out its delay until 1.75 s (row 6) and first shows 0.25 at 2 s (row 7).
  const Row rows[] = {
      {0.25f, 0.5f, 0, 0, 0}, {0.5f, 1, 0, 0, 0.5f}, {0.75f, 1, 0, 0, 1}, {1, 1, 0, 0, 1},
      {1, 1, 1, 0, 1},        {1, 1, 1, 0, 1},       {1, 1, 1, 0, 1},     {1, 1, 1, 0.25f, 1},
      {1, 1, 1, 0.5f, 1},     {1, 1, 1, 0.75f, 1},   {1, 1, 1, 1, 1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(a, rows[i].a);
    EXPECT_FLOAT_EQ(b, rows[i].b);
    EXPECT_FLOAT_EQ(c, rows[i].c);
    EXPECT_FLOAT_EQ(d, rows[i].d);
    EXPECT_FLOAT_EQ(e, rows[i].e);
  }
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksAndItemEventsRunInTimelineOrder) {
  const Sequence s = Journal(tweens.CreateSequence(), "seq");
  s.Append(Journal(FloatTo(1.0f, 0.5f, &a), "a"))
      .InsertCallback(0.0f, Note("at0"))
      .AppendCallback(Note("after a"))
      .Append(Journal(FloatTo(1.0f, 0.5f, &b), "b"))
      .InsertCallback(0.75f, Note("at0.75"))
      .AppendCallback(Note("end"));
  engine.Tick(kStep);
  // Both a and at0 sit at time 0; a was added first, so its start comes first.
  EXPECT_EQ(Events(), (Strings{"seq.start", "a.start", "at0"}));
  journal.clear();
  engine.Tick(kStep);  // a ends exactly where b begins: both happen in this frame
  EXPECT_EQ(Events(), (Strings{"a.complete", "after a", "b.start"}));
  journal.clear();
  // The first two ticks reach 0.75 s and 1 s, the end; the third shows that nothing follows. The
  // items are killed along with their sequence, after its own kill callback.
  engine.Run(3, kStep);
  EXPECT_EQ(Events(),
            (Strings{"at0.75", "b.complete", "end", "seq.complete", "seq.kill", "a.kill", "b.kill"}));
}

TEST_F(SequenceTest, ItemsReadTheirStartValuesWhenTheirTurnComes) {
  // The same value in three legs, as a squash-and-stretch bounce does.
  tweens.CreateSequence()
      .Append(FloatTo(1.0f, 0.5f))
      .Append(FloatTo(3.0f, 0.5f))
      .AppendInterval(0.25f)
      .Append(FloatTo(0.0f, 0.25f));
  engine.Run(2, kStep);
  EXPECT_FLOAT_EQ(value, 1.0f);
  // Half way through the second leg, 1 + (3 - 1) * 0.5 = 2. Had that leg read its start value when
  // it was made, it would run from 0 and give 1.5.
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 2.0f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 3.0f);
  engine.Tick(kStep);  // the interval; the last leg starts at its end, from 3
  EXPECT_FLOAT_EQ(value, 3.0f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(SequenceTest, ASequenceEasesItsWholeTimeline) {
  // FloatTo makes a linear item, so the curve seen here is the sequence's alone: 0.5 squared is
  // 0.25 and 0.75 squared is 0.5625.
  const Sequence s = tweens.CreateSequence().Append(FloatTo(1.0f, 1.0f)).SetEase(Ease::InQuad);
  engine.Run(2, kStep);
  EXPECT_FLOAT_EQ(value, 0.25f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 0.5625f);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayItemsAndCallbacksFromTheirStartValues) {
  const Sequence s = tweens.CreateSequence()
                         .Append(Journal(FloatTo(2.0f, 0.5f), "t"))
                         .InsertCallback(0.0f, Note("at0"))
                         .SetLoops(2);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 1.0f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 0.0f);  // second loop, at its start again
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 1.0f);
  engine.Tick(kStep);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FALSE(s.IsActive());
  // An item starts once but completes in each loop, and a callback at 0 runs again with each
  // restart. The item's kill waits for the end of the whole sequence.
  EXPECT_EQ(Events(), (Strings{"t.start", "at0", "t.complete", "at0", "t.complete", "t.kill"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  tweens.CreateSequence()
      .Append(FloatTo(1.0f, 0.5f, &a))
      .Append(FloatTo(1.0f, 0.5f, &b))
      .SetLoops(2, LoopType::Yoyo);
  // The way back unwinds the items in reverse: b returns to 0 between 1 s and 1.5 s while a holds
  // at 1, then a follows.
  const std::vector<std::pair<float, float>> expected = {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1},
                                                         {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}};
  for (const auto& [ea, eb] : expected) {
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(a, ea);
    EXPECT_FLOAT_EQ(b, eb);
  }
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimelineKillAloneStopsIt) {
  const Sequence finished = Journal(tweens.CreateSequence(), "s");
  finished.Append(Journal(FloatTo(1.0f, 1.0f, &a), "a"))
      .AppendCallback(Note("cb"))
      .Append(FloatTo(4.0f, 1.0f, &b));
  const Sequence stopped =
      tweens.CreateSequence().Append(FloatTo(1.0f, 1.0f, &c)).Append(FloatTo(1.0f, 1.0f, &d));
  engine.Tick(kStep);
  journal.clear();
  // Completing plays what is left in timeline order: a ends, cb runs at 1 s, and b, which had not
  // begun, still lands on 4. Its events are missing from the list because b was never journaled.
  finished.Kill(true);
  EXPECT_EQ(Events(), (Strings{"a.complete", "cb", "s.complete", "s.kill", "a.kill"}));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 4.0f);
  stopped.Kill();
  engine.Run(8, kStep);
  EXPECT_FLOAT_EQ(c, 0.25f);
  EXPECT_FLOAT_EQ(d, 0.0f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, ALongFrameRunsEveryItemAndCallbackInOrder) {
  tweens.CreateSequence()
      .AppendCallback(Note("first"))
      .Append(Journal(FloatTo(1.0f, 0.1f, &a), "a"))
      .AppendCallback(Note("middle"))
      .Append(Journal(FloatTo(1.0f, 0.1f, &b), "b"))
      .AppendCallback(Note("last"));
  // One frame of a third of a second spans the whole 0.2 s timeline, so both items start and
  // complete within it.
  engine.Tick(1.0f / 3.0f);
  EXPECT_EQ(Events(), (Strings{"first", "a.start", "a.complete", "middle", "b.start", "b.complete", "last",
                               "a.kill", "b.kill"}));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndUnscaledSequencesPlayOnTheirParentsClock) {
  // The outer timeline is a at 0..0.5, then b at 0.5..1 and c at 1..1.5. Only the outer sequence
  // is set to unscaled time; the inner one must follow it, or b and c would stay frozen at time
  // scale 0.
  const Sequence inner =
      tweens.CreateSequence().Append(FloatTo(1.0f, 0.5f, &b)).Append(FloatTo(1.0f, 0.5f, &c));
  const Sequence outer =
      tweens.CreateSequence().Append(FloatTo(1.0f, 0.5f, &a)).Append(inner).SetUpdate(true);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  engine.time().setTimeScale(0.0f);
  engine.Run(3, kStep);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  engine.Run(3, kStep);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ItemsBelongToTheirSequenceAndStartedSequencesTakeNoMore) {
  LogCapture capture;
  const Tween item = FloatTo(1.0f, 1.0f);
  const Sequence s = tweens.CreateSequence().Append(item);
  const Sequence other = tweens.CreateSequence().Append(item);  // already taken
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  s.Append(s);  // not into itself
  item.Kill();  // only through its sequence
  item.SetDelay(1.0f);
  EXPECT_TRUE(item.IsActive());
  // One warning for each refused call: the second Append, the sequence into itself, the Kill and
  // the SetDelay.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);

  engine.Tick(kStep);
  capture.Clear();
  // The sequence has started, so all three additions are refused and its length stays at 1.
  s.Append(FloatTo(1.0f, 1.0f, &a)).AppendInterval(1.0f).AppendCallback(Note("late"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  engine.Run(3, kStep);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(item.IsActive());
}

TEST_F(SequenceTest, ASequenceWithADestroyedTargetInsideDiesSilently) {
  GameObject& object = engine.scene().CreateGameObject("shell");
  const Sequence s = Journal(tweens.CreateSequence(), "s");
  s.Append(FloatTo(1.0f, 1.0f, &a))
      .Append(FloatTo(1.0f, 1.0f, &b).SetTarget(object))
      .AppendCallback(Note("cb"));
  // Brings the timeline to 1 s, where a is done and b, the item with the target, is about to move.
  engine.Run(4, kStep);
  engine.scene().Destroy(object);
  engine.Tick(kStep);  // the object lives to the end of this frame
  EXPECT_FLOAT_EQ(b, 0.25f);
  journal.clear();
  // One destroyed target ends the whole sequence: b stops, and neither cb nor the complete and
  // kill callbacks of s run.
  engine.Run(8, kStep);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace burrow
