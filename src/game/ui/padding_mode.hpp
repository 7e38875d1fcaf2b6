#pragma once
// Which screen edges a safe-area component keeps the UI away from. Bit flags: a header takes Top, a
// bottom bar Bottom, a side panel Left or Right, a full-screen window all four. The values are the
// ones designers set in the scenes (1 is not a side).

#include <cstdint>

namespace burrow {

enum class PaddingMode : int32_t {
  None = 0,
  Left = 2,
  Right = 4,
  Top = 8,
  Bottom = 16,
};

inline constexpr int32_t kAllPaddingModes = 2 | 4 | 8 | 16;

constexpr PaddingMode operator|(PaddingMode a, PaddingMode b) {
  return static_cast<PaddingMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr bool HasFlag(PaddingMode mode, PaddingMode flag) {
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace burrow
