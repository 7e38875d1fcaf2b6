/*
 * Builds small animator controllers in code, runs them through Animator and checks which events
 * fire, which state is current and how far into it the animator stands. Most tests call Advance by
 * hand with chosen deltas, so times can be worked out on paper; the last one lets the engine's own
 * frames do it. Events come back through a recorder component on the animator's object or through
 * listeners added by name. Normalised time counts clip lengths since the state was entered and is
 * not wrapped at a loop, so 2.25 is a quarter into the third loop. Faults in a controller or a
 * call are checked through captured log messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

// One event as it arrived. The defaulted comparison is exact on the float, so comparing whole
// lists works only because the animator stands at the event's own time during the call, not at the
// end of the delta.
struct Fired {
  std::string name;
  std::string state;
  float normalizedTime;
  friend bool operator==(const Fired&, const Fired&) = default;
};

// Takes every event on the animator's object and notes where the animator stood when it came.
class EventRecorder : public Behaviour, public AnimationEventReceiver {
 public:
  bool OnAnimationEvent(const AnimationEvent& event) override {
    // Read before onEvent runs: that callback may call Play, and the note would then show the new
    // state instead of the one the event belongs to.
    const AnimatorStateInfo info = GetComponent<Animator>()->GetCurrentAnimatorStateInfo();
    fired.push_back({event.functionName, std::string(info.name), info.normalizedTime});
    if (onEvent) onEvent(event);
    // The result tells the animator whether the event was taken. A refused event is still recorded
    // above, and if no listener takes it either, the animator warns that it has no receiver.
    return handles.empty() || std::find(handles.begin(), handles.end(), event.functionName) != handles.end();
  }
  std::vector<Fired> fired;
  std::vector<std::string> handles;  // empty: handles everything
  std::function<void(const AnimationEvent&)> onEvent;
};

// The engine's scene holds the objects; animator and recorder are plain pointers into it and stay
// null until MakeAnimator is called.
class AnimatorTest : public ::testing::Test {
 protected:
  // Recorder and animator must share one object, since the recorder looks up its Animator there. A
  // second call would point both members at the new object and lose sight of the first.
  Animator& MakeAnimator(AnimatorController controller) {
    GameObject& object = engine.scene().CreateGameObject("Hero");
    recorder = &object.AddComponent<EventRecorder>();
    animator = &object.AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return *animator;
  }
  // Times come in firing order, and the list is empty if the event never came.
  std::vector<float> TimesOf(std::string_view name) const {
    std::vector<float> times;
    for (const Fired& f : recorder->fired) {
      if (f.name == name) times.push_back(f.normalizedTime);
    }
    return times;
  }
  std::string StateName() const { return std::string(animator->GetCurrentAnimatorStateInfo().name); }

  Engine engine;
  Animator* animator = nullptr;
  EventRecorder* recorder = nullptr;
};

// --- events ---------------------------------------------------------------------------------------

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopAtTheirTimeWithSmallAndLargeDeltas) {
  AnimatorController controller("Runner");
  // Event times are fractions of the clip: at 0.5 s long, Step comes at 0.125 s and Late at 0.375
  // s. Late is added first, so the order checks below cannot pass on insertion order alone.
  controller.AddState("Run", 0.5f).Loop().Event(0.75f, "Late").Event(0.25f, "Step");

  // Small frames: 2 s at 60 fps is four loops.
  MakeAnimator(controller);
  // The run ends near 4.0, well between the events at 3.75 and 4.25, so rounding in the summed
  // deltas cannot add or lose one.
  for (int i = 0; i < 120; ++i) animator->Advance(1.0f / 60.0f);
  const std::vector<float> steps = TimesOf("Step");
  ASSERT_EQ(steps.size(), 4u);
  for (size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], 0.25f + static_cast<float>(k), 1e-5f);
  EXPECT_EQ(TimesOf("Late").size(), 4u);
  // Within one loop the earlier event comes first, whatever order the clip listed them in.
  EXPECT_EQ(recorder->fired[0].name, "Step");
  EXPECT_EQ(recorder->fired[1].name, "Late");

  // One delta of 1.3 s covers 2.6 loops: every crossing once, in time order, each at its own moment.
  recorder->fired.clear();
  // The explicit time 0 restarts a state that is already playing; without it Run would go on from
  // about 4.0.
  animator->Play("Run", 0.0f);
  animator->Advance(1.3f);
  // Late of the third loop lies at 2.75, past the 2.6 reached, so the list ends with a Step.
  EXPECT_EQ(recorder->fired, (std::vector<Fired>{{"Step", "Run", 0.25f},
                                                 {"Late", "Run", 0.75f},
                                                 {"Step", "Run", 1.25f},
                                                 {"Late", "Run", 1.75f},
                                                 {"Step", "Run", 2.25f}}));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.6f, 1e-5f);
  // Crossing the loop boundary in one step: 2.6 -> 3.4 gives the 2.75 and 3.25 events, nothing more.
  recorder->fired.clear();
  animator->Advance(0.4f);
  EXPECT_EQ(recorder->fired.size(), 2u);
  EXPECT_NEAR(TimesOf("Late").at(0), 2.75f, 1e-5f);
  EXPECT_NEAR(TimesOf("Step").at(0), 3.25f, 1e-5f);
}

TEST_F(AnimatorTest, EventsAtTheEdgesAndOnNonLoopingStates) {
  AnimatorController controller;
  // End of one loop and Start of the next fall on the same moment, and both must still fire.
  controller.AddState("Loop", 1.0f).Loop().Event(0.0f, "Start").Event(1.0f, "End");
  controller.AddState("Once", 1.0f).Event(0.5f, "Half").Event(1.0f, "End");
  MakeAnimator(controller);

  // An event at 0 fires on entry and at every loop start; one at 1 at every loop end.
  animator->Advance(0.0f);
  // A delta of 0 is enough to enter the default state and fire its event at 0.
  EXPECT_EQ(TimesOf("Start"), std::vector<float>{0.0f});
  animator->Advance(2.5f);
  // The entry event is not repeated by the second update: going from 0 to 2.5 adds only the starts
  // at 1 and 2.
  EXPECT_EQ(TimesOf("Start"), (std::vector<float>{0.0f, 1.0f, 2.0f}));
  EXPECT_EQ(TimesOf("End"), (std::vector<float>{1.0f, 2.0f}));

  // A non-looping state fires its events once and then holds, its time counting on.
  recorder->fired.clear();
  animator->Play("Once");
  // Half is crossed between 0.3 and 0.6, End between 0.9 and 1.2. The time then runs on to 3.0
  // without a second Half at 1.5, because only looping states repeat their events.
  for (int i = 0; i < 10; ++i) animator->Advance(0.3f);
  EXPECT_EQ(TimesOf("Half"), std::vector<float>{0.5f});
  EXPECT_EQ(TimesOf("End"), std::vector<float>{1.0f});
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.0f, 1e-5f);
}

TEST_F(AnimatorTest, ListenersFollowTheirOwnerAndSubscriptionsUndoThemselves) {
  LogCapture log;
  AnimatorController controller;
  controller.AddState("Attack", 1.0f).Loop().Event(0.5f, "Hit").Event(0.6f, "Nobody");
  MakeAnimator(controller);
  recorder->handles = {"Other"};  // sees every event, handles none of these

  GameObject& weapon = engine.scene().CreateGameObject("Weapon");
  // This recorder only lends its lifetime to the listeners. It sits on an object without an
  // Animator, so it takes no events itself.
  Behaviour& owner = weapon.AddComponent<EventRecorder>();
  int hits = 0;
  int scopedHits = 0;
  animator->AddEventListener("Hit", owner, [&] { ++hits; });
  {
    // The subscription holds the listener's id and removes the listener when the block ends, so
    // only the first of the two updates reaches scopedHits.
    AnimationEventSubscription scoped(*animator,
                                      animator->AddEventListener("Hit", owner, [&] { ++scopedHits; }));
    animator->Advance(1.0f);
  }
  animator->Advance(1.0f);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(scopedHits, 1);  // gone with its subscription

  // An event nobody takes is reported once, not every loop.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationEvent 'Nobody' on state 'Attack' has no receiver!"));

  // Listeners of a destroyed owner are never called again.
  engine.scene().Destroy(weapon);
  // A frame follows the Destroy call; its delta of 0 leaves the animation where it stood, so the
  // next Advance crosses Hit exactly once.
  engine.Tick(0.0f);
  animator->Advance(1.0f);
  EXPECT_EQ(hits, 2);
  // The once-only report is kept per event: Nobody was reported earlier, yet Hit still gets its
  // own warning once its listeners are gone.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationEvent 'Hit' on state 'Attack' has no receiver!"));
}

TEST_F(AnimatorTest, PlayFromAnEventStopsTheRestOfThatUpdate) {
  AnimatorController controller;
  controller.AddState("A", 1.0f).Loop().Event(0.2f, "Jump").Event(0.4f, "Never");
  controller.AddState("B", 1.0f).Loop().Event(0.1f, "InB");
  MakeAnimator(controller);
  // Play is called here from inside Advance, while the animator is still working through its
  // delta.
  recorder->onEvent = [&](const AnimationEvent& e) {
    if (e.functionName == "Jump") animator->Play("B");
  };
  animator->Advance(0.9f);
  EXPECT_EQ(StateName(), "B");
  // The 0.7 s left after Jump are dropped, not carried into B; carried over, they would have fired
  // InB at 0.1 already.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_TRUE(TimesOf("Never").empty());
  animator->Advance(0.2f);
  EXPECT_EQ(TimesOf("InB"), std::vector<float>{0.1f});
}

// --- transitions ------------------------------------------------------------------------------------

struct ConditionCase {
  // Serves as the trace text on failure and as the name of the case's object.
  const char* label;
  AnimatorParameterType type;
  // Adds the case's conditions to the Idle to Next transition. The builder is passed by value, but
  // what is added through it lands in the controller.
  std::function<void(AnimatorTransitionBuilder)> condition;
  // Runs after one update spent in Idle, so the change in value alone decides the outcome.
  std::function<void(Animator&)> set;
  bool moves;
};

TEST_F(AnimatorTest, TransitionsTestEveryParameterKind) {
  using T = AnimatorTransitionBuilder;
  // In every row the conditions must fail on the default values (0 and false), because the loop
  // first asserts that Idle holds. That is why the IfNot rows also ask for Q: IfNot on P alone
  // would be true from the start. Comparisons are strict, so 0.1 is not greater than 0.1.
  const std::vector<ConditionCase> cases = {
      {"float above", AnimatorParameterType::Float, [](T t) { t.Greater("P", 0.1f); },
       [](Animator& a) { a.SetFloat("P", 0.2f); }, true},
      {"float at threshold", AnimatorParameterType::Float, [](T t) { t.Greater("P", 0.1f); },
       [](Animator& a) { a.SetFloat("P", 0.1f); }, false},
      {"float below", AnimatorParameterType::Float, [](T t) { t.Less("P", -0.5f); },
       [](Animator& a) { a.SetFloat("P", -0.6f); }, true},
      {"int equal", AnimatorParameterType::Int, [](T t) { t.Equals("P", 3); },
       [](Animator& a) { a.SetInteger("P", 3); }, true},
      {"int not equal", AnimatorParameterType::Int, [](T t) { t.NotEqual("P", 0); },
       [](Animator& a) { a.SetInteger("P", 0); }, false},
      {"int less", AnimatorParameterType::Int, [](T t) { t.Less("P", 0.0f); },
       [](Animator& a) { a.SetInteger("P", -1); }, true},
      {"bool true", AnimatorParameterType::Bool, [](T t) { t.If("P"); },
       [](Animator& a) { a.SetBool("P", true); }, true},
      {"bool false", AnimatorParameterType::Bool, [](T t) { t.IfNot("P").If("Q"); },
       [](Animator& a) { a.SetBool("Q", true); }, true},
      {"bool if-not while true", AnimatorParameterType::Bool, [](T t) { t.IfNot("P").If("Q"); },
       [](Animator& a) {
         // Q alone would let the transition through, as in the row before, so staying in Idle can
         // only come from P.
         a.SetBool("P", true);
         a.SetBool("Q", true);
       },
       false},
      {"trigger set", AnimatorParameterType::Trigger, [](T t) { t.If("P"); },
       [](Animator& a) { a.SetTrigger("P"); }, true},
      {"trigger reset", AnimatorParameterType::Trigger, [](T t) { t.If("P"); },
       [](Animator& a) {
         a.SetTrigger("P");
         a.ResetTrigger("P");
       },
       false},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.label);
    AnimatorController controller;
    AnimatorParameter parameter;
    parameter.name = "P";
    parameter.type = c.type;
    // Q is declared in every case, used or not, so one controller shape serves all rows.
    controller.AddParameter(parameter).AddBool("Q");
    controller.AddState("Idle", 1.0f).Loop();
    controller.AddState("Next", 1.0f).Loop();
    c.condition(controller.AddTransition("Idle", "Next"));
    GameObject& object = engine.scene().CreateGameObject(c.label);
    Animator& a = object.AddComponent<Animator>();
    a.SetController(controller);
    a.Advance(0.1f);
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
    c.set(a);
    a.Advance(0.1f);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().IsName("Next"), c.moves);
    if (c.moves) {
      // The transition is taken at the start of the update, so the full 0.1 s is spent in Next.
      EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-6f);
    }
  }
}

TEST_F(AnimatorTest, TriggersAreConsumedOnceAndWaitUntilUsable) {
  AnimatorController controller;
  controller.AddTrigger("Attack").AddBool("Ready");
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Ram", 0.5f).Event(0.5f, "Bite");
  // Chained conditions must all hold. The trigger is used up only when the transition is really
  // taken, not when it is merely tested.
  controller.AddTransition("Idle", "Ram").If("Attack").If("Ready");
  controller.AddTransition("Ram", "Idle").ExitTime(1.0f);
  MakeAnimator(controller);

  animator->SetTrigger("Attack");
  animator->Advance(0.1f);
  EXPECT_EQ(StateName(), "Idle");  // the other condition fails: the trigger waits
  // GetBool also reads a trigger, and true means it is still waiting.
  EXPECT_TRUE(animator->GetBool("Attack"));

  animator->SetBool("Ready", true);
  animator->Advance(0.1f);
  EXPECT_EQ(StateName(), "Ram");
  EXPECT_FALSE(animator->GetBool("Attack"));
  // These 3 s are far longer than the 0.5 s Ram. Ready stays true throughout, so a trigger left
  // set would start another ram and give a second bite.
  for (int i = 0; i < 30; ++i) animator->Advance(0.1f);
  // One trigger, one ram: back in Idle for good, one bite.
  EXPECT_EQ(StateName(), "Idle");
  EXPECT_EQ(TimesOf("Bite").size(), 1u);

  // Set twice before an update: still one transition.
  animator->SetTrigger("Attack");
  animator->SetTrigger("Attack");
  for (int i = 0; i < 30; ++i) animator->Advance(0.1f);
  // The recorder was not cleared, so this is the earlier bite plus one. Setting a trigger that is
  // already set does not queue a second use.
  EXPECT_EQ(TimesOf("Bite").size(), 2u);
}

TEST_F(AnimatorTest, ExitTimeTransitionsComeRoundOncePerLoopAndCarryTheRestOfTheDelta) {
  AnimatorController controller;
  controller.AddBool("Stop");
  controller.AddState("Attack", 1.0f).Loop().Event(0.9f, "Tail");
  controller.AddState("Idle", 2.0f).Loop().Event(0.0f, "IdleStart");
  controller.AddState("Shot", 0.5f);
  // With an exit time, the conditions count only at the moment the clip passes 0.75, 1.75 and so
  // on; a condition that comes true in between waits for the next pass.
  controller.AddTransition("Attack", "Idle").If("Stop").ExitTime(0.75f);
  controller.AddTransition("Shot", "Attack").ExitTime(1.0f);
  MakeAnimator(controller);

  animator->Advance(0.8f);  // passes 0.75 with Stop false
  animator->SetBool("Stop", true);
  animator->Advance(0.9f);  // 0.8 -> 1.7: the condition holds, but exit time comes round only at 1.75
  EXPECT_EQ(StateName(), "Attack");
  animator->Advance(0.1f);  // 1.7 -> 1.8: leaves at 1.75, 0.05 s go on in Idle (length 2)
  EXPECT_EQ(StateName(), "Idle");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.025f, 1e-5f);
  // The 0.9 event of the loop that was cut short never fired; the entry event of Idle did.
  EXPECT_EQ(TimesOf("Tail"), std::vector<float>{0.9f});
  EXPECT_EQ(TimesOf("IdleStart").size(), 1u);

  // A non-looping clip leaves at its end in the middle of one big delta.
  animator->Play("Shot");
  // Stop is still true, but Attack gets only to 0.25, short of its exit time of 0.75, so it does
  // not go on to Idle.
  animator->Advance(0.75f);  // 0.5 s of Shot, then 0.25 s of Attack
  EXPECT_EQ(StateName(), "Attack");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedParameterScalesTheClipAndItsEvents) {
  AnimatorController controller;
  controller.AddFloat("AttackSpeed", 1.0f);
  // The parameter multiplies the state's fixed speed and does not replace it.
  controller.AddState("Attack", 1.3f).Loop().Speed(0.5f).SpeedParameter("AttackSpeed").Event(0.5f, "Blow");
  MakeAnimator(controller);

  // Clip 1.3 s × state speed 0.5 × parameter 2: one loop per 1.3 s.
  animator->SetFloat("AttackSpeed", 2.0f);
  // The combined speed is 0.5 × 2 = 1, so 1.3 s make one loop and cross Blow once at 0.5. The
  // looser tolerance below allows for 130 rounded additions.
  for (int i = 0; i < 130; ++i) animator->Advance(0.01f);
  EXPECT_EQ(TimesOf("Blow").size(), 1u);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);
  // The reported speed is the product of state speed and parameter, while the length stays that of
  // the unscaled clip.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().speed, 1.0f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 1.3f);

  // A speed of 0 (or below) holds the clip.
  animator->SetFloat("AttackSpeed", -1.0f);
  // A negative product does not play backwards; even 5 s leave the time at 1.0.
  animator->Advance(5.0f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);

  // The animator's own speed multiplies too.
  animator->SetFloat("AttackSpeed", 1.0f);
  animator->setSpeed(4.0f);
  animator->Advance(0.65f);  // 0.65 × 0.5 × 4 / 1.3 = 1 loop
  EXPECT_EQ(TimesOf("Blow").size(), 2u);
}

TEST_F(AnimatorTest, AnyStateTransitionsAndPlay) {
  AnimatorController controller;
  controller.AddTrigger("Hit").AddBool("Dead");
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Hurt", 1.0f);
  controller.AddState("Death", 1.0f);
  // Any-state transitions apply whatever state is current, so neither Idle nor Hurt needs a
  // transition of its own.
  controller.AddAnyStateTransition("Hurt").If("Hit");
  controller.AddAnyStateTransition("Death").If("Dead");
  MakeAnimator(controller);

  animator->SetTrigger("Hit");
  animator->Advance(0.1f);
  EXPECT_EQ(StateName(), "Hurt");
  animator->SetBool("Dead", true);
  animator->Advance(0.5f);
  EXPECT_EQ(StateName(), "Death");
  // The bool still holds, but Death does not restart itself every frame.
  animator->Advance(0.5f);
  // 0.5 from entering Death plus 0.5 now; a restart in this update would have left it at 0.5.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-5f);

  // Play without a time keeps a playing state going, with a time restarts it; other states start at 0.
  animator->SetBool("Dead", false);
  animator->Play("Death");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-5f);
  animator->Play("Death", 0.25f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  // Play takes effect at once, and the new state can be read without an Advance.
  animator->Play("Idle");
  EXPECT_EQ(StateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
  LogCapture log;
  AnimatorController controller;
  controller.AddFloat("Movement").AddBool("IsMounted");
  controller.AddState("Idle", 1.0f);
  MakeAnimator(controller);

  // Three rounds of the same three mistakes; the exact list compared below allows one message for
  // each, in order of first use.
  for (int i = 0; i < 3; ++i) {
    animator->SetFloat("Speed", 1.0f);
    animator->SetFloat("IsMounted", 1.0f);
    animator->Play("Fly");
  }
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  // The wrongly typed SetFloat is not converted: the bool keeps its default.
  EXPECT_FALSE(animator->GetBool("IsMounted"));
  EXPECT_EQ(StateName(), "Idle");
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            (std::vector<std::string>{"Animator 'Hero': parameter 'Speed' does not exist.",
                                      "Animator 'Hero': parameter 'IsMounted' is a Bool, not a Float.",
                                      "Animator 'Hero': state 'Fly' could not be found."}));

  // Without a controller every call is a quiet no-op after one warning.
  log.Clear();
  Animator& bare = engine.scene().CreateGameObject("Bare").AddComponent<Animator>();
  // This first call gives the warning; the trigger and the update after it are silent.
  bare.SetBool("IsMounted", true);
  bare.SetTrigger("Attack");
  bare.Advance(1.0f);
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            std::vector<std::string>{"Animator 'Bare' is not playing an AnimatorController."});
}

TEST_F(AnimatorTest, FaultyControllerPiecesAreReportedAndLeftOut) {
  LogCapture log;
  AnimatorController controller("Enemy");
  controller.AddFloat("Movement").AddBool("IsWalking");
  // The clip length of 0 is replaced by 0.001 s, so advancing never divides by zero.
  controller.AddState("Idle", 0.0f).Loop();
  controller.AddState("Walk", 1.0f).Loop().SpeedParameter("IsWalking");
  // Of the five transitions only the last is sound. The others have an unknown target, a bool test
  // on a float, nothing to wait for, and an unknown source.
  controller.AddTransition("Idle", "Run").If("IsWalking");
  controller.AddTransition("Idle", "Walk").If("Movement");
  controller.AddTransition("Idle", "Walk");
  controller.AddTransition("Fly", "Walk").If("IsWalking");
  controller.AddTransition("Idle", "Walk").If("IsWalking");
  MakeAnimator(controller);

  EXPECT_TRUE(log.Contains(LogLevel::Error, "state 'Idle' has a clip length of 0 s; 0.001 s is used."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "leads to unknown state 'Run'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot test Float parameter 'Movement' that way"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has neither conditions nor an exit time"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "transition from unknown state 'Fly' to 'Walk' is ignored."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "uses 'IsWalking' as its speed, which is not a float parameter"));
  // The sound transition still works, and the bad speed parameter falls back to 1.
  animator->Advance(0.1f);
  // Staying in Idle also shows that the transition without conditions was really left out; kept,
  // it could have left at once.
  EXPECT_EQ(StateName(), "Idle");
  animator->SetBool("IsWalking", true);
  animator->Advance(0.5f);
  EXPECT_EQ(StateName(), "Walk");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
}

TEST_F(AnimatorTest, AnimatorsSharingAProgramPlayOnTheirOwnAndItsFaultsAreReportedOnce) {
  LogCapture log;
  AnimatorController controller("Enemy");
  controller.AddBool("IsWalking").AddTrigger("Hit");
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Walk", 1.0f).Loop();
  controller.AddState("Hurt", 1.0f);
  controller.AddAnyStateTransition("Walk").If("IsWalking");
  controller.AddAnyStateTransition("Hurt").If("Hit");
  controller.AddTransition("Idle", "Run").If("IsWalking");  // faulty: left out, said once
  // Compiling is what reports the faults, so compiling once and sharing the result says them once,
  // however many animators use it.
  const std::shared_ptr<const AnimatorProgram> program = AnimatorProgram::Compile(controller);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);

  std::vector<Animator*> animators;
  for (const char* name : {"A", "B"}) {
    animators.push_back(&engine.scene().CreateGameObject(name).AddComponent<Animator>());
    // Takes the compiled program as it is, so nothing is checked or reported again.
    animators.back()->SetController(program);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  animators[0]->SetBool("IsWalking", true);
  animators[1]->SetTrigger("Hit");
  // This loop variable hides the fixture's member of the same name, which is null here because
  // MakeAnimator was not called.
  for (Animator* animator : animators) animator->Advance(0.1f);
  EXPECT_EQ(animators[0]->GetCurrentAnimatorStateInfo().name, "Walk");
  EXPECT_EQ(animators[1]->GetCurrentAnimatorStateInfo().name, "Hurt");
  EXPECT_FALSE(animators[1]->GetBool("Hit"));  // consumed by its own transition only
  EXPECT_FALSE(animators[1]->GetBool("IsWalking"));
  // Same address: the parameter definitions are shared, while current values, states and triggers
  // belong to each animator.
  EXPECT_EQ(&animators[0]->controller()->parameters(), &animators[1]->controller()->parameters());
}

TEST_F(AnimatorTest, ListenersAddedOrRemovedByACallbackCountFromTheNextEvent) {
  AnimatorController controller;
  controller.AddState("Attack", 1.0f).Loop().Event(0.5f, "Hit");
  MakeAnimator(controller);
  GameObject& weapon = engine.scene().CreateGameObject("Weapon");
  Behaviour& owner = weapon.AddComponent<EventRecorder>();
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference; the id is filled in
  // further down, before any event can fire.
  AnimationEventListenerId second;
  animator->AddEventListener("Hit", owner, [&] {
    calls.push_back("first");
    // The list is never cleared, so this holds only on the very first call and the change is made
    // once.
    if (calls.size() == 1) {
      animator->RemoveEventListener(second);  // never called
      animator->AddEventListener("Hit", owner, [&] { calls.push_back("added"); });
    }
  });
  second = animator->AddEventListener("Hit", owner, [&] { calls.push_back("second"); });
  animator->AddEventListener("Hit", owner, [&] { calls.push_back("third"); });
  animator->Advance(1.0f);
  animator->Advance(1.0f);
  // Removal works at once: second is skipped within the same event. An added listener waits for
  // the next event and then comes last, in order of adding.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
}

// --- in the running engine ----------------------------------------------------------------------------

std::vector<std::string>* gJournal = nullptr;

// Writes frame callbacks and animation events into one list, so their order within a frame can be
// compared. The journal pointer must be set before the first frame reaches it.
class FrameProbe : public Behaviour, public AnimationEventReceiver {
 public:
  void Update() override { gJournal->push_back("Update"); }
  void LateUpdate() override { gJournal->push_back("LateUpdate"); }
  bool OnAnimationEvent(const AnimationEvent& event) override {
    gJournal->push_back(event.functionName);
    return true;
  }
};

TEST_F(AnimatorTest, EngineAdvancesAnimatorsBetweenUpdateAndLateUpdateInScaledTime) {
  std::vector<std::string> journal;
  gJournal = &journal;
  AnimatorController controller;
  controller.AddFloat("Movement");
  controller.AddState("Idle", 0.1f).Loop().Event(0.5f, "Tick");
  controller.AddState("Run", 1.0f).Loop();
  controller.AddTransition("Idle", "Run").Greater("Movement", 0.5f);
  GameObject& object = engine.scene().CreateGameObject("Hero");
  object.AddComponent<FrameProbe>();
  Animator& a = object.AddComponent<Animator>();
  a.SetController(controller);
  EXPECT_TRUE(a.isInWorld());
  // Adding the component to an active object registers it with the service straight away, with no
  // frame needed.
  EXPECT_EQ(AnimatorService::Get(engine).count(), 1u);

  // Tick lies at 0.05 s of the 0.1 s clip, so 0.06 s crosses it once and stops at 0.6.
  engine.Tick(0.06f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Tick", "LateUpdate"}));
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-5f);

  // Frozen time freezes animation.
  engine.time().setTimeScale(0.0f);
  engine.Run(10, 0.05f);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-5f);
  engine.time().setTimeScale(1.0f);

  // Deactivation leaves the service; coming back starts over from the default state and values.
  a.SetFloat("Movement", 1.0f);
  // Moves to Run so that the return to Idle below can be told from simply having stayed there.
  engine.Tick(0.05f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Run"));
  object.SetActive(false);
  EXPECT_FALSE(a.isInWorld());
  object.SetActive(true);
  // The reset is visible as soon as the object is active again, before any frame runs.
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(a.GetFloat("Movement"), 0.0f);

  // Unless asked to keep its state.
  a.setKeepAnimatorStateOnDisable(true);
  a.SetFloat("Movement", 1.0f);
  engine.Tick(0.05f);
  // Here the component is switched off, not its object; the setting covers this way out as well.
  a.setEnabled(false);
  a.setEnabled(true);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Run"));
  EXPECT_FLOAT_EQ(a.GetFloat("Movement"), 1.0f);

  engine.scene().Destroy(object);
  engine.Tick(0.02f);
  EXPECT_EQ(AnimatorService::Get(engine).count(), 0u);
  // The journal is local to this test while the engine lives on in the fixture, so the global must
  // not keep pointing at it.
  gJournal = nullptr;
}

}  // namespace
}  // namespace burrow
