/*
 * Steps small scenes of colliders and checks which enter, stay and exit messages a trigger overlap
 * sends, to whom and in what order. Many tests place named spheres, run fixed steps and compare
 * the drained journal as a whole list, so an extra or misplaced message fails them. An entry reads
 * receiver, event, other side, as in "zone:enter:walker". Take empties the journal, so a
 * comparison covers just what happened since the last one. Two tests build their own Engine, to
 * restart the join order or to watch the teardown.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "collision_world.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow::test {
namespace {

using TriggerContacts = CollisionWorld;

int CountOf(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

TEST_F(TriggerContacts, WalkerThroughAZoneGetsEnterStaysAndExitOnBothSidesAtTheTouchingSteps) {
  Sphere("zone", {0, 0, 0}, 2.0f, /*trigger=*/true);
  // Radii 2.0 and 0.5 touch at distance 2.5, so from x = -10 the walker needs 7.5 / 0.125 = 60
  // moves to reach -2.5 and 100 to reach +2.5. These values are exact in binary floating point, so
  // the sums carry no rounding and the test can pin the very step on which the surfaces touch.
  SphereCollider& walker = Sphere("walker", {-10, 0, 0}, 0.5f);
  auto& mover = walker.gameObject().AddComponent<StepMover>(glm::vec3(0.125f, 0, 0));

  // Frame 1 starts the mover; from frame 2 on it moves before each step. Centres are exactly 2.5
  // apart (surfaces touching) after move 60 and again after move 100; move 101 parts them.
  std::vector<int> enterMoves, exitMoves;
  Journal all;
  Step();
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const Journal entries = Take();
    if (CountOf(entries, "walker:enter:zone") == 1) enterMoves.push_back(mover.moves);
    if (CountOf(entries, "walker:exit:zone") == 1) exitMoves.push_back(mover.moves);
    all.insert(all.end(), entries.begin(), entries.end());
  }
  journal = all;
  EXPECT_EQ(enterMoves, std::vector<int>{60});
  EXPECT_EQ(exitMoves, std::vector<int>{101});

  // Each step sends one message per side, zone side second; stays fill the steps in between.
  ASSERT_EQ(journal.size(), 2u * (1 + 40 + 1));
  EXPECT_EQ(journal[0], "zone:enter:walker");
  EXPECT_EQ(journal[1], "walker:enter:zone");
  // Move 60 sends the enter without a stay, moves 61 to 100 send one stay each, and move 101 sends
  // the exit alone: 40 stays per side.
  EXPECT_EQ(CountOf(journal, "walker:stay:zone"), 40);
  EXPECT_EQ(CountOf(journal, "zone:stay:walker"), 40);
  EXPECT_EQ(journal[journal.size() - 2], "zone:exit:walker");
  EXPECT_EQ(journal.back(), "walker:exit:zone");
}

// The rocks overlap just as the zones do, but with no trigger among them they neither send
// messages nor add to contactCount. Two triggers do report each other: one enter and two stays,
// sent to both sides, make six entries.
TEST_F(TriggerContacts, OnlyPairsWithATriggerReport) {
  Sphere("rockA", {0, 0, 0}, 1.0f);
  Sphere("rockB", {0.5f, 0, 0}, 1.0f);
  Sphere("zoneA", {10, 0, 0}, 1.0f, true);
  Sphere("zoneB", {10.5f, 0, 0}, 1.0f, true);
  Step(3);
  EXPECT_EQ(Take(), (Journal{"zoneA:enter:zoneB", "zoneB:enter:zoneA", "zoneA:stay:zoneB", "zoneB:stay:zoneA",
                             "zoneA:stay:zoneB", "zoneB:stay:zoneA"}));
  EXPECT_EQ(physics.contactCount(), 1u);
}

TEST_F(TriggerContacts, CollidersOfOneObjectNeverTouchEachOther) {
  SphereCollider& zone = Sphere("worm", {0, 0, 0}, 1.0f, true);
  // The box overlaps the trigger sphere but shares its object; if such pairs were not skipped, the
  // worm would hear its own name.
  zone.gameObject().AddComponent<BoxCollider>(glm::vec3(1.0f));
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, ExitGoesOutAtOnceWhenEitherSideLeavesAndEnterComesBackAfter) {
  // leave breaks the contact and back undoes the same change. Disabling a collider leaves its
  // object able to listen, so both sides hear the exit; a deactivated object hears nothing, so
  // just the other side does.
  struct Case {
    const char* name;
    std::function<void(GameObject& zone, GameObject& hero, GameObject& rider)> leave;
    std::function<void(GameObject& zone, GameObject& hero, GameObject& rider)> back;
    Journal exits;    // what the leaving sends, before any further step
    Journal reentry;  // the next step after coming back: the side that re-joined goes second
  };
  const Journal riderLast = {"zone:enter:rider", "rider:enter:zone"};
  const Journal zoneLast = {"rider:enter:zone", "zone:enter:rider"};
  // "rider" is a child of "hero" and carries the collider that touches the zone.
  const std::vector<Case> cases = {
      {"collider disabled",
       [](GameObject&, GameObject&, GameObject& r) { r.GetComponent<Collider>()->setEnabled(false); },
       [](GameObject&, GameObject&, GameObject& r) { r.GetComponent<Collider>()->setEnabled(true); },
       {"zone:exit:rider", "rider:exit:zone"},
       riderLast},
      {"object deactivated",
       [](GameObject&, GameObject&, GameObject& r) { r.SetActive(false); },
       [](GameObject&, GameObject&, GameObject& r) { r.SetActive(true); },
       {"zone:exit:rider"},
       riderLast},
      {"parent deactivated",
       [](GameObject&, GameObject& h, GameObject&) { h.SetActive(false); },
       [](GameObject&, GameObject& h, GameObject&) { h.SetActive(true); },
       {"zone:exit:rider"},
       riderLast},
      {"zone collider disabled",
       [](GameObject& z, GameObject&, GameObject&) { z.GetComponent<Collider>()->setEnabled(false); },
       [](GameObject& z, GameObject&, GameObject&) { z.GetComponent<Collider>()->setEnabled(true); },
       {"zone:exit:rider", "rider:exit:zone"},
       zoneLast},
      {"zone deactivated",
       [](GameObject& z, GameObject&, GameObject&) { z.SetActive(false); },
       [](GameObject& z, GameObject&, GameObject&) { z.SetActive(true); },
       {"rider:exit:zone"},
       zoneLast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine per case, so the join order starts again as zone, then rider, and no contact
    // carries over from the case before.
    Engine local;
    std::vector<std::string> log;
    auto& zoneObject = local.scene().CreateGameObject("zone");
    zoneObject.AddComponent<TriggerLog>(log);
    zoneObject.AddComponent<SphereCollider>(2.0f).setIsTrigger(true);
    auto& hero = local.scene().CreateGameObject("hero");
    hero.transform().setPosition({1, 0, 0});
    auto& rider = local.scene().CreateGameObject("rider", &hero.transform());
    rider.AddComponent<TriggerLog>(log);
    rider.AddComponent<SphereCollider>(0.5f);
    local.Tick(Time::kFixedDeltaTime);
    local.Tick(Time::kFixedDeltaTime);
    ASSERT_EQ(log.size(), 4u);  // enter and one stay, both sides
    log.clear();

    c.leave(zoneObject, hero, rider);
    // Compared before the next Tick, which shows that the exits come out of the call itself and
    // not out of a later physics step.
    EXPECT_EQ(log, c.exits);
    log.clear();
    local.Tick(Time::kFixedDeltaTime);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Physics::Get(local).contactCount(), 0u);

    c.back(zoneObject, hero, rider);
    local.Tick(Time::kFixedDeltaTime);
    // Switching off and on counts as joining anew: once the zone has returned, the rider is the
    // older collider and hears first.
    EXPECT_EQ(log, c.reentry);
  }
}

TEST_F(TriggerContacts, DestroyedObjectSendsItsExitAtTheEndOfTheFrameOnlyToTheSurvivor) {
  Sphere("zone", {0, 0, 0}, 2.0f, true);
  SphereCollider& loot = Sphere("loot", {1, 0, 0}, 0.5f);
  Step();
  Take();
  engine.scene().Destroy(loot.gameObject());
  EXPECT_TRUE(Take().empty());  // still there until the frame ends
  Step();
  // The stays come from the physics step, while loot still exists; the exit follows when the end
  // of the frame removes it. By then loot no longer listens, so just the zone hears it.
  EXPECT_EQ(Take(), (Journal{"zone:stay:loot", "loot:stay:zone", "zone:exit:loot"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, DisabledBehavioursHearNothingButTheirSiblingsDo) {
  Sphere("zone", {0, 0, 0}, 2.0f, true);
  SphereCollider& hero = Sphere("hero", {1, 0, 0}, 0.5f);
  hero.gameObject().GetComponent<TriggerLog>()->setEnabled(false);
  std::vector<std::string> second;
  hero.gameObject().AddComponent<TriggerLog>(second);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:enter:hero"}));
  EXPECT_EQ(second, (Journal{"hero:enter:zone"}));
}

TEST_F(TriggerContacts, MessagesOfOneStepGoOutInTheOrderTheCollidersJoined) {
  Sphere("zone", {0, 0, 0}, 3.0f, true);
  SphereCollider& c = Sphere("c", {20, 0, 0}, 0.5f);
  SphereCollider& a = Sphere("a", {20, 0, 0}, 0.5f);
  SphereCollider& b = Sphere("b", {20, 0, 0}, 0.5f);
  Step();
  // All three arrive in the same step, in an order unrelated to the join order.
  b.transform().setPosition({0, 0, 1});
  a.transform().setPosition({0, 0, -1});
  c.transform().setPosition({1, 0, 0});
  Step();
  // Neither the names nor the order of the moves decides: c was created first, so its pair goes
  // out first.
  EXPECT_EQ(Take(), (Journal{"zone:enter:c", "c:enter:zone", "zone:enter:a", "a:enter:zone", "zone:enter:b",
                             "b:enter:zone"}));
  // Re-joining makes a collider the last one.
  c.setEnabled(false);
  c.setEnabled(true);
  Take();
  Step();
  // c has not moved, yet it gets an enter and not a stay, because being switched off ended the old
  // contact.
  EXPECT_EQ(Take(), (Journal{"zone:stay:a", "a:stay:zone", "zone:stay:b", "b:stay:zone", "zone:enter:c",
                             "c:enter:zone"}));
}

TEST_F(TriggerContacts, LayerCollisionMatrixDecidesWhichLayersMakeContacts) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 2.0f, true);
  SphereCollider& hero = Sphere("hero", {1, 0, 0}, 0.5f);
  zone.gameObject().setLayer(3);
  hero.gameObject().setLayer(7);
  physics.IgnoreLayerCollision(7, 3);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(3, 7));
  Step(2);
  EXPECT_TRUE(Take().empty());

  physics.IgnoreLayerCollision(3, 7, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:enter:hero", "hero:enter:zone"}));
  hero.gameObject().setLayer(0);  // still colliding with 3
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:stay:hero", "hero:stay:zone"}));
  physics.IgnoreLayerCollision(0, 3);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:exit:hero", "hero:exit:zone"}));

  LogCapture log;
  physics.IgnoreLayerCollision(3, 32);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "layers are numbered 0 to 31"));
}

// Reacts to its first enter the way game code does: switching colliders off, destroying things.
class Reaction : public Behaviour {
 public:
  std::function<void(Collider&)> onEnter;

 protected:
  void OnTriggerEnter(Collider& other) override {
    // Runs on each enter it hears, not just the first, so the callbacks have to pick out the
    // collider they mean to act on.
    if (onEnter) onEnter(other);
  }
};

TEST_F(TriggerContacts, HandlersThatSwitchCollidersOffMidStepLeaveNoStaleMessages) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 3.0f, true);
  SphereCollider& first = Sphere("first", {1, 0, 0}, 0.5f);
  SphereCollider& second = Sphere("second", {-1, 0, 0}, 0.5f);
  Sphere("third", {0, 1, 0}, 0.5f);
  // The zone swallows: on the first arrival it switches the second off before the second's enter
  // went out, and ends its own contact with the first.
  auto& reaction = zone.gameObject().AddComponent<Reaction>();
  reaction.onEnter = [&](Collider& other) {
    if (&other != &first) return;
    second.setEnabled(false);
    // Sends the zone its exit from inside the delivery of the enter, before first has been told of
    // that enter; being inactive, first then hears neither.
    first.gameObject().SetActive(false);
  };
  Step();
  // second is absent altogether: its enter was still waiting when it was switched off, so there is
  // no exit to pair with one either. third comes later in the same pass and is unaffected.
  EXPECT_EQ(Take(), (Journal{"zone:enter:first", "zone:exit:first", "zone:enter:third", "third:enter:zone"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:stay:third", "third:stay:zone"}));
  EXPECT_EQ(physics.contactCount(), 1u);
}

TEST_F(TriggerContacts, HandlerDestroyingTheOtherObjectAtOnceIsSafe) {
  SphereCollider& zone = Sphere("zone", {0, 0, 0}, 3.0f, true);
  SphereCollider& prey = Sphere("prey", {1, 0, 0}, 0.5f);
  Sphere("bystander", {-1, 0, 0}, 0.5f);
  auto& reaction = zone.gameObject().AddComponent<Reaction>();
  reaction.onEnter = [&](Collider& other) {
    // Unlike Destroy, this acts inside the handler, so neither other nor prey is read afterwards.
    // On the bystander's enter only addresses are compared, which does not touch the destroyed
    // object.
    if (&other == &prey) engine.scene().DestroyImmediate(prey.gameObject());
  };
  Step();
  EXPECT_EQ(Take(),
            (Journal{"zone:enter:prey", "zone:exit:prey", "zone:enter:bystander", "bystander:enter:zone"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:stay:bystander", "bystander:stay:zone"}));
}

TEST_F(TriggerContacts, ShrinkingOrGrowingAColliderChangesItsContactsOnTheNextStep) {
  // Centres are 3 apart. Radii 0.5 + 0.5 = 1 do not reach; 2.5 + 0.5 = 3 just touch, which counts
  // as contact; shifting the maw's centre to -1 makes the distance 4, out of reach again. Neither
  // object moves, so the step has to notice changes of shape alone.
  SphereCollider& maw = Sphere("maw", {0, 0, 0}, 0.5f, true);
  Sphere("enemy", {3, 0, 0}, 0.5f);
  Step();
  EXPECT_TRUE(Take().empty());
  maw.setRadius(2.5f);  // the underground attack's mouth opening
  Step();
  EXPECT_EQ(Take(), (Journal{"maw:enter:enemy", "enemy:enter:maw"}));
  maw.setCenter({-1, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"maw:exit:enemy", "enemy:exit:maw"}));
}

TEST_F(TriggerContacts, DegenerateCollidersAreReportedOnceAndIgnoredUntilTheyHaveASize) {
  LogCapture log;
  SphereCollider& hole = Sphere("Hole", {0, 0, 0}, 0.0f, true);
  Sphere("worm", {0.2f, 0, 0}, 0.5f);
  auto& flat = Spawn("FlatBox", {0, 0, 0}).AddComponent<BoxCollider>(glm::vec3(1, -1, 1));
  // Flattened on one axis, a ball still takes its radius from the largest axis: not degenerate.
  auto& squashed = Sphere("Squashed", {0, 0, 0}, 1.0f, true);
  squashed.transform().setLocalScale({1, 0, 1});
  auto& capsule = Spawn("Stick", {0, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 2.0f);
  capsule.transform().setLocalScale({0, 1, 0});  // radius scales with x/z: zero
  capsule.setIsTrigger(true);
  Step(5);

  // One warning per degenerate collider (Hole, FlatBox, Stick), not one per step, though five
  // steps ran.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SphereCollider on 'Hole' has a zero or negative size"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "BoxCollider on 'FlatBox'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CapsuleCollider on 'Stick'"));
  std::vector<Collider*> found;
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 5.0f, Physics::kAllLayers, found), 2);  // worm, squashed
  const Journal entries = Take();
  // Each of these pairs lies close together and has a trigger in it, so it is the missing size
  // that keeps it silent.
  EXPECT_EQ(CountOf(entries, "Hole:enter:worm") + CountOf(entries, "FlatBox:enter:Squashed") +
                CountOf(entries, "Stick:enter:worm"),
            0);

  hole.setRadius(1.0f);
  flat.setSize({1, 1, 1});
  Step();
  const Journal after = Take();
  EXPECT_EQ(CountOf(after, "Hole:enter:worm"), 1);
  EXPECT_EQ(CountOf(after, "Squashed:enter:FlatBox"), 1);
  // Stick still has a zero radius here, and its earlier warning is not repeated.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(TriggerContacts, NoExitsWhileTheGameShutsDown) {
  // Declared outside the inner scope because both logs write to it and the engine is destroyed at
  // the closing brace; whatever turns up after the clear was sent during shutdown.
  std::vector<std::string> log;
  {
    Engine local;
    auto& zone = local.scene().CreateGameObject("zone");
    zone.AddComponent<TriggerLog>(log);
    zone.AddComponent<SphereCollider>(2.0f).setIsTrigger(true);
    auto& hero = local.scene().CreateGameObject("hero");
    hero.AddComponent<TriggerLog>(log);
    hero.AddComponent<SphereCollider>(0.5f);
    local.Tick(Time::kFixedDeltaTime);
    log.clear();
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContacts, TimeScaleZeroFreezesContacts) {
  Sphere("zone", {0, 0, 0}, 2.0f, true);
  SphereCollider& hero = Sphere("hero", {1, 0, 0}, 0.5f);
  Step();
  Take();
  // At scale 0 frames still run but physics steps do not, so the move out of the zone goes
  // unnoticed until time flows again, and then yields a single exit per side.
  engine.time().setTimeScale(0.0f);
  hero.transform().setPosition({10, 0, 0});
  Step(3);
  EXPECT_TRUE(Take().empty());
  engine.time().setTimeScale(1.0f);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:exit:hero", "hero:exit:zone"}));
}

}  // namespace
}  // namespace burrow::test
