#include "game/quests/quest_completed_window_view.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "game/effects/quest_complete_fx_controller.hpp"
#include "game/ui/window_button_binding.hpp"
#include "game/ui/window_texts.hpp"

namespace burrow {

void QuestCompletedWindowView::OnSetup(QuestCompletedWindowViewModel& viewModel) {
  // No BaseWindowView::OnSetup: the background tap must send the banner away first, as every close does.
  ShowWindowText(questNameLabel, viewModel.QuestNameText());
  if (tapArea) Bind(std::make_unique<WindowButtonBinding>(tapArea, [this] { Finish(); }));
  if (blockerButton && blockerButton != tapArea)
    Bind(std::make_unique<WindowButtonBinding>(blockerButton, [this] { Finish(); }));
  if (QuestCompleteFxController* fx = banner.Get()) fx->Present();
  _setUp = true;
  _openFor = 0.0f;
}

void QuestCompletedWindowView::Update() {
  if (!_setUp || _finishing) return;
  const Engine* engine = Engine::Current();
  // Unscaled: a window may pause the game, and the banner must still go away.
  _openFor += engine != nullptr ? engine->time().unscaledDeltaTime() : 0.0f;
  if (_openFor >= autoCloseSeconds) Finish();
}

void QuestCompletedWindowView::Finish() {
  if (_finishing) return;
  _finishing = true;
  QuestCompleteFxController* fx = banner.Get();
  if (fx == nullptr) {
    PlayOnClose();
    return;
  }
  fx->Dismiss([this] { PlayOnClose(); });
}

}  // namespace burrow
