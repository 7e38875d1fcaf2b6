/*
 * Checks when an ObservableValue notifies, what counts as a change, and what happens when
 * observers alter the subscriptions or the value in the middle of a notification. Recorder and
 * Meddler write "name:value" into a journal, so each test compares the whole call order. A Meddler
 * can remove, add, set again or throw from inside its own call, and NotificationTest supplies the
 * value and journal they share. The last test covers Signal, which passes data on without
 * comparing it to anything earlier.
 */
#include "game/mvvm/observable_value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/mvvm/signal.hpp"

namespace burrow {
namespace {

// A named observer that writes "name:value" into a shared journal.
struct Recorder {
  std::vector<std::string>* journal;
  std::string name;
  void OnInt(const int& value) { journal->push_back(name + ":" + std::to_string(value)); }
  // Builds a new callback on each call. The results compare equal for the same Recorder, so
  // RemoveObservation can be given a fresh one.
  Callback<void(const int&)> Int() { return Callback<void(const int&)>::Bind<&Recorder::OnInt>(this); }
};

TEST(ObservableValueTest, NotifiesEachObserverOnceOnlyWhenTheValueChanges) {
  std::vector<std::string> journal;
  Recorder a{&journal, "a"};
  Recorder b{&journal, "b"};
  ObservableValue<int> health(5);
  health.Observe(a.Int());
  health.Observe(b.Int());
  EXPECT_TRUE(journal.empty()) << "subscribing never calls back";

  health.Setup(5);
  EXPECT_TRUE(journal.empty());

  health.Setup(6);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:6", "b:6"}));
  EXPECT_EQ(health.Value(), 6);
}

TEST(ObservableValueTest, ChangeDetectionPerValueKind) {
  int notifications = 0;
  // Works for any value type by deriving T from what Value() returns. The value's own address is
  // the key, and the counter is captured by pointer so that it is shared.
  const auto count = [&notifications](auto& value) {
    using T = std::remove_cvref_t<decltype(value.Value())>;
    value.Observe(Callback<void(const T&)>::Bind(&value, [n = &notifications](const T&) { ++*n; }));
  };

  int model = 0;
  ObservableValue<int*> reference(nullptr);
  count(reference);
  // Null to null notifies, unlike setting any other equal value in these cases.
  reference.Setup(nullptr);
  EXPECT_EQ(notifications, 1) << "an empty reference always counts as changed";
  reference.Setup(&model);
  reference.Setup(&model);
  EXPECT_EQ(notifications, 2) << "the same reference again is no change";

  notifications = 0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ObservableValue<float> speed(nan);
  count(speed);
  // NaN is unequal to itself, so a plain comparison would report a change here and the total would
  // be 2. Only the step to 1.5 counts.
  speed.Setup(nan);
  speed.Setup(1.5f);
  speed.Setup(1.5f);
  EXPECT_EQ(notifications, 1);

  notifications = 0;
  ObservableValue<std::string> title("Gate");
  count(title);
  // Strings are compared by content: a separate string with the same text is no change.
  title.Setup(std::string("Gate"));
  title.Setup(std::string("Vault"));
  EXPECT_EQ(notifications, 1);
}

TEST(ObservableValueTest, SubscribingTwiceKeepsOneSubscription) {
  std::vector<std::string> journal;
  Recorder a{&journal, "a"};
  ObservableValue<int> value;
  value.Observe(a.Int());
  // The second callback equals the first, so it is recognised and dropped instead of being called
  // twice per change.
  value.Observe(a.Int());
  EXPECT_EQ(value.Count(), 1u);

  value.Setup(1);
  EXPECT_EQ(journal.size(), 1u);

  value.RemoveObservation(a.Int());
  EXPECT_EQ(value.Count(), 0u);
  value.RemoveObservation(a.Int());  // not subscribed: nothing
  value.Setup(2);
  EXPECT_EQ(journal.size(), 1u);

  value.Observe(Callback<void(const int&)>());
  EXPECT_EQ(value.Count(), 0u) << "an empty callback is never subscribed";
}

// Observers that change the subscriptions of the value they are observing.
struct Meddler {
  ObservableValue<int>* value;
  std::vector<std::string>* journal;
  std::string name;
  Callback<void(const int&)> toRemove;
  Callback<void(const int&)> toAdd;
  bool setAgain = false;
  bool fail = false;

  // The steps run in a fixed order: journal, remove, add, set again, throw. The entry is written
  // first, so even a failing observer appears in the journal.
  void OnInt(const int& v) {
    journal->push_back(name + ":" + std::to_string(v));
    if (toRemove) value->RemoveObservation(toRemove);
    if (toAdd) value->Observe(toAdd);
    // The bound ends the recursion: 1 leads to 11, and 11 is not below 10, so there is exactly one
    // nested notification.
    if (setAgain && v < 10) value->Setup(v + 10);
    if (fail) throw std::runtime_error("observer failed");
  }
  Callback<void(const int&)> Int() { return Callback<void(const int&)>::Bind<&Meddler::OnInt>(this); }
};

class NotificationTest : public ::testing::Test {
 protected:
  void Subscribe(std::initializer_list<Meddler*> meddlers) {
    for (Meddler* m : meddlers) value.Observe(m->Int());
  }
  // The meddler points at the fixture's value and journal; both callbacks start empty and both
  // flags off, so by default it only records.
  Meddler Make(std::string name) { return Meddler{&value, &journal, std::move(name), {}, {}}; }

  ObservableValue<int> value;
  std::vector<std::string> journal;
};

TEST_F(NotificationTest, ObserverRemovedByAnEarlierOneIsSkipped) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  a.toRemove = b.Int();
  Subscribe({&a, &b});

  value.Setup(1);
  EXPECT_EQ(journal, std::vector<std::string>{"a:1"});
  EXPECT_EQ(value.Count(), 1u);
}

TEST_F(NotificationTest, ObserverAddedDuringNotificationIsCalledFromTheNextOne) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  a.toAdd = b.Int();
  Subscribe({&a});

  // b joins the list while a is being called but has to wait for the next change. On that change a
  // adds b again, which has no effect.
  value.Setup(1);
  EXPECT_EQ(journal, std::vector<std::string>{"a:1"});
  value.Setup(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
}

TEST_F(NotificationTest, ObserverRemovedAndAddedAgainBeforeItsTurnIsCalledOnce) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  Meddler c = Make("c");
  a.toRemove = c.Int();
  b.toAdd = c.Int();
  Subscribe({&a, &b, &c});

  // Unlike a newcomer, c was already subscribed when the notification began, so after being
  // removed and added back it still gets its turn, and only one.
  value.Setup(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
  journal.clear();
  a.toRemove = {};
  b.toAdd = {};
  value.Setup(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2", "c:2"})) << "back at the end, once";
}

TEST_F(NotificationTest, NestedNotificationRunsToCompletionInside) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  a.setAgain = true;
  Subscribe({&a, &b});

  // The nested run for 11 reaches a and b before the outer run continues. The outer run still
  // hands b its own value, so b hears 1 last although the stored value is 11.
  value.Setup(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:11", "b:11", "b:1"}));
  EXPECT_EQ(value.Value(), 11);
}

TEST_F(NotificationTest, RemovalDuringANestedNotificationHoldsForTheOuterOne) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  Meddler c = Make("c");
  b.setAgain = true;
  b.toRemove = c.Int();
  Subscribe({&a, &b, &c});

  // b removes c and then sets 11. The nested run skips c, and so does the outer one when it
  // resumes, although c was subscribed when it began.
  value.Setup(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a:11", "b:11"}));
  EXPECT_EQ(value.Count(), 2u);
}

TEST_F(NotificationTest, ResubscribedObserverIsCalledOncePerNestedNotification) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  Meddler c = Make("c");
  a.toRemove = c.Int();
  a.toAdd = c.Int();
  a.setAgain = true;
  Subscribe({&a, &b, &c});

  // a removes and re-adds c in both runs, so c hears 11 once in the nested run and 1 once in the
  // outer run.
  value.Setup(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:11", "b:11", "c:11", "b:1", "c:1"}));
  EXPECT_EQ(value.Count(), 3u);
}

TEST_F(NotificationTest, ExceptionStopsTheNotificationAndLeavesTheListUsable) {
  Meddler a = Make("a");
  Meddler b = Make("b");
  Meddler c = Make("c");
  a.toRemove = c.Int();
  b.fail = true;
  Subscribe({&a, &b, &c});

  // a has already removed c when b throws, and that removal has to outlast the exception.
  EXPECT_THROW(value.Setup(1), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));

  journal.clear();
  a.toRemove = {};
  b.fail = false;
  // 2 differs from both the initial 0 and the attempted 1, so this notifies whichever of them the
  // failed call left stored.
  value.Setup(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(SignalTest, NotifiesWithTheDataAndKeepsNothing) {
  Signal<int> killed;
  std::vector<int> heard;
  killed.Notify(1);  // nobody yet: a late subscriber hears nothing of it
  killed.Observe(Callback<void(const int&)>::Bind(&heard, [h = &heard](const int& v) { h->push_back(v); }));
  killed.Notify(3);
  // A repeat of the same data is heard again, since a signal has no stored value to compare with.
  killed.Notify(3);
  EXPECT_EQ(heard, (std::vector<int>{3, 3}));

  Signal<> opened;
  int count = 0;
  const auto onOpened = Callback<void()>::Bind(&count, [c = &count] { ++*c; });
  opened.Observe(onOpened);
  // The duplicate is ignored here too, otherwise the single Notify before the removal would make
  // count 2.
  opened.Observe(onOpened);
  opened.Notify();
  opened.RemoveObservation(onOpened);
  opened.Notify();
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace burrow
