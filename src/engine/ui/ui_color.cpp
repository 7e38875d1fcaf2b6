#include "engine/ui/ui_color.hpp"

namespace burrow {

float ClampUnit(float value) {
  if (!(value > 0.0f)) return 0.0f;  // also NaN
  return value < 1.0f ? value : 1.0f;
}

}  // namespace burrow
