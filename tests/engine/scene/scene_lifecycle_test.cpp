/*
 * Pins down when a Scene calls the lifecycle methods of its behaviours and in what order, from
 * waking to teardown. Small probe behaviours append tagged entries to a journal owned by the test,
 * which drives the scene's passes by hand and compares the whole journal, so an extra or missing
 * call fails as surely as a misplaced one. Destruction is queued by Destroy and carried out by
 * FlushDestroyed, while DestroyImmediate acts on the spot. The later tests run whole frames
 * through RunFrame to check which behaviours take part in each pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// Records every lifecycle message it receives into a shared journal.
class Recorder : public Behaviour {
 public:
  // The journal is held by reference, so the tests declare it before the Scene: locals are
  // destroyed in reverse order, and it outlives any callback sent while the scene goes away.
  Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const char* what) { _journal.push_back(_tag + "." + what); }
  std::vector<std::string>& _journal;
  std::string _tag;
};

// Finds its sibling in Awake, which only works when both were added before either woke.
class NeedsSibling : public Behaviour {
 public:
  void Awake() override { found = GetComponent<Recorder>() != nullptr; }
  bool found = false;
};

TEST(SceneLifecycleTest, BehaviourGoesThroughTheFullLifecycleInOrder) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& go = scene.CreateGameObject("a");
  // The object is active and no build is open, so AddComponent wakes and enables the behaviour
  // before it returns.
  Ref<Recorder> recorder = &go.AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  scene.RunStart();
  scene.RunUpdate();
  // A second start pass adds no entry, because Start runs once in a behaviour's life.
  scene.RunStart();
  scene.RunUpdate();
  go.SetActive(false);
  scene.RunUpdate();  // inactive: nothing
  // Reactivation brings only another OnEnable; Awake and Start are not repeated.
  go.SetActive(true);
  scene.Destroy(go);
  EXPECT_TRUE(recorder);  // alive until the end of the frame
  scene.FlushDestroyed();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(SceneLifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledBehaviourNeverStarts) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& parent = scene.CreateGameObject("parent");
  // Switched off before the child exists, so the child is inactive in the hierarchy from birth and
  // adding components to it calls nothing.
  parent.SetActive(false);
  GameObject& child = scene.CreateGameObject("child", &parent.transform());
  child.AddComponent<Recorder>(journal, "c");
  auto& disabled = child.AddComponent<Recorder>(journal, "d");
  disabled.setEnabled(false);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  scene.RunStart();
  // Activation wakes both behaviours, but the disabled one gets neither OnEnable nor Start. Each
  // is woken and enabled in turn, so c.OnEnable comes before d.Awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "d.Awake", "c.Start"}));
}

TEST(SceneLifecycleTest, BuildDelaysAwakeUntilEveryComponentExists) {
  std::vector<std::string> journal;
  Scene scene;
  scene.BeginBuild();
  GameObject& go = scene.CreateGameObject("prefab");
  // Added ahead of the Recorder on purpose: if Awake ran at once, the sibling would not be there
  // and found would stay false.
  auto& needs = go.AddComponent<NeedsSibling>();
  go.AddComponent<Recorder>(journal, "r");
  EXPECT_TRUE(journal.empty());
  scene.EndBuild();
  EXPECT_TRUE(needs.found);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST(SceneLifecycleTest, DestroyingParentTakesChildrenFirstAndQuitTearsDown) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& parent = scene.CreateGameObject("p");
  parent.AddComponent<Recorder>(journal, "p");
  GameObject& child = scene.CreateGameObject("c", &parent.transform());
  child.AddComponent<Recorder>(journal, "c");
  GameObject& other = scene.CreateGameObject("o");
  other.AddComponent<Recorder>(journal, "o");
  journal.clear();

  scene.Destroy(parent);
  scene.Destroy(parent);  // twice is harmless
  scene.FlushDestroyed();
  // The subtree is handled in two sweeps, each child first: everything is disabled before anything
  // is destroyed. Queuing the parent twice adds no entries.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);

  journal.clear();
  // Quit is only a message; the object stays alive until DestroyAll takes it down.
  scene.SendApplicationQuit();
  scene.DestroyAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"o.Quit", "o.OnDisable", "o.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
}

// Teardown runs newest first: objects made early (a level's entry point) are leaned on by later ones.
TEST(SceneLifecycleTest, QuitAndTeardownReachTheNewestObjectsFirst) {
  std::vector<std::string> journal;
  Scene scene;
  scene.CreateGameObject("first").AddComponent<Recorder>(journal, "1");
  GameObject& second = scene.CreateGameObject("second");
  second.AddComponent<Recorder>(journal, "2");
  scene.CreateGameObject("child", &second.transform()).AddComponent<Recorder>(journal, "c");
  journal.clear();
  scene.SendApplicationQuit();
  scene.DestroyAll();
  // Quit reaches all three objects before any teardown. Teardown then goes one root at a time, so
  // the second object and its child are disabled and destroyed before the first is touched.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Quit", "2.Quit", "1.Quit", "c.OnDisable", "2.OnDisable",
                                               "c.OnDestroy", "2.OnDestroy", "1.OnDisable", "1.OnDestroy"}));
}

// Destroys another object on the spot from its own OnDestroy.
class TakesAlong : public Behaviour {
 public:
  Ref<GameObject> other;
  void OnDestroy() override {
    // Get gives null once the victim is gone, so a victim destroyed earlier is left alone. The
    // call is made while this object's own destruction is still under way.
    if (GameObject* victim = other.Get()) gameObject().scene().DestroyImmediate(*victim);
  }
};

// A frame's destructions run as one batch: an object queued with its parent, or destroyed on the
// spot by a batch-mate, still gets its callbacks once and its memory back.
TEST(SceneLifecycleTest, ABatchOfDestructionsRunsEachCallbackOnceAndFreesEverything) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& parent = scene.CreateGameObject("p");
  parent.AddComponent<Recorder>(journal, "p");
  GameObject& child = scene.CreateGameObject("c", &parent.transform());
  child.AddComponent<Recorder>(journal, "c");
  GameObject& dragger = scene.CreateGameObject("d");
  GameObject& dragged = scene.CreateGameObject("x");
  dragged.AddComponent<Recorder>(journal, "x");
  // The dragged object is also queued below, so its turn in the batch comes after this behaviour
  // has already destroyed it.
  dragger.AddComponent<TakesAlong>().other = &dragged;
  scene.CreateGameObject("stays").AddComponent<Recorder>(journal, "s");
  journal.clear();

  scene.Destroy(child);
  scene.Destroy(parent);
  scene.Destroy(dragger);
  scene.Destroy(dragged);
  scene.FlushDestroyed();
  // The child was queued ahead of its parent, so it finishes both callbacks first, unlike a child
  // taken along by its parent. The dragger has no Recorder and leaves no entry of its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy",
                                               "x.OnDisable", "x.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  journal.clear();
  // The survivor must still be started and updated, which shows that the batch left the scene's
  // passes in working order.
  scene.RunStart();
  scene.RunUpdate();
  EXPECT_EQ(journal, (std::vector<std::string>{"s.Start", "s.Update"}));
}

// Creating an object right after destroying another gives the newcomer the chance to take over the
// freed slot. The old Ref must come up empty, while a Ref made from the new object finds it.
TEST(SceneLifecycleTest, RefDoesNotFindANewObjectInAReusedSlot) {
  Scene scene;
  GameObject& first = scene.CreateGameObject("first");
  Ref<GameObject> ref = &first;
  scene.DestroyImmediate(first);
  GameObject& second = scene.CreateGameObject("second");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<GameObject>(&second).Get(), &second);
}

TEST(SceneLifecycleTest, DestroyedComponentLeavesItsObjectWorking) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& go = scene.CreateGameObject("go");
  auto& recorder = go.AddComponent<Recorder>(journal, "r");
  scene.Destroy(recorder);
  scene.Destroy(go.transform());  // refused with a warning
  scene.FlushDestroyed();
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go.GetComponent<Transform>(), nullptr);
  EXPECT_EQ(journal.back(), "r.OnDestroy");
}

// Overrides only the passes it is told to, each noting its tag, so the scene learns the others are
// empty defaults.
class PassProbe : public Behaviour {
 public:
  // Lower orders run earlier, and the default of 0 leaves probes in the order they were created.
  PassProbe(std::vector<std::string>& journal, std::string tag, int order = 0)
      : _journal(journal), _tag(std::move(tag)), _order(order) {}
  int ExecutionOrder() const override { return _order; }

 protected:
  // Start sits in the base class, so every kind of probe notes it whichever pass it overrides.
  void Start() override { _journal.push_back(_tag + ".Start"); }
  std::vector<std::string>& _journal;
  std::string _tag;
  int _order;
};

class FixedOnly final : public PassProbe {
 public:
  using PassProbe::PassProbe;
  void FixedUpdate() override { _journal.push_back(_tag + ".Fixed"); }
};

class LateOnly final : public PassProbe {
 public:
  using PassProbe::PassProbe;
  void LateUpdate() override { _journal.push_back(_tag + ".Late"); }
};

class UpdateOnly final : public PassProbe {
 public:
  using PassProbe::PassProbe;
  void Update() override {
    _journal.push_back(_tag + ".Update");
    // Calling an empty std::function throws, so the hook is run only when a test has set one.
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

// Runs the passes in frame order. Fixed updates come before the start pass, so a behaviour made
// before a frame is started in that frame but gets its first FixedUpdate in the next.
void RunFrame(Scene& scene) {
  scene.RunFixedUpdate();
  scene.RunStart();
  scene.RunUpdate();
  scene.RunLateUpdate();
  scene.FlushDestroyed();
}

TEST(SceneLifecycleTest, PassesLeaveOutEmptyCallbacksYetKeepEveryRealOneInExecutionOrder) {
  std::vector<std::string> journal;
  Scene scene;
  scene.CreateGameObject("fixed").AddComponent<FixedOnly>(journal, "fixed");
  scene.CreateGameObject("late").AddComponent<LateOnly>(journal, "late");
  UpdateOnly& updater = scene.CreateGameObject("update").AddComponent<UpdateOnly>(journal, "update");
  RunFrame(scene);  // the first frame learns which callbacks are empty
  RunFrame(scene);
  // The first five entries are frame one, where "fixed" has only just started and has no Fixed
  // entry. The last three are frame two.
  EXPECT_EQ(journal, (std::vector<std::string>{"fixed.Start", "late.Start", "update.Start", "update.Update",
                                               "late.Late", "fixed.Fixed", "update.Update", "late.Late"}));

  // One that runs earlier joins later (the lists are sorted again), one goes, one pauses and
  // comes back; an updater that makes a behaviour during the pass sees it start next frame.
  journal.clear();
  // Order -10 puts this one ahead of "update" although it was created much later.
  scene.CreateGameObject("early").AddComponent<UpdateOnly>(journal, "early", -10);
  GameObject& late = *scene.Find("late");
  scene.Destroy(late);
  scene.FlushDestroyed();
  GameObject& fixed = *scene.Find("fixed");
  fixed.SetActive(false);
  bool born = false;
  updater.onUpdate = [&] {
    // The updater runs in both frames below, so without this flag it would make a second object.
    if (born) return;
    born = true;
    scene.CreateGameObject("born").AddComponent<LateOnly>(journal, "born");
  };
  RunFrame(scene);
  fixed.SetActive(true);
  RunFrame(scene);
  // Frame one ends after update.Update, as "fixed" is paused and "born" arrived after the start
  // pass. In frame two "fixed" resumes without a second Start, and "born" starts before its first
  // LateUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"early.Start", "early.Update", "update.Update", "fixed.Fixed",
                                               "born.Start", "early.Update", "update.Update", "born.Late"}));
}

TEST(SceneLifecycleTest, ABehaviourEnabledLongAfterItWokeStartsBeforeItsFirstUpdate) {
  std::vector<std::string> journal;
  Scene scene;
  UpdateOnly& later = scene.CreateGameObject("later").AddComponent<UpdateOnly>(journal, "later");
  // Disabled before any start pass has run, so Start is still owed when it is enabled three frames
  // later.
  later.setEnabled(false);
  for (int i = 0; i < 3; ++i) RunFrame(scene);
  EXPECT_TRUE(journal.empty());
  later.setEnabled(true);
  RunFrame(scene);
  // Switching off and on between frames must not queue another Start.
  later.setEnabled(false);
  later.setEnabled(true);
  RunFrame(scene);  // started once only
  EXPECT_EQ(journal, (std::vector<std::string>{"later.Start", "later.Update", "later.Update"}));
}

}  // namespace
}  // namespace burrow
