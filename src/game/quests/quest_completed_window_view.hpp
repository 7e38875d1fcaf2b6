#pragma once
// "QuestCompletedWindow": the name of the quest just collected under the quest-complete banner. A
// tap anywhere, or `autoCloseSeconds` after it opened, sends the banner away and then closes the
// window.

#include <string_view>

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/quests/quest_completed_window_view_model.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class QuestCompleteFxController;

class QuestCompletedWindowView final : public BaseWindowView<QuestCompletedWindowViewModel> {
 public:
  static constexpr std::string_view VIEW_NAME = "QuestCompletedWindow";

  // Scene values.
  UiRef questNameLabel;
  UiRef tapArea;
  Ref<QuestCompleteFxController> banner;
  float autoCloseSeconds = 3.0f;

 protected:
  void OnSetup(QuestCompletedWindowViewModel& viewModel) override;
  void Update() override;

 private:
  // Once: a tap while the banner leaves closes nothing more.
  void Finish();

  bool _setUp = false;
  bool _finishing = false;
  float _openFor = 0.0f;
};

}  // namespace burrow
