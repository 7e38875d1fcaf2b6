/*
 * Connects the farm window's widgets to its view model when the window is set up. The title,
 * amount, bar, icon and upgrade list are each bound only if what they need is present, so an
 * incomplete scene still gives a working window. The two buttons go the other way, turning clicks
 * into a close or a collect command.
 */
#include "game/farms/farm_window_view.hpp"

#include <memory>
#include <string>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/bindings/view_model_binding.hpp"
#include "game/ui/window_button_binding.hpp"

namespace burrow {
namespace {

// Null both for an unset reference and for a node without a TextLabel; callers then skip the
// binding.
TextLabel* LabelOf(const UiRef& ref) {
  UiNode* node = ref.Get();
  return node != nullptr ? node->GetComponent<TextLabel>() : nullptr;
}

}  // namespace

void FarmWindowView::OnSetup(FarmWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  if (TextLabel* label = LabelOf(titleLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.Title(), *label));
  if (TextLabel* label = LabelOf(amountLabel))
    Bind(std::make_unique<TmpTextBinding>(viewModel.AmountText(), *label));
  if (ProgressBarView* bar = progressBar.Get())
    Bind(std::make_unique<ViewModelBinding<ProgressBarViewModel, ProgressBarView>>(&viewModel.Progress(),
                                                                                   *bar));
  UiNode* iconNode = resourceIcon.Get();
  Image* icon = iconNode != nullptr ? iconNode->GetComponent<Image>() : nullptr;
  // The icon is loaded through the engine's asset service, so without a running engine or that
  // service the image is left as it is.
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  // The template's picture stays until the resource's icon has loaded.
  if (icon != nullptr && assets != nullptr)
    Bind(std::make_unique<AddressImageBinding>(viewModel.IconAddress(), icon->Sprite(), *icon, *assets));
  Bind(std::make_unique<WindowButtonBinding>(closeButton, [this] { PlayOnClose(); }));
  // The command is looked up on each click and may be null, in which case the click does nothing.
  // The view model is captured by reference, so it must outlive this binding.
  Bind(std::make_unique<WindowButtonBinding>(collectButton, [&viewModel] {
    if (ICommand* collect = viewModel.CollectCommand()) collect->Execute();
  }));
  // Without a cell template the window shows the stock alone rather than an error per upgrade.
  if (upgradeCellTemplate)
    Bind(std::make_unique<ListBinding<UpgradeCellViewModel, UpgradeCellView>>(
        upgradeCellTemplate, upgradeList.Get(), viewModel.UpgradeViewModels()));
}

}  // namespace burrow
