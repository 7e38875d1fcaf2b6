#pragma once
// What the quest-completed window shows: the name of the quest just collected.

#include <string>
#include <utility>

#include "game/ui/base_window_view.hpp"

namespace burrow {

class QuestCompletedWindowViewModel final : public BaseWindowViewModel<QuestCompletedWindowViewModel> {
 public:
  explicit QuestCompletedWindowViewModel(std::string questNameText)
      : _questNameText(std::move(questNameText)) {}

  const std::string& QuestNameText() const { return _questNameText; }

 private:
  std::string _questNameText;
};

}  // namespace burrow
