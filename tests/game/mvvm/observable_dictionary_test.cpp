/*
 * Checks a dictionary that reports changes to three kinds of observer: those of one key, those of
 * the whole dictionary and those of its Values snapshot. The fixture subscribes to "gold" and to
 * the whole dictionary before each test, and its handlers write into one shared journal, so the
 * tests can compare the exact order of calls.
 */
#include "game/mvvm/observable_dictionary.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace burrow {
namespace {

using Amounts = ObservableDictionary<std::string, int>;

// Records every per-key and whole-dictionary call, in order.
struct DictionaryFixture : ::testing::Test {
  Amounts amounts;
  std::vector<std::string> journal;

  void OnKey(const std::string& key, const int& value) {
    journal.push_back(key + "=" + std::to_string(value));
  }
  void OnWhole(const Amounts& dictionary) { journal.push_back("dict#" + std::to_string(dictionary.Count())); }
  void OnValues(const std::vector<int>& values) {
    journal.push_back("values#" + std::to_string(values.size()));
  }
  Amounts::OnValueChanged Key() { return Amounts::OnValueChanged::Bind<&DictionaryFixture::OnKey>(this); }

  void SetUp() override {
    // A key can be observed before it has an entry. Only "gold" is, so changes to "wood" show up
    // as dict entries alone.
    amounts.Observe("gold", Key());
    amounts.Observe(Callback<void(const Amounts&)>::Bind<&DictionaryFixture::OnWhole>(this));
  }
};

TEST_F(DictionaryFixture, AddNotifiesOnChangeAndSetAlways) {
  amounts.Add("gold", 5);
  // Adding the value already stored is no change, so the journal holds one pair of calls, not two.
  amounts.Add("gold", 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"gold=5", "dict#1"})) << "key observers first";

  journal.clear();
  amounts.Set("gold", 5);
  amounts.Set("gold", 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"gold=5", "dict#1", "gold=5", "dict#1"}));

  journal.clear();
  amounts.Add("wood", 2);
  EXPECT_EQ(journal, std::vector<std::string>{"dict#2"}) << "only gold is observed per key";
}

TEST_F(DictionaryFixture, RemoveSendsTheDefaultAndKeepsKeyObservers) {
  amounts.Add("gold", 5);
  journal.clear();

  EXPECT_TRUE(amounts.Remove("gold"));
  // The key is already gone, so this returns false and adds nothing to the journal.
  EXPECT_FALSE(amounts.Remove("gold"));
  EXPECT_EQ(journal, (std::vector<std::string>{"gold=0", "dict#0"}));

  journal.clear();
  // This still reaches the key observer, because Remove drops the entry but not its observers,
  // unlike Clear.
  amounts.Add("gold", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"gold=1", "dict#1"}));
}

TEST_F(DictionaryFixture, ClearForgetsKeyObserversWithoutCallingThem) {
  amounts.Add("gold", 5);
  journal.clear();

  amounts.Clear();
  EXPECT_EQ(journal, std::vector<std::string>{"dict#0"});

  journal.clear();
  amounts.Add("gold", 5);
  EXPECT_EQ(journal, std::vector<std::string>{"dict#1"});
}

TEST_F(DictionaryFixture, ValuesIsASnapshotRefreshedOnEveryChange) {
  amounts.Values().Observe(Callback<void(const std::vector<int>&)>::Bind<&DictionaryFixture::OnValues>(this));
  EXPECT_TRUE(amounts.Values().Value().empty());

  amounts.Add("wood", 2);
  amounts.Add("gold", 5);
  amounts.Set("gold", 5);
  EXPECT_EQ(amounts.Values().Value(), (std::vector<int>{2, 5})) << "insertion order";
  amounts.Remove("wood");
  amounts.Clear();
  amounts.Clear();
  // The snapshot sizes run 1, 2, 2, 1, 0, 0. Setting an equal value and clearing an empty
  // dictionary both notify, which gives each of 2 and 0 twice.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "values#2"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "values#0"), 2);
  EXPECT_EQ(journal.front(), "values#1") << "values are refreshed before anyone is told";
}

TEST_F(DictionaryFixture, ReadingFollowsTheMap) {
  amounts.Add("wood", 2);
  amounts.Add("gold", 5);
  amounts.Add("stone", 7);
  amounts.Remove("wood");

  EXPECT_EQ(amounts.Keys(), (std::vector<std::string>{"gold", "stone"}));
  EXPECT_EQ(amounts["stone"], 7);
  EXPECT_EQ(amounts.Get("stone"), 7);
  // Get answers a missing key with the default value, 0 here, while the index operator throws.
  EXPECT_EQ(amounts.Get("wood"), 0);
  EXPECT_TRUE(amounts.ContainsKey("gold"));
  EXPECT_FALSE(amounts.ContainsKey("wood"));
  EXPECT_THROW((void)amounts["wood"], std::out_of_range);
  std::vector<std::string> seen;
  for (const auto& [key, value] : amounts) seen.push_back(key + std::to_string(value));
  EXPECT_EQ(seen, (std::vector<std::string>{"gold5", "stone7"}));
}

TEST_F(DictionaryFixture, KeyObserverMayChangeTheDictionary) {
  // A key observer that empties the dictionary while the key's own observers are being called.
  struct Clearer {
    Amounts* amounts;
    void OnKey(const std::string&, const int&) { amounts->Clear(); }
  } clearer{&amounts};
  // Added after the fixture's own "gold" observer, so Clear runs while that key's observers are
  // being walked and removes the very observer that called it.
  amounts.Observe("gold", Amounts::OnValueChanged::Bind<&Clearer::OnKey>(&clearer));

  amounts.Add("gold", 5);
  EXPECT_EQ(amounts.Count(), 0u);
  journal.clear();
  // If Clearer were still subscribed it would empty the dictionary again and the journal would
  // show dict#0 as well.
  amounts.Add("gold", 6);
  EXPECT_EQ(journal, std::vector<std::string>{"dict#1"}) << "cleared key observers stay forgotten";
}

}  // namespace
}  // namespace burrow
