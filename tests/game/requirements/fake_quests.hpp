#pragma once
// Quests as requirements see them, set by hand: flags a test flips, a completion signal it raises.

#include <deque>
#include <string>
#include <string_view>

#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/requirements/i_quest_lookup.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow::test {

class FakeQuest final : public IRequirementQuest {
 public:
  FakeQuest(std::string id, std::string name, std::string rewardItemId)
      : id(std::move(id)), name(std::move(name)), rewardItemId(std::move(rewardItemId)) {}

  IObservableValue<bool>& IsStarted() override { return started; }
  IObservableValue<bool>& IsCompleted() override { return completed; }
  IObservableValue<bool>& IsCollected() override { return collected; }
  std::string_view QuestName() const override { return name; }

  std::string id;
  std::string name;
  std::string rewardItemId;
  ObservableValue<bool> started{false};
  ObservableValue<bool> completed{false};
  ObservableValue<bool> collected{false};
};

class FakeQuests final : public IQuestLookup {
 public:
  FakeQuest& Add(std::string id, std::string name = "", std::string rewardItemId = "") {
    return quests.emplace_back(std::move(id), std::move(name), std::move(rewardItemId));
  }

  IRequirementQuest* FindQuest(std::string_view questId) override {
    for (FakeQuest& quest : quests)
      if (quest.id == questId) return &quest;
    return nullptr;
  }
  IRequirementQuest* FirstQuestRewarding(std::string_view itemId) override {
    for (FakeQuest& quest : quests)
      if (quest.rewardItemId == itemId) return &quest;
    return nullptr;
  }
  IObservable<IRequirementQuest*>& QuestCompleted() override { return completedSignal; }

  // As the quests system does: the flag first, then the signal.
  void Complete(FakeQuest& quest) {
    quest.completed.Setup(true);
    completedSignal.Notify(&quest);
  }

  std::deque<FakeQuest> quests;  // a deque keeps the quests where they are as more are added
  Signal<IRequirementQuest*> completedSignal;
};

}  // namespace burrow::test
