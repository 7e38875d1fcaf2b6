#pragma once
// One progress toast waiting or on screen: the quest that moved on. The quest belongs to the quests
// system and outlives the toast.

namespace burrow {

class IQuestModel;

class QuestToastModel {
 public:
  explicit QuestToastModel(IQuestModel& quest) : _quest(&quest) {}

  IQuestModel& Quest() const { return *_quest; }
  bool operator==(const QuestToastModel&) const = default;

 private:
  IQuestModel* _quest;
};

}  // namespace burrow
