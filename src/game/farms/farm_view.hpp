#pragma once
// The stock bar over a farm building: "n / capacity" and a bar filling towards full.

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/bindings/progress_bar_view.hpp"
#include "game/entities/base_view.hpp"
#include "game/farms/farm_view_model.hpp"

namespace burrow {

class FarmView final : public BaseView<FarmViewModel> {
 public:
  // Scene values: the amount label and the bar.
  UiRef amountText;
  Ref<ProgressBarView> progressBar;

 protected:
  void OnSetup(FarmViewModel& viewModel) override;
};

}  // namespace burrow
