#pragma once
// One heart of the health row: a filled heart image over its empty outline.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/heart_hp_view_model.hpp"

namespace burrow {

class HeartView final : public BaseView<HeartHpViewModel> {
 public:
  // Scene value: the filled image.
  UiRef fill;

 protected:
  void OnSetup(HeartHpViewModel& viewModel) override;
};

}  // namespace burrow
