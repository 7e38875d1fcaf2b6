#pragma once
// The progress toast: a drawer row that pops up (ease out-back) while a toast is on and shrinks
// away (ease in-back) when it goes, playing its particles as it comes.

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_hud/quest_drawer_item_view.hpp"
#include "game/quest_hud/quest_toasts_view_model.hpp"

namespace burrow {

class ParticleEffect;

class QuestToastView final : public BaseView<QuestToastsViewModel> {
 public:
  static constexpr float SCALE_SECONDS = 0.35f;

  // Scene values: the node that scales, the row that shows the quest, the particles (optional).
  UiRef root;
  Ref<QuestDrawerItemView> itemView;
  Ref<ParticleEffect> particles;

 protected:
  void OnSetup(QuestToastsViewModel& viewModel) override;
  void OnDisableImpl() override;

 private:
  void OnHasToast(bool hasToast);
  void OnToastViewModel(QuestDrawerItemViewModel* item);
  void SetScale(float scale);

  bool _initialised = false;
  Sequence _scale;
};

}  // namespace burrow
