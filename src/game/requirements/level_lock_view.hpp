#pragma once
// The "Lv n" label over a level-locked object, shown only while the lock is shut.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/requirements/level_lock_view_model.hpp"

namespace burrow {

class LevelLockView final : public BaseView<LevelLockViewModel> {
 public:
  // Scene values: the node hidden once unlocked, and the level's text label.
  UiRef content;
  UiRef levelText;

 protected:
  void OnSetup(LevelLockViewModel& viewModel) override;
};

}  // namespace burrow
