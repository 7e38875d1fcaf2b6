/*
 * Checks when two Callbacks are equal and what calling one does. Equality rests on the owner key
 * together with the bound operation, which lets a subscription be found again from a freshly built
 * callback. Member functions, free functions and keyed lambdas are covered, as is the empty
 * callback.
 */
#include "game/mvvm/callback.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace burrow {
namespace {

struct HealthBar {
  void OnHealth(const int& value) { shown.push_back(value); }
  // The sign is flipped so that shown tells which of the two methods ran.
  void OnMaxHealth(const int& value) { shown.push_back(-value); }
  std::vector<int> shown;
};

int g_lastFree = 0;
void RememberFree(const int& value) {
  g_lastFree = value;
}

using IntCallback = Callback<void(const int&)>;

// The same lambda expression, evaluated once per call: equal callbacks when bound to the same key.
IntCallback MakeCounter(const void* key, int* counter) {
  // The key only serves identity; the lambda does its work through the captured counter pointer.
  return IntCallback::Bind(key, [counter](const int& value) { *counter += value; });
}

TEST(CallbackTest, IdentityIsOwnerAndOperation) {
  HealthBar a;
  HealthBar b;
  const auto health = IntCallback::Bind<&HealthBar::OnHealth>(&a);

  EXPECT_EQ(health, IntCallback::Bind<&HealthBar::OnHealth>(&a));
  EXPECT_NE(health, IntCallback::Bind<&HealthBar::OnHealth>(&b));
  EXPECT_NE(health, IntCallback::Bind<&HealthBar::OnMaxHealth>(&a));
  EXPECT_EQ(health.Owner(), &a);

  int first = 0;
  int second = 0;
  EXPECT_EQ(MakeCounter(&a, &first), MakeCounter(&a, &second)) << "captures do not take part";
  EXPECT_NE(MakeCounter(&a, &first), MakeCounter(&b, &first));
  // The key matches but the lambda is written separately, so its type differs and the callbacks
  // are unequal.
  EXPECT_NE(MakeCounter(&a, &first), IntCallback::Bind(&a, [&first](const int& v) { first = v; }));
  EXPECT_NE(IntCallback::Bind<&RememberFree>(), health);
  EXPECT_EQ(IntCallback::Bind<&RememberFree>(), IntCallback::Bind<&RememberFree>());
  EXPECT_EQ(IntCallback(), IntCallback());
}

TEST(CallbackTest, CallsTheBoundOperation) {
  HealthBar bar;
  IntCallback::Bind<&HealthBar::OnHealth> (&bar)(3);
  IntCallback::Bind<&HealthBar::OnMaxHealth> (&bar)(4);
  EXPECT_EQ(bar.shown, (std::vector<int>{3, -4}));

  int total = 0;
  const IntCallback counter = MakeCounter(&bar, &total);
  // A copy carries the same captured pointer, so both calls add to one total: 2 + 5 = 7.
  const IntCallback copy = counter;
  counter(2);
  copy(5);
  EXPECT_EQ(total, 7);

  IntCallback::Bind<&RememberFree>()(9);
  EXPECT_EQ(g_lastFree, 9);

  EXPECT_FALSE(IntCallback());
  EXPECT_TRUE(counter);
}

}  // namespace
}  // namespace burrow
