/*
 * Tests how controllers, views and view models attach to a shared value and let go of it as engine
 * objects start, switch off, are set up again, are destroyed or see the engine quit. Every fixture
 * test works on one HealthSystem held by a Context, and the number of observers on its health
 * value tells who is still subscribed. View models and the view write to one journal, so the order
 * of setup and destruction can be compared as a list. Objects live in the engine's scene, and
 * controllers start only when the engine ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/entities/base_view.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/frame/base_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {
namespace {

// Global, so it outlives every view model that writes to it while being destroyed; SetUp clears
// it, or entries would leak from one test into the next.
std::vector<std::string> gJournal;

class HealthSystem final : public BaseSystem {
 public:
  // Tests rely on this starting value of 10 to tell a first update from a later one.
  ObservableValue<int> health{10};
};

class HealthController final : public BaseGameEntityController {
 public:
  void Inject(Injector& in) override { in(_healthSystem); }
  HealthSystem* _healthSystem = nullptr;
  bool sawSystemInStart = false;
  // Starts true, so the expected false can only come from OnStart having run and read Started()
  // before it turned true.
  bool startedInsideStart = true;
  int seen = 0;

 protected:
  void OnStart() override {
    sawSystemInStart = _healthSystem != nullptr;
    startedInsideStart = Started();
    // The last argument asks for a call with the current value right away, which takes seen from 0
    // to 10 before anyone changes health. Nothing here unsubscribes by hand; the base class does
    // it when the controller is destroyed.
    Observe(_healthSystem->health, Callback<void(const int&)>::Bind<&HealthController::OnHealth>(this), true);
  }

 private:
  void OnHealth(const int& value) { seen = value; }
};

// A view model over the health value, journaled so tests can see its life.
class HealthViewModel final : public BaseGameViewModel<HealthViewModel> {
 public:
  HealthViewModel(Context& context, std::string tag) : BaseGameViewModel(context), _tag(std::move(tag)) {
    // Injecting in the constructor means Health() can be used as soon as the object exists, which
    // OnSetup of the view depends on.
    InjectFields(*this);
    injectedInConstructor = _healthSystem != nullptr;
  }
  void Inject(Injector& in) { in(_healthSystem); }
  ObservableValue<int>& Health() { return _healthSystem->health; }
  bool injectedInConstructor = false;

 protected:
  void OnDestroyImplementation() override { gJournal.push_back(_tag + ".destroyed"); }
  void OnEnableImplementation() override { gJournal.push_back(_tag + ".enabled"); }

 private:
  // The null default is applied before the constructor body runs, so it does not wipe out the
  // pointer injected there.
  HealthSystem* _healthSystem = nullptr;
  std::string _tag;
};

// Shows an int on a "label" (a string here), following enable and disable.
class LabelBinding final : public ILifecycleBinding {
 public:
  // Holds both by reference, so the value and the label must live as long as the binding is in
  // use.
  LabelBinding(ObservableValue<int>& value, std::string& label) : _value(value), _label(label) {}
  void Enable() override {
    _value.Observe(Callback<void(const int&)>::Bind<&LabelBinding::Show>(this));
    // Changes made while unsubscribed were missed, so the label catches up here: it still reads
    // "10" after health went to 5, and this call makes it "5".
    Show(_value.Value());
  }
  void Disable() override {
    _value.RemoveObservation(Callback<void(const int&)>::Bind<&LabelBinding::Show>(this));
  }
  // Unsubscribes even if no Disable came first, as when an active object is destroyed.
  void Destroy() override { Disable(); }

 private:
  void Show(const int& v) { _label = std::to_string(v); }
  ObservableValue<int>& _value;
  std::string& _label;
};

class HealthView final : public BaseView<HealthViewModel> {
 public:
  std::string label;

 protected:
  // The entry carries no tag, so tests tell one setup from another by its place in the journal.
  void OnSetup(HealthViewModel& vm) override {
    gJournal.push_back("setup");
    Bind(std::make_unique<LabelBinding>(vm.Health(), label));
  }
};

class EntitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    context.Add(std::make_unique<HealthSystem>()).Initialize();
    health = context.GetInstanceByType<HealthSystem>();
  }
  // Members are destroyed in reverse order: the engine and its objects go first, and the context
  // that owns the observed system goes last.
  Context context;
  LevelContext levelContext{context};
  HealthSystem* health = nullptr;
  Engine engine;
};

TEST_F(EntitiesTest, ControllerIsInjectedBeforeOnStartAndReleasesEverySubscriptionWhenDestroyed) {
  GameObject& go = engine.scene().CreateGameObject("hero");
  auto& controller = go.AddComponent<HealthController>();
  EXPECT_FALSE(controller.Started());
  engine.Tick(0.016f);
  EXPECT_TRUE(controller.sawSystemInStart);
  EXPECT_FALSE(controller.startedInsideStart);
  EXPECT_TRUE(controller.Started());
  EXPECT_EQ(controller.seen, 10);  // immediate update
  health->health.Setup(7);
  EXPECT_EQ(controller.seen, 7);

  EXPECT_EQ(health->health.Count(), 1u);
  engine.scene().Destroy(go);
  engine.Tick(0.016f);
  EXPECT_EQ(health->health.Count(), 0u);
  // Changes the value once more with the controller gone; a subscription left behind would call
  // into a destroyed object.
  health->health.Setup(3);
}

TEST_F(EntitiesTest, SettingUpAgainDestroysTheFirstViewModelBeforeTheSecondSetup) {
  GameObject& go = engine.scene().CreateGameObject("hud");
  auto& view = go.AddComponent<HealthView>();
  auto first = std::make_unique<HealthViewModel>(context, "first");
  EXPECT_TRUE(first->injectedInConstructor);
  view.Setup(std::move(first));
  view.Setup(std::make_unique<HealthViewModel>(context, "second"));
  // The second view model already exists when the first is destroyed, but its setup waits for
  // that. Setting up on an active object adds no "enabled" entry.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"setup", "first.destroyed", "setup"}));
  health->health.Setup(4);
  EXPECT_EQ(view.label, "4");

  gJournal.clear();
  engine.scene().Destroy(go);
  engine.Tick(0.016f);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"second.destroyed"}));
}

TEST_F(EntitiesTest, BindingShowsAtOnceWhileDisabledAndFollowsTheViewsEnableState) {
  GameObject& go = engine.scene().CreateGameObject("hud");
  auto& view = go.AddComponent<HealthView>();
  go.SetActive(false);
  // Setup on an inactive object still runs the binding once, so the label is filled before the
  // object is first switched on.
  view.Setup(std::make_unique<HealthViewModel>(context, "vm"));
  EXPECT_EQ(view.label, "10");

  go.SetActive(true);
  EXPECT_EQ(gJournal.back(), "vm.enabled");
  go.SetActive(false);
  health->health.Setup(5);
  EXPECT_EQ(view.label, "10");  // unsubscribed while disabled
  go.SetActive(true);
  EXPECT_EQ(view.label, "5");  // resubscribed, showing the current value
  health->health.Setup(6);
  EXPECT_EQ(view.label, "6");
}

TEST(CommandTest, ActionCommandRunsItsActionOrNothing) {
  int runs = 0;
  ActionCommand command([&] { ++runs; });
  command.Execute();
  command.Execute();
  EXPECT_EQ(runs, 2);
  // Built without an action; the test passes if Execute simply returns.
  ActionCommand empty;
  empty.Execute();
}

// Stands for the level's entry point: made first, told of the quit last, when it cleans the models.
class ModelOwner final : public Behaviour {
 public:
  ObservableValue<int>* health = nullptr;
  size_t* observersAtQuit = nullptr;  // outlives the owner, which the quit tears down

 protected:
  void OnApplicationQuit() override { *observersAtQuit = health->Count(); }
};

TEST_F(EntitiesTest, AtQuitAViewLetsGoOfItsViewModelBeforeTheLevelCleansTheModels) {
  auto& owner = engine.scene().CreateGameObject("level").AddComponent<ModelOwner>();
  // Starts at 99, so a 0 can only come from OnApplicationQuit having run and counted no observers.
  size_t observersAtQuit = 99;
  owner.health = &health->health;
  owner.observersAtQuit = &observersAtQuit;
  auto& view = engine.scene().CreateGameObject("hud").AddComponent<HealthView>();
  view.Setup(std::make_unique<HealthViewModel>(context, "hud"));
  // The one observer is the label binding made in OnSetup.
  ASSERT_EQ(health->health.Count(), 1u);
  engine.Quit();
  EXPECT_EQ(observersAtQuit, 0u);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"setup", "hud.destroyed"}))
      << "destroyed once, not again with the object";
}

}  // namespace
}  // namespace burrow
