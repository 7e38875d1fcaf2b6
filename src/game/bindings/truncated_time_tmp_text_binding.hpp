#pragma once
// Shows a countdown in seconds the short way a timer reads: 45s, 5m 30s, 5m, 2h 5m, 3d 4h, 12 Days
// (rounded down to whole seconds; NaN, infinite or negative times read "0s").

#include <cstdint>
#include <string>

#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class TruncatedTimeTmpTextBinding final : public BaseValueBinding<float> {
 public:
  TruncatedTimeTmpTextBinding(IObservableValue<float>& seconds, TextLabel& label);

  // See AbbreviatedTimeFormatter::Format (minutes after days are not kept).
  static std::string FormatAbbreviatedTimeSpanFromSeconds(int64_t totalSeconds, bool shorten = true,
                                                          int unitSize = 0);
  // The same into `out`, reusing its capacity.
  static void FormatAbbreviatedTimeSpanFromSeconds(std::string& out, int64_t totalSeconds, bool shorten,
                                                   int unitSize);

 protected:
  void OnUpdate(const float& value) override;

 private:
  UiWidgetRef<TextLabel> _label;
  std::string _text;  // reused, so a ticking timer does not allocate
};

}  // namespace burrow
