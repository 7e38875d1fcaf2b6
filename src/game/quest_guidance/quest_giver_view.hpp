#pragma once
// A quest giver's body: his trigger is on only while he offers an available quest (so a giver with
// nothing to give cannot be used), and he idles while he has nothing to say.

#include "engine/animation/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_guidance/quest_giver_view_model.hpp"

namespace burrow {

class QuestGiverView final : public BaseView<QuestGiverViewModel> {
 public:
  static constexpr std::string_view IDLE_PARAMETER = "IsIdle";

  // Scene values: the trigger's object and the body's animator (either may be missing).
  Ref<GameObject> _trigger;
  Ref<Animator> _animator;

 protected:
  void OnSetup(QuestGiverViewModel& viewModel) override;

 private:
  void OnShowTrigger(bool show);
};

}  // namespace burrow
