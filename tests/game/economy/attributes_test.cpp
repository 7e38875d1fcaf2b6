/*
 * Tests the way from a formula text to a stat value: first the compiler alone, then the attribute
 * system with providers feeding it, then the helper that spots changes. In the fixture, providers
 * publish maps of name to float, the system adds them up per name, and CalculateStat evaluates a
 * stat's formula over those sums and the caller's base value. The fixture initializes the system
 * before it observes the model, and its tests share one counter of the notifications that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "game/economy/attribute_helper.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/formula_compiler.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {
namespace {

// A provider whose attributes a test sets by hand, as an upgrade level would.
class FakeProvider final : public IAttributeProviderModel {
 public:
  // Null until the first Set, which lets a test add a provider that has nothing to offer yet.
  const AttributeMap* Attributes() const override { return hasAttributes ? &attributes : nullptr; }
  IObservable<>& OnAttributesChanged() override { return changed; }
  // The map is written before the notification goes out, so a listener that reads Attributes()
  // inside its callback sees the new value.
  void Set(const std::string& name, float value) {
    hasAttributes = true;
    attributes[name] = value;
    changed.Notify();
  }

  AttributeMap attributes;
  bool hasAttributes = false;
  Signal<> changed;
};

ConfigTable<StatConfigEntry> Stats(std::vector<StatConfigEntry> rows) {
  return ConfigTable(std::move(rows));
}

struct FormulaCase {
  const char* text;
  double expected;
};

TEST(FormulaCompilerTest, OffersTheOperationsStatFormulasUse) {
  double a = 7.0;
  double b = 2.0;
  // The resolver knows no names, so a and b can come from nowhere but DefineVariable.
  FormulaCompiler compiler([](std::string_view) -> double* { return nullptr; });
  compiler.DefineVariable("a", &a);
  compiler.DefineVariable("b", &b);
  // Some rows pin a choice between conventions. The remainder takes the sign of the left side (-7
  // % 2 is -1), round moves halves away from zero (-2.5 gives -3), log with one argument uses base
  // 10, and with two the second is the base, so log(8, 2) is 3. Comparisons and logic give 1 or 0.
  const FormulaCase cases[] = {
      {"1.5 + 2 * 3", 7.5},
      {"(1 + 2) * 3", 9.0},
      {"-a + 1", -6.0},
      {"a - b", 5.0},
      {"a / b", 3.5},
      {"a % b", 1.0},
      {"-7 % 2", -1.0},
      {"b ^ 3", 8.0},
      {"a == 7", 1.0},
      {"a != 7", 0.0},
      {"b < a", 1.0},
      {"a <= 7", 1.0},
      {"b > a", 0.0},
      {"a >= 8", 0.0},
      {"1 && 0", 0.0},
      {"1 || 0", 1.0},
      {"!0", 1.0},
      {"!a", 0.0},
      {"!(a > b)", 0.0},
      {"round(2.5)", 3.0},
      {"round(-2.5)", -3.0},
      {"round(2.4)", 2.0},
      {"floor(a / b)", 3.0},
      {"floor(-0.5)", -1.0},
      {"ceil(a / b)", 4.0},
      {"log(1000)", 3.0},
      {"log(8, 2)", 3.0},
      {"log(b, b)", 1.0},
      {"min(a, b)", 2.0},
      {"max(a, b)", 7.0},
      {"a > b ? 10 : 20", 10.0},
      {"1e2", 100.0},
  };
  for (const FormulaCase& c : cases) {
    std::string error;
    const FormulaCompiler::Formula* formula = compiler.Compile(c.text, &error);
    ASSERT_NE(formula, nullptr) << c.text << ": " << error;
    const std::optional<double> value = FormulaCompiler::Evaluate(*formula);
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_NEAR(*value, c.expected, 1e-9) << c.text;
  }
}

TEST(FormulaCompilerTest, CachesByTextAndReadsVariablesAtEvaluation) {
  std::vector<std::string> asked;
  double slot = 2.0;
  // Hands out the address of slot, not its value, and records the names asked for. The slot has to
  // outlive the formulas compiled against it.
  FormulaCompiler compiler([&](std::string_view name) {
    asked.emplace_back(name);
    return &slot;
  });
  const FormulaCompiler::Formula* first = compiler.Compile("Speed * 10");
  ASSERT_NE(first, nullptr);
  // Comparing the pointers shows that the second call returned the stored formula, not an equal
  // new one.
  EXPECT_EQ(compiler.Compile("Speed * 10"), first);
  EXPECT_EQ(compiler.CachedCount(), 1u);
  EXPECT_EQ(asked, std::vector<std::string>{"Speed"});
  EXPECT_DOUBLE_EQ(*FormulaCompiler::Evaluate(*first), 20.0);
  // Changing the slot without compiling again is enough: 3.5 * 10 gives 35.
  slot = 3.5;
  EXPECT_DOUBLE_EQ(*FormulaCompiler::Evaluate(*first), 35.0);
}

TEST(FormulaCompilerTest, ReportsTextsThatDoNotCompile) {
  FormulaCompiler compiler([](std::string_view) -> double* { return nullptr; });
  // The last text, x, is well formed and fails because the resolver returns null for its name; the
  // others fail on syntax, an unknown function or too many arguments.
  for (const char* text : {"1 +", "(1", "foo(1)", "", "2 ** 3", "log(1, 2, 3)", "x"}) {
    std::string error;
    EXPECT_EQ(compiler.Compile(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
    // Emptied so that the second round proves a remembered failure fills in the message again.
    error.clear();
    EXPECT_EQ(compiler.Compile(text, &error), nullptr) << text << " (cached failure)";
    EXPECT_FALSE(error.empty()) << text;
  }
  // Check takes no resolver, so unknown names such as HeroHealth pass here although Compile above
  // refuses x.
  EXPECT_EQ(FormulaCompiler::Check("HeroHealth * 2 + base_value"), std::nullopt);
  EXPECT_TRUE(FormulaCompiler::Check("HeroHealth *").has_value());
}

TEST(FormulaCompilerTest, InspectsManyFormulasWithTheSameResultsAsOneByOne) {
  // One parser serves every formula: names an earlier formula met must still count for a later
  // one, and a failure must not leak into the next formula.
  const std::vector<std::string_view> texts = {"Armor + base_value * Health", "1 +", "Health", "log(1, 2, 3)",
                                               "max(Armor, Speed) % 2"};
  // The name given as second argument is left out of the reported variables: the first text lists
  // Armor and Health but not base_value. A text that fails to compile reports an empty list.
  const std::vector<FormulaCompiler::Inspection> inspections = FormulaCompiler::Inspect(texts, "base_value");
  ASSERT_EQ(inspections.size(), texts.size());
  const std::vector<std::vector<std::string>> variables = {
      {"Armor", "Health"}, {}, {"Health"}, {}, {"Armor", "Speed"}};
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(inspections[i].error, FormulaCompiler::Check(texts[i])) << texts[i];
    EXPECT_EQ(inspections[i].variables, variables[i]) << texts[i];
  }
}

class AttributeSystemTest : public ::testing::Test {
 protected:
  // Health and HealthCopy have the same formula text on purpose, so a test can see that they share
  // one compiled formula. Broken lacks its closing bracket, and Unset reads a name that no
  // provider here publishes.
  AttributeSystemTest()
      : system(Stats({{"Double", "base_value * 2 + 1"},
                      {"Health", "HeroHealth"},
                      {"HealthCopy", "HeroHealth"},
                      {"Unset", "NobodySetsThis + 4"},
                      {"Broken", "HeroHealth * (2"},
                      {"Damage", "10 + 5 * HeroDamage"}})) {
    system.Initialize();
    system.Model().Observe(Callback<void(const IAttributeCacheModel&)>::Bind(
        this, [this](const IAttributeCacheModel&) { ++notifications; }));
  }
  // Also runs after the test that cleans by hand, so Clean has to cope with a second call.
  ~AttributeSystemTest() override { system.Clean(); }

  float Stat(std::string_view name, float base = 0.0f) { return system.Model().CalculateStat(name, base); }

  // Providers outlive the system's clean (the fixture's destructor).
  FakeProvider provider;
  FakeProvider three;
  FakeProvider four;
  AttributeSystem system;
  int notifications = 0;
};

TEST_F(AttributeSystemTest, NamesWithoutFormulaGiveTheBaseValue) {
  EXPECT_EQ(Stat("", 5.0f), 5.0f);
  // A name made of blanks counts as no name, just like the empty one.
  EXPECT_EQ(Stat("  \t", 5.0f), 5.0f);
  EXPECT_EQ(Stat("NoSuchStat", 3.0f), 3.0f);
  // The base value enters through base_value: 3 * 2 + 1 gives 7.
  EXPECT_EQ(Stat("Double", 3.0f), 7.0f);
}

TEST_F(AttributeSystemTest, AttributesNobodySetsReadZero) {
  EXPECT_EQ(Stat("Health"), 0.0f);  // nothing published yet
  // Publishes HeroDamage alone, so Damage is 10 + 5 * 2 = 20, while the missing names read 0 and
  // Unset comes to 0 + 4.
  provider.Set("HeroDamage", 2.0f);
  system.AddAttributeProvider(provider);
  EXPECT_EQ(Stat("Unset"), 4.0f);
  EXPECT_EQ(Stat("Health"), 0.0f);
  EXPECT_EQ(Stat("Damage"), 20.0f);
}

TEST_F(AttributeSystemTest, ProvidersStackPerNameAndRemovalRebuilds) {
  // Neither provider is observed yet, so these two Set calls are not counted; the 2 notifications
  // below come from the two adds.
  three.Set("HeroHealth", 3.0f);
  four.Set("HeroHealth", 4.0f);
  system.AddAttributeProvider(three);
  system.AddAttributeProvider(four);
  EXPECT_EQ(Stat("Health"), 7.0f);
  EXPECT_EQ(notifications, 2);

  // The sum falls from 3 + 4 to 4, and the removal itself sends one notification.
  system.RemoveAttributeProvider(three);
  EXPECT_EQ(Stat("Health"), 4.0f);
  EXPECT_EQ(notifications, 3);
  three.Set("HeroHealth", 30.0f);  // no longer heard
  EXPECT_EQ(notifications, 3);
  EXPECT_EQ(Stat("Health"), 4.0f);
}

TEST_F(AttributeSystemTest, AChangedProviderReplacesItsOldValue) {
  provider.Set("HeroHealth", 2.0f);
  system.AddAttributeProvider(provider);
  EXPECT_EQ(Stat("Health"), 2.0f);
  provider.Set("HeroHealth", 5.0f);
  // The old 2 is replaced, not added to, otherwise this would read 7.
  EXPECT_EQ(Stat("Health"), 5.0f);
  EXPECT_EQ(Stat("HealthCopy"), 5.0f);
  EXPECT_EQ(notifications, 2);
}

TEST_F(AttributeSystemTest, AddingAProviderWithoutAttributesStillNotifiesOnce) {
  // Attributes() still returns null here, and the add has to accept that.
  system.AddAttributeProvider(provider);
  EXPECT_EQ(notifications, 1);
}

TEST_F(AttributeSystemTest, FormulasCompileOncePerTextWhateverTheAttributes) {
  system.AddAttributeProvider(provider);
  for (int i = 0; i < 5; ++i) {
    provider.Set("HeroHealth", static_cast<float>(i));
    EXPECT_EQ(Stat("Health"), static_cast<float>(i));
    EXPECT_EQ(Stat("HealthCopy"), static_cast<float>(i));
  }
  // The count is read from the concrete model, and a cast on a reference throws if the model is
  // another type. It stays at 1 after five value changes and two stats, since both stats use one
  // text.
  EXPECT_EQ(dynamic_cast<AttributeCacheModel&>(system.Model()).CompiledFormulaCount(), 1u);
}

TEST_F(AttributeSystemTest, ABrokenFormulaIsLoggedOnceAndGivesTheBaseValue) {
  LogCapture log;
  EXPECT_EQ(Stat("Broken", 12.0f), 12.0f);
  // The failure is remembered, so no second error is logged, but the result follows the base value
  // of this call.
  EXPECT_EQ(Stat("Broken", 13.0f), 13.0f);
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "stat Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HeroHealth * (2"));
}

TEST_F(AttributeSystemTest, CleaningDropsEveryProviderSubscription) {
  system.AddAttributeProvider(provider);
  system.Clean();
  EXPECT_EQ(provider.changed.Count(), 0u);
  provider.Set("HeroHealth", 1.0f);
  // The one notification is from the add; neither Clean nor the later Set brought another.
  EXPECT_EQ(notifications, 1);
}

TEST(AttributeHelperTest, ReportsOnlyRealChanges) {
  bool dirty = false;
  // A difference this small counts as no change: the old value comes back, not the new one, and
  // the flag stays false. A step to 1.01 returns the new value and raises the flag.
  EXPECT_EQ(AttributeHelper::IsDirty(1.0f, 1.0000005f, dirty), 1.0f);
  EXPECT_FALSE(dirty);
  EXPECT_EQ(AttributeHelper::IsDirty(1.0f, 1.01f, dirty), 1.01f);
  EXPECT_TRUE(dirty);
  // Reset by hand, so that the checks below start from false.
  dirty = false;
  EXPECT_EQ(AttributeHelper::IsDirty(0.0f, 0.0f, dirty), 0.0f);
  EXPECT_FALSE(dirty);
  EXPECT_EQ(AttributeHelper::IsDirty(int32_t{3}, int32_t{3}, dirty), 3);
  EXPECT_FALSE(dirty);
  // Integers that differ by one already count as changed.
  EXPECT_EQ(AttributeHelper::IsDirty(int32_t{3}, int32_t{4}, dirty), 4);
  EXPECT_TRUE(dirty);
}

}  // namespace
}  // namespace burrow
