#pragma once
// "QuestWindow": a quest's title, description, progress and icon, with the start button until the
// quest is started, the search button while it runs and the collect button once it is complete.

#include <string_view>

#include "engine/ui/ui_ref.hpp"
#include "game/quests/quest_window_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class QuestWindowView final : public BaseWindowView<QuestWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "QuestWindow";

  // Scene values: the widgets the window shows its view model on.
  UiRef titleLabel;
  UiRef descriptionLabel;
  UiRef progressLabel;
  UiRef icon;
  UiRef startButton;
  UiRef collectButton;
  UiRef searchButton;
  UiRef closeButton;

 protected:
  void OnSetup(QuestWindowViewModel& viewModel) override;
};

}  // namespace burrow
