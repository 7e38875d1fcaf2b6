/*
 * Checks how subscriptions to observables end: by scope, by move, by explicit Destroy and through
 * a BindingList. The tests read an observable's Count to see who is still attached, then change
 * the value to see whether the Label still hears it. BindingList keeps records of several kinds
 * and ends them together, in the order they were made.
 */
#include "game/mvvm/binding_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mvvm/observable_binding.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {
namespace {

struct Label {
  int shown = 0;
  void Show(const int& value) { shown = value; }
  Callback<void(const int&)> OnValue() { return Callback<void(const int&)>::Bind<&Label::Show>(this); }
};

TEST(ObservableBindingTest, SubscribesWhileAliveAndUnsubscribesWhenDestroyed) {
  ObservableValue<int> gold;
  Label label;
  {
    const ObservableBinding<int> binding(gold, label.OnValue());
    EXPECT_EQ(gold.Count(), 1u);
    gold.Setup(3);
    EXPECT_EQ(label.shown, 3);
  }
  EXPECT_EQ(gold.Count(), 0u);
  // The second change is what proves the detachment: shown stays at 3 from the earlier Setup(3).
  gold.Setup(4);
  EXPECT_EQ(label.shown, 3);
}

TEST(ObservableBindingTest, MovingHandsTheSubscriptionOver) {
  ObservableValue<int> gold;
  Label label;
  ObservableBinding<int> first(gold, label.OnValue());
  ObservableBinding<int> second = std::move(first);
  first.Destroy();  // moved-from: ends nothing
  EXPECT_FALSE(first.IsSubscribed());
  EXPECT_EQ(gold.Count(), 1u);

  second.Destroy();
  // A repeated Destroy must be harmless, since the count may drop only once.
  second.Destroy();
  EXPECT_EQ(gold.Count(), 0u);

  Signal<> opened;
  int count = 0;
  ObservableBinding<> onOpened(opened, Callback<void()>::Bind(&count, [c = &count] { ++*c; }));
  opened.Notify();
  // The first Notify made count 1, and the second adds only 10. Had the replaced subscription
  // survived, the result would be 12.
  onOpened = ObservableBinding<>(opened, Callback<void()>::Bind(&label, [c = &count] { *c += 10; }));
  opened.Notify();
  EXPECT_EQ(count, 11) << "assigning ends the old subscription";
}

// A record that writes its destruction into a journal.
class JournalBinding final : public IDestroyableBinding {
 public:
  JournalBinding(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}
  void Destroy() override { _journal.push_back(_name); }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

TEST(BindingListTest, DestroysRecordsInTheOrderMadeAndForgetsThem) {
  std::vector<std::string> journal;
  ObservableValue<int> gold(2);
  ObservableValue<int> wood(3);
  Label label;
  BindingList bindings;
  bindings.Keep(std::make_unique<JournalBinding>(journal, "first"));
  bindings.Observe(gold, label.OnValue(), true);
  EXPECT_EQ(label.shown, 2);
  // The combined observer receives both current values whichever one changed: 2 * 100 + 3 = 203 at
  // once, then 204 after wood becomes 4.
  bindings.ObserveAny(gold, wood,
                      Callback<void(const int&, const int&)>::Bind(
                          &label, [l = &label](const int& g, const int& w) { l->shown = g * 100 + w; }),
                      true);
  EXPECT_EQ(label.shown, 203);
  wood.Setup(4);
  EXPECT_EQ(label.shown, 204);
  bindings.Keep(std::make_unique<JournalBinding>(journal, "last"));
  // A two-source observation is one record: two journal entries, one Observe and one ObserveAny
  // make 4.
  EXPECT_EQ(bindings.Count(), 4u);

  bindings.DestroyAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(gold.Count(), 0u);
  EXPECT_EQ(wood.Count(), 0u);
  EXPECT_EQ(bindings.Count(), 0u);
  bindings.DestroyAll();
  EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace burrow
