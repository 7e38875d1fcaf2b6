#pragma once
// Timers as the player reads them: "45s", "5m 30s", "2h 5m", "3d 4h", "12 Days". Whole seconds in,
// text out; see Format for the shapes.

#include <cstdint>
#include <string>

namespace burrow {

class AbbreviatedTimeFormatter {
 public:
  // Whole seconds of a float time: rounded down; NaN, infinite and negative times read 0, and
  // times beyond the 64-bit range read its largest value.
  static int64_t WholeSeconds(float seconds);

  // Writes `totalSeconds` (negative reads 0) into `out`, reusing its capacity. Unshortened, every
  // unit from the largest non-zero one down is written ("1d 0h 5m 3s"); shortened, only the two
  // largest, zero tails dropped ("2h 5m", "2h", "5m 30s"), and ten days or more as "12 Days".
  // `keepMinutes` keeps the minutes after days and hours. A `unitSize` above 0 wraps each unit
  // letter in "<size=N>" and "</size>" rich-text tags.
  static void Format(std::string& out, int64_t totalSeconds, bool shorten, int unitSize, bool keepMinutes);
};

}  // namespace burrow
