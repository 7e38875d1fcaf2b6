#pragma once
// Attributes: named floats that upgrade levels set and stat formulas read as variables.

#include "game/economy/string_map.hpp"

namespace burrow {

using AttributeMap = StringMap<float>;

}  // namespace burrow
