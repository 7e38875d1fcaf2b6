#pragma once
// The dive timer's HUD piece: a radial ring that empties while the worm waits under a hole.

#include "engine/scene/ref.hpp"
#include "game/bindings/instant_radial_progress_bar_view.hpp"
#include "game/entities/base_view.hpp"
#include "game/underground_attack/underground_attack_view_model.hpp"

namespace burrow {

class UndergroundAttackView final : public BaseView<UndergroundAttackViewModel> {
 public:
  // Scene value: the ring.
  Ref<InstantRadialProgressBarView> _progressBarView;

 protected:
  void OnSetup(UndergroundAttackViewModel& viewModel) override {
    if (InstantRadialProgressBarView* bar = _progressBarView.Get()) bar->Setup(&viewModel.ProgressBar());
  }
  // The ring borrows this view's model: it lets go first.
  void OnDestroyImpl() override { ReleaseRing(); }

 public:
  // Before the view is handed back to the canvas, or shown again for another hole.
  void ReleaseRing() {
    if (InstantRadialProgressBarView* bar = _progressBarView.Get()) bar->DestroyViewModel();
  }
};

}  // namespace burrow
