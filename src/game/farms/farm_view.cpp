/*
 * Binds the amount label and the progress bar to the farm's view model, each independently of the
 * other.
 */
#include "game/farms/farm_view.hpp"

#include <memory>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/bindings/view_model_binding.hpp"

namespace burrow {

void FarmView::OnSetup(FarmViewModel& viewModel) {
  // An unset reference or a node without a TextLabel leaves the amount unbound, and the bar is
  // still set up.
  UiNode* node = amountText.Get();
  if (auto* label = node != nullptr ? node->GetComponent<TextLabel>() : nullptr)
    Bind(std::make_unique<TmpTextBinding>(viewModel.AmountText(), *label));
  if (ProgressBarView* bar = progressBar.Get())
    Bind(std::make_unique<ViewModelBinding<ProgressBarViewModel, ProgressBarView>>(&viewModel.Progress(),
                                                                                   *bar));
}

}  // namespace burrow
