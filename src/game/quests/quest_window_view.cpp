/*
 * Connects the quest window's widgets to its view model once, at setup. Text, icon and visibility
 * flow from the view model's observable values to the widgets, while clicks flow back as commands.
 * A widget whose reference or component is missing loses its text, icon or visibility binding and
 * the others still work.
 */
#include "game/quests/quest_window_view.hpp"

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/ui/window_button_binding.hpp"

namespace burrow {
namespace {

// Null both when the reference leads to no node and when the node has no label, so callers need
// one test.
TextLabel* LabelOf(const UiRef& ref) {
  UiNode* node = ref.Get();
  return node != nullptr ? node->GetComponent<TextLabel>() : nullptr;
}

}  // namespace

void QuestWindowView::OnSetup(QuestWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  if (TextLabel* label = LabelOf(titleLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.TitleText(), *label));
  if (TextLabel* label = LabelOf(descriptionLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.DescriptionText(), *label));
  if (TextLabel* label = LabelOf(progressLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.ProgressText(), *label));
  UiNode* iconNode = icon.Get();
  Image* image = iconNode != nullptr ? iconNode->GetComponent<Image>() : nullptr;
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  // The template's picture stays until the quest's icon has loaded.
  if (image != nullptr && assets != nullptr)
    Bind(std::make_unique<AddressImageBinding>(viewModel.IconUrl(), image->Sprite(), *image, *assets));
  // The start button shows until the quest is started, so this binding takes the flag inverted,
  // unlike the two below.
  if (UiNode* node = startButton.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.IsQuestStarted(), *node, true));
  if (UiNode* node = searchButton.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.ShowSearchButton(), *node));
  if (UiNode* node = collectButton.Get())
    Bind(std::make_unique<SetActiveBinding>(viewModel.ShowCollectButton(), *node));
  // The click handlers hold the view model by reference, so it must live as long as these bindings
  // do.
  Bind(std::make_unique<WindowButtonBinding>(startButton,
                                             [&viewModel] { viewModel.StartQuestCommand().Execute(); }));
  Bind(std::make_unique<WindowButtonBinding>(collectButton,
                                             [&viewModel] { viewModel.CollectQuestCommand().Execute(); }));
  Bind(std::make_unique<WindowButtonBinding>(searchButton,
                                             [&viewModel] { viewModel.CloseAndNavigate().Execute(); }));
  // Closing runs no quest command: the quest stays as it was.
  Bind(std::make_unique<WindowButtonBinding>(closeButton, [this] { PlayOnClose(); }));
}

}  // namespace burrow
