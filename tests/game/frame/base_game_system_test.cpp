/*
 * Tests that a game system destroys the models registered with it when it is cleaned, in the order
 * of registration, and leaves alone a model it has released. The models and the system write to
 * one journal, which shows both the order and the count.
 */
#include "game/frame/base_game_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/frame/context.hpp"

namespace burrow {
namespace {

class CountingModel final : public IDestructibleModel {
 public:
  CountingModel(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}
  void Destroy() override { _journal.push_back(_name); }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

class WalletSystem final : public BaseGameSystem {
 public:
  explicit WalletSystem(std::vector<std::string>& journal) : _journal(journal) {}

  CountingModel* _coins = nullptr;
  CountingModel* _gems = nullptr;
  CountingModel* _keys = nullptr;
  // Owns the gems model after its release, which keeps the _gems pointer valid for the test.
  std::unique_ptr<IDestructibleModel> _released;
  // Starts true, so a false proves that OnInit ran and the second release returned null.
  bool _releasedTwice = true;

 protected:
  void OnInit() override {
    _coins = &Register(std::make_unique<CountingModel>(_journal, "coins"));
    _gems = &Register(std::make_unique<CountingModel>(_journal, "gems"));
    _keys = &Register(std::make_unique<CountingModel>(_journal, "keys"));
    _released = ReleaseModel(*_gems);
    _releasedTwice = ReleaseModel(*_gems) != nullptr;
  }
  void OnClean() override {
    _journal.push_back("wallet");
    // The base method destroys the registered models, so "wallet" comes before them in the
    // journal; without this call they would not be destroyed.
    BaseGameSystem::OnClean();
  }

 private:
  std::vector<std::string>& _journal;
};

TEST(BaseGameSystemTest, CleaningDestroysRegisteredModelsOnceInOrder) {
  std::vector<std::string> journal;
  Context context;
  context.Add(std::make_unique<WalletSystem>(journal)).Initialize();
  auto* wallet = context.GetInstanceByType<WalletSystem>();

  EXPECT_EQ(wallet->_released.get(), wallet->_gems) << "release hands the model back";
  EXPECT_FALSE(wallet->_releasedTwice);
  EXPECT_TRUE(journal.empty()) << "releasing does not destroy";

  context.Clean();
  // The gems are missing because their ownership left the system with the release.
  EXPECT_EQ(journal, (std::vector<std::string>{"wallet", "coins", "keys"}));
}

}  // namespace
}  // namespace burrow
