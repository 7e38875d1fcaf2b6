/*
 * Tests the Context that owns a game's systems: how it registers them, injects their references,
 * runs their init, connect and clean passes, and finds them by type, also through a parent
 * context. Small journaling systems append each hook call to a list, so the tests compare whole
 * call orders. Failed lookups and duplicates are told through the log, which LogCapture records
 * from the point where it is created. The last tests cover systems registered under a base class
 * as well, and the short type names used in the messages.
 */
#include "game/frame/context.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/i_fixed_update_system.hpp"
#include "game/frame/i_late_update_system.hpp"
#include "game/frame/i_update_system.hpp"
#include "game/frame/type_name.hpp"

namespace burrow {
namespace {

using Journal = std::vector<std::string>;

// A system that writes every hook into a shared journal, under its name.
class JournalSystem : public BaseSystem {
 public:
  JournalSystem(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  // Pure so that the class is abstract although all its hooks have bodies; only the systems
  // derived from it can be made.
  ~JournalSystem() override = 0;

 protected:
  void OnInit() override { _journal.push_back(_name + ".OnInit"); }
  void OnConnect() override { _journal.push_back(_name + ".OnConnect"); }
  void OnClean() override { _journal.push_back(_name + ".OnClean"); }

  // Held by reference, so each test declares its journal before the context that owns the systems.
  Journal& _journal;
  std::string _name;
};
// Even a pure virtual destructor needs a body, since the derived destructors call it.
JournalSystem::~JournalSystem() = default;

class CSystem final : public JournalSystem {
 public:
  explicit CSystem(Journal& journal) : JournalSystem(journal, "C") {}
};

class BSystem final : public JournalSystem {
 public:
  explicit BSystem(Journal& journal) : JournalSystem(journal, "B") {}
};

// Never added to a context here, so each lookup of it must fail.
class MissingSystem final : public BaseSystem {};

// Injects the other two and the context, and records what it could see when it was initialised.
class ASystem final : public JournalSystem {
 public:
  explicit ASystem(Journal& journal) : JournalSystem(journal, "A") {}

  void Inject(Injector& in) override {
    in(_bSystem);
    in(_cSystem);
    // A Context pointer is no system lookup; it receives the context that is doing the injecting.
    in(_context);
  }

  BSystem* _bSystem = nullptr;
  CSystem* _cSystem = nullptr;
  Context* _context = nullptr;
  bool _sawInjectedFieldsOnInit = false;

 private:
  void OnInit() override {
    // Recorded here because only the state at OnInit proves that injection came first; after the
    // test's Initialize the fields would be set either way.
    _sawInjectedFieldsOnInit = _bSystem != nullptr && _cSystem != nullptr && _context != nullptr;
    JournalSystem::OnInit();
  }
};

// Wants a system nobody registers.
class NeedyController {
 public:
  // Asks for the missing system first, to show that a failed lookup does not stop the fields after
  // it from being filled. The class is no system itself, just something with an Inject method.
  void Inject(Injector& in) {
    in(_missingSystem);
    in(_bSystem);
  }
  MissingSystem* _missingSystem = reinterpret_cast<MissingSystem*>(0x1);  // must be overwritten
  BSystem* _bSystem = nullptr;
};

TEST(ContextTest, LifecycleRunsEachPassInRegistrationOrderAfterInjectingEveryone) {
  Journal journal;
  Context context;
  // The system that needs the other two is added first. This works because passes follow the order
  // of registration and all references are injected before the first OnInit.
  context.Add(std::make_unique<ASystem>(journal))
      .Add(std::make_unique<BSystem>(journal))
      .Add(std::make_unique<CSystem>(journal));
  EXPECT_FALSE(context.IsInitialized());

  context.Initialize();

  EXPECT_EQ(journal,
            (Journal{"A.OnInit", "B.OnInit", "C.OnInit", "A.OnConnect", "B.OnConnect", "C.OnConnect"}));
  auto* a = context.GetInstanceByType<ASystem>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->_sawInjectedFieldsOnInit);
  EXPECT_EQ(a->_bSystem, context.GetInstanceByType<BSystem>());
  EXPECT_EQ(a->_context, &context);
  EXPECT_TRUE(a->Initialized());
  EXPECT_TRUE(a->Connected());
  EXPECT_TRUE(context.IsInitialized());

  journal.clear();
  context.Initialize();
  EXPECT_TRUE(journal.empty()) << "a second Initialize must run no hook again";

  context.Clean();
  EXPECT_EQ(journal, (Journal{"A.OnClean", "B.OnClean", "C.OnClean"}));
  EXPECT_TRUE(a->Initialized()) << "cleaning keeps the flags";
}

TEST(ContextTest, MissingSystemIsLoggedAndInjectedAsNull) {
  Journal journal;
  Context context;
  context.Add(std::make_unique<BSystem>(journal));
  LogCapture log;

  NeedyController controller;
  context.DoInject(controller);

  EXPECT_EQ(controller._missingSystem, nullptr);
  EXPECT_EQ(controller._bSystem, context.GetInstanceByType<BSystem>());
  // Comparing the whole list also shows that the successful lookup of BSystem logged nothing.
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{"System of type MissingSystem doesn't exists!"});

  log.Clear();
  EXPECT_EQ(context.GetInstanceByType<MissingSystem>(), nullptr);
  EXPECT_EQ(context.GetInstanceByType(typeid(MissingSystem)), nullptr);
  // Both forms of lookup, by template argument and by type id, log their own failure.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// BSystem derives from both classes asked for, yet neither finds it: a system is found under the
// type it was registered with, not under any base it happens to have.
TEST(ContextTest, LookupIsByExactRegisteredClass) {
  Journal journal;
  Context context;
  context.Add(std::make_unique<BSystem>(journal));
  LogCapture log;

  EXPECT_EQ(context.GetInstanceByType<JournalSystem>(), nullptr);
  EXPECT_EQ(context.GetInstanceByType<BaseSystem>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "System of type JournalSystem doesn't exists!"));
  EXPECT_EQ(context.GetInstanceByType(typeid(BSystem)), context.GetInstanceByType<BSystem>());
}

TEST(ContextTest, DuplicateRegistrationKeepsTheFirstInstance) {
  Journal first;
  Journal second;
  Context context;
  context.Add(std::make_unique<BSystem>(first));
  // Remembered before the duplicate arrives, so the test can tell which instance stayed.
  BSystem* const kept = context.GetInstanceByType<BSystem>();
  LogCapture log;

  context.Add(std::make_unique<BSystem>(second));

  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{"System of type BSystem is already exists!"});
  EXPECT_EQ(context.GetInstanceByType<BSystem>(), kept);
  context.Initialize();
  context.Clean();
  // The two instances write to separate journals, so these entries can only come from the first.
  EXPECT_EQ(first, (Journal{"B.OnInit", "B.OnConnect", "B.OnClean"}));
  EXPECT_TRUE(second.empty()) << "the ignored duplicate is neither initialised nor cleaned";
}

TEST(ContextTest, ParentIsInitialisedFirstAndServesLookupsAndInjection) {
  Journal journal;
  Context parent;
  parent.Add(std::make_unique<BSystem>(journal)).Add(std::make_unique<CSystem>(journal));
  // The child keeps a pointer to the parent, so the parent is declared first and destroyed last.
  Context child(&parent);
  child.Add(std::make_unique<ASystem>(journal));

  // Only the child is initialised by hand; the parent runs both of its passes, init and connect,
  // before the child's first hook.
  child.Initialize();

  EXPECT_EQ(journal,
            (Journal{"B.OnInit", "C.OnInit", "B.OnConnect", "C.OnConnect", "A.OnInit", "A.OnConnect"}));
  auto* a = child.GetInstanceByType<ASystem>();
  EXPECT_EQ(a->_bSystem, parent.GetInstanceByType<BSystem>());
  EXPECT_EQ(a->_context, &child) << "the injecting context, not the one holding the system";
  EXPECT_EQ(child.GetInstanceByType<CSystem>(), parent.GetInstanceByType<CSystem>());
  EXPECT_TRUE(parent.IsInitialized());

  // Capturing starts only now, so the single error counted below is the parent's failed lookup and
  // the child's earlier lookups are not in it.
  LogCapture log;
  EXPECT_EQ(parent.GetInstanceByType<ASystem>(), nullptr) << "a parent never looks into its children";
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Frame systems of several kinds, mixed with plain ones, to check collection order.
class FrameSystem final : public BaseSystem, public IUpdateSystem, public IFixedUpdateSystem {
 public:
  void OnUpdate(float, float) override {}
  void OnFixedUpdate(float, float) override {}
};
// Implements a different interface from the other two, so it must not turn up among the update
// systems.
class LateSystem final : public BaseSystem, public ILateUpdateSystem {
 public:
  void OnLateUpdate(float, float) override {}
};
class OtherFrameSystem final : public BaseSystem, public IUpdateSystem {
 public:
  void OnUpdate(float, float) override {}
};

TEST(ContextTest, GetSystemsCollectsInRegistrationOrderThenFromTheParent) {
  Journal journal;
  Context parent;
  parent.Add(std::make_unique<OtherFrameSystem>());
  Context context(&parent);
  context.Add(std::make_unique<BSystem>(journal))
      .Add(std::make_unique<FrameSystem>())
      .Add(std::make_unique<LateSystem>())
      .Add(std::make_unique<CSystem>(journal));

  // Converted to the interface pointer, which can hold another address than the object itself, so
  // that it compares with the entries of the collected list.
  IUpdateSystem* const frame = context.GetInstanceByType<FrameSystem>();
  IUpdateSystem* const other = parent.GetInstanceByType<OtherFrameSystem>();
  EXPECT_EQ(context.GetSystems<IUpdateSystem>(), (std::list<IUpdateSystem*>{frame, other}));
  EXPECT_EQ(context.GetSystems<ILateUpdateSystem>().size(), 1u);
  EXPECT_EQ(context.GetSystems<IFixedUpdateSystem>().size(), 1u);

  // Starts with one null entry, so a size of 3 means the two journaling systems were added behind
  // it and the list was not cleared.
  std::list<JournalSystem*> journals{nullptr};
  context.GetSystems(journals);
  ASSERT_EQ(journals.size(), 3u) << "appends to the given list";
  EXPECT_EQ(journals.back(), context.GetInstanceByType<CSystem>());
}

TEST(ContextTest, SystemAddedAfterInitialiseIsInitialisedAtOnceAndConnectedNextTime) {
  Journal journal;
  Context context;
  context.Add(std::make_unique<BSystem>(journal)).Add(std::make_unique<CSystem>(journal));
  context.Initialize();
  journal.clear();

  // Added when the first Initialize is over, so the context must inject and initialise it on the
  // spot.
  context.Add(std::make_unique<ASystem>(journal));
  auto* a = context.GetInstanceByType<ASystem>();
  EXPECT_EQ(journal, Journal{"A.OnInit"});
  EXPECT_TRUE(a->_sawInjectedFieldsOnInit) << "a late system still gets its references before OnInit";
  EXPECT_FALSE(a->Connected());

  context.Initialize();
  // The second Initialize only makes up for the missing connect; the two systems connected earlier
  // run no hook again.
  EXPECT_EQ(journal, (Journal{"A.OnInit", "A.OnConnect"}));
}

class ThrowingSystem final : public BaseSystem {
 protected:
  void OnInit() override { throw std::runtime_error("broken table"); }
};

TEST(ContextTest, HookExceptionStopsThePass) {
  Journal journal;
  Context context;
  context.Add(std::make_unique<BSystem>(journal))
      .Add(std::make_unique<ThrowingSystem>())
      .Add(std::make_unique<CSystem>(journal));

  EXPECT_THROW(context.Initialize(), std::runtime_error);
  // The system before the failing one keeps its init, the one after it is not reached, and the
  // connect pass does not begin.
  EXPECT_EQ(journal, Journal{"B.OnInit"});
  EXPECT_FALSE(context.IsInitialized());
}

// A concrete system that is also a concrete base of another: found under both.
class SpawnerSystem : public BaseSystem {};
class BossSpawnerSystem final : public SpawnerSystem {};

}  // namespace

// A specialisation must stand in a namespace that encloses its template, so the unnamed namespace
// is closed before it and opened again after it. It must also come before the first Add of the
// type.
template <>
struct RegisteredBaseOf<BossSpawnerSystem> {
  using type = SpawnerSystem;
};
template <>
struct RegisteredBaseOf<SpawnerSystem> {
  using type = BaseSystem;  // abstract: the walk stops here
};

namespace {

TEST(ContextTest, ConcreteBaseClassesAreRegisteredWithTheSameInstance) {
  Context context;
  context.Add(std::make_unique<BossSpawnerSystem>());
  auto* boss = context.GetInstanceByType<BossSpawnerSystem>();
  ASSERT_NE(boss, nullptr);
  // One object answers to two types: the walk from BossSpawnerSystem to its named base registered
  // it under both.
  EXPECT_EQ(context.GetInstanceByType<SpawnerSystem>(), boss);
  // The same pointer is listed twice, so code that calls each collected system would reach this
  // one two times.
  EXPECT_EQ(context.GetSystems<ISystem>().size(), 2u) << "once per registration";

  LogCapture log;
  // The base type is already taken by the boss, so adding a plain SpawnerSystem counts as a
  // duplicate.
  context.Add(std::make_unique<SpawnerSystem>());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "System of type SpawnerSystem is already exists!"));
  EXPECT_EQ(context.GetInstanceByType<SpawnerSystem>(), boss);
}

// Gives a name with template arguments, and one nested behind them.
template <typename T>
struct Holder {
  struct Inner {};
};

// Qualifiers are cut only outside angle brackets: the argument of Holder keeps its namespaces,
// while Inner loses the whole "Holder<int>::" in front of it.
TEST(TypeNameTest, DropsQualifiersOutsideTemplateArguments) {
  EXPECT_EQ(ShortTypeName(typeid(BSystem)), "BSystem");
  EXPECT_EQ(ShortTypeName(typeid(Holder<BSystem>)), "Holder<burrow::(anonymous namespace)::BSystem>");
  EXPECT_EQ(ShortTypeName(typeid(Holder<int>::Inner)), "Inner");
  EXPECT_EQ(ShortTypeName(typeid(int)), "int");
}

}  // namespace
}  // namespace burrow
