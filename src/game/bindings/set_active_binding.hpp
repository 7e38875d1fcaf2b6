#pragma once
// Shows or hides a scene object or a UI node after a boolean: shown while the value differs from
// `isInverted` (so an inverted binding hides its target while the value is true). A target that is
// gone is left alone.

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class UiNode;

class SetActiveBinding final : public BaseValueBinding<bool> {
 public:
  SetActiveBinding(IObservableValue<bool>& value, GameObject& target, bool isInverted = false);
  SetActiveBinding(bool value, GameObject& target, bool isInverted = false);
  SetActiveBinding(IObservableValue<bool>& value, UiNode& target, bool isInverted = false);
  SetActiveBinding(bool value, UiNode& target, bool isInverted = false);

 protected:
  void OnUpdate(const bool& value) override;

 private:
  Ref<GameObject> _object;
  UiRef _node;
  bool _isInverted;
};

}  // namespace burrow
