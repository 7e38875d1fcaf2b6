#pragma once
// The call-to-action button over a place: a tap runs the view model's command; the badge shows
// while the place asks for it.

#include "engine/ui/button.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/triggers/cta_trigger_view_model.hpp"

namespace burrow {

class UiNode;

class CtaTriggerView final : public BaseView<CtaTriggerViewModel> {
 public:
  void SetButton(Button& button) { _button = UiWidgetRef<Button>(button); }
  void SetBadge(UiNode& badge);
  Button* GetButton() const { return _button.Get(); }
  UiNode* Badge() const { return _badge.Get(); }

 protected:
  void OnSetup(CtaTriggerViewModel& viewModel) override;

 private:
  UiWidgetRef<Button> _button;
  UiRef _badge;
};

}  // namespace burrow
