#pragma once
// Shows an integer counter shortened the way the HUD writes amounts: 999, 1.5k, 12.3k, 2.5M
// (NumberFormatter with k_KILO, not truncated, decimals allowed).

#include <cstdint>
#include <string>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class TruncatedTmpTextBinding final : public BaseValueBinding<int32_t> {
 public:
  TruncatedTmpTextBinding(IObservableValue<int32_t>& amount, TextLabel& label);
  TruncatedTmpTextBinding(int32_t amount, TextLabel& label);

 protected:
  void OnUpdate(const int32_t& value) override;

 private:
  UiWidgetRef<TextLabel> _label;
  std::string _text;  // reused, so a changing counter does not allocate
};

}  // namespace burrow
