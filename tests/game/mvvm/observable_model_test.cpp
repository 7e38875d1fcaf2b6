/*
 * Checks models that are observable themselves and also observe others, and the proxy that stands
 * for a replaceable model. HealthModel subscribes in its constructor to values, a wallet and a
 * signal; its handlers write a journal, while registered children make the model notify its own
 * observers. Destroy has to undo both directions: what the model listens to and who listens to it.
 * The proxy tests then follow one subscription as the model behind it is swapped or emptied.
 */
#include "game/mvvm/observable_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mvvm/observable_proxy.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {
namespace {

// A model seen through its interface, as the game's models are.
class IWalletModel : public virtual IObservable<IWalletModel> {
 public:
  virtual int Coins() const = 0;
};

// Observers subscribed through IWalletModel land in the same list that SetCoins notifies.
class WalletModel final : public ObservableModel<IWalletModel>, public IWalletModel {
 public:
  int Coins() const override { return _coins; }
  void SetCoins(int coins) {
    _coins = coins;
    // The coins are stored before notifying, because observers read them back through Coins().
    NotifyObservers(*this);
  }
  void OnDestroyImplementation() override { destroyedWithObservers = static_cast<int>(Count()); }
  // Starts at -1 so that a hook that never ran can be told from one that ran with 0 observers.
  int destroyedWithObservers = -1;

 private:
  int _coins = 0;
};

// A model that depends on other observables the three ways a model can.
class HealthModel final : public ObservableModel<HealthModel> {
 public:
  HealthModel(ObservableValue<int>& current, ObservableValue<int>& max, Signal<>& healed,
              IWalletModel& wallet, bool updateImmediately) {
    // The order of these subscriptions fixes the order of the journal, both for the immediate
    // calls and when current changes.
    Observe(current, Callback<void(const int&)>::Bind<&HealthModel::OnCurrent>(this), updateImmediately);
    ObserveAny(current, max, Callback<void(const int&, const int&)>::Bind<&HealthModel::OnBoth>(this),
               updateImmediately);
    Observe(wallet, Callback<void(const IWalletModel&)>::Bind<&HealthModel::OnWallet>(this),
            updateImmediately);
    // A child makes the model notify its own observers without running a handler. The value
    // current is observed but not registered, so changing it leaves the model's observers
    // uncalled.
    RegisterChildObservable(max);
    RegisterChildObservable(healed);
  }

  std::vector<std::string> journal;

 private:
  void OnCurrent(const int& value) { journal.push_back("current " + std::to_string(value)); }
  void OnBoth(const int& current, const int& max) {
    journal.push_back("both " + std::to_string(current) + "/" + std::to_string(max));
  }
  void OnWallet(const IWalletModel& wallet) { journal.push_back("wallet " + std::to_string(wallet.Coins())); }
};

struct ModelFixture : ::testing::Test {
  ObservableValue<int> current{3};
  ObservableValue<int> max{10};
  Signal<> healed;
  WalletModel wallet;
  int selfNotifications = 0;
  Callback<void(const HealthModel&)> CountSelf() {
    return Callback<void(const HealthModel&)>::Bind(this,
                                                    [n = &selfNotifications](const HealthModel&) { ++*n; });
  }
};

TEST_F(ModelFixture, ObserveCallsAtOnceOnlyWhenAsked) {
  HealthModel quiet(current, max, healed, wallet, false);
  EXPECT_TRUE(quiet.journal.empty());

  HealthModel eager(current, max, healed, wallet, true);
  EXPECT_EQ(eager.journal, (std::vector<std::string>{"current 3", "both 3/10", "wallet 0"}));
}

TEST_F(ModelFixture, SubscriptionsReportChangesAndChildrenNotifyTheModel) {
  HealthModel model(current, max, healed, wallet, false);
  model.Observe(CountSelf());

  // Both handlers attached to current run here. Changing max then adds "both 4/12" and one
  // notification of the model itself; healed adds the second, and the wallet adds none.
  current.Setup(4);
  max.Setup(12);
  wallet.SetCoins(7);
  healed.Notify();

  EXPECT_EQ(model.journal, (std::vector<std::string>{"current 4", "both 4/10", "both 4/12", "wallet 7"}));
  EXPECT_EQ(selfNotifications, 2) << "max (a child) and healed (a child signal)";
}

TEST_F(ModelFixture, DestroyRemovesEverySubscriptionAndObserver) {
  HealthModel model(current, max, healed, wallet, false);
  model.Observe(CountSelf());
  // The handler for current and the combined observer make 2. On max it is the combined observer
  // and the child registration.
  ASSERT_EQ(current.Count(), 2u);
  ASSERT_EQ(max.Count(), 2u);

  model.Destroy();

  EXPECT_EQ(current.Count(), 0u);
  EXPECT_EQ(max.Count(), 0u);
  EXPECT_EQ(healed.Count(), 0u);
  EXPECT_EQ(wallet.Count(), 0u);
  EXPECT_EQ(model.Count(), 0u);
  // With every count at 0, further changes must reach neither the journal nor the model's former
  // observers.
  current.Setup(1);
  max.Setup(1);
  healed.Notify();
  EXPECT_TRUE(model.journal.empty());
  EXPECT_EQ(selfNotifications, 0);
}

TEST_F(ModelFixture, DestroyRunsTheHookLastAndModelsAreObservedThroughTheirInterface) {
  IWalletModel& seen = wallet;
  int coins = -1;
  seen.Observe(Callback<void(const IWalletModel&)>::Bind(
      this, [c = &coins](const IWalletModel& w) { *c = w.Coins(); }));
  wallet.SetCoins(5);
  EXPECT_EQ(coins, 5);

  wallet.Destroy();
  EXPECT_EQ(wallet.destroyedWithObservers, 0) << "observers are gone before OnDestroyImplementation";
}

TEST(ObservableProxyTest, FollowsWhicheverModelFillsIt) {
  WalletModel first;
  WalletModel second;
  ObservableProxy<IWalletModel> proxy(&first);
  std::vector<IWalletModel*> heard;
  proxy.Observe(Callback<void(IWalletModel* const&)>::Bind(
      &heard, [h = &heard](IWalletModel* const& m) { h->push_back(m); }));

  // A change inside the model is passed on by the proxy, with the model's pointer as the data.
  first.SetCoins(1);
  proxy.Setup(&first);  // the same present model: nothing
  EXPECT_EQ(heard, (std::vector<IWalletModel*>{&first}));

  proxy.Setup(&second);
  // The proxy has left first, so this is not heard; only the swap and the change in second add
  // entries.
  first.SetCoins(2);
  second.SetCoins(3);
  EXPECT_EQ(heard, (std::vector<IWalletModel*>{&first, &second, &second}));
  EXPECT_EQ(first.Count(), 0u);
  EXPECT_EQ(proxy.Value(), &second);

  proxy.Setup(nullptr);
  // Three entries came before, and each of the two empty setups adds one, which makes 5.
  proxy.Setup(nullptr);
  EXPECT_EQ(heard.size(), 5u) << "emptying notifies, also when already empty";
  EXPECT_EQ(heard.back(), nullptr);
  EXPECT_EQ(second.Count(), 0u);
}

TEST(ObservableProxyTest, DestroyedProxyLeavesItsModel) {
  WalletModel wallet;
  {
    ObservableProxy<IWalletModel> proxy(&wallet);
    EXPECT_EQ(wallet.Count(), 1u);
  }
  EXPECT_EQ(wallet.Count(), 0u);
}

}  // namespace
}  // namespace burrow
