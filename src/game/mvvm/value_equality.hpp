#pragma once
// "Did it change?" for observables: value equality for numbers, booleans, enumerations, vectors
// and strings, identity for pointers (object references), and a NaN equals a NaN so that a stat
// stuck at NaN does not notify on every recomputation.

#include <cmath>
#include <type_traits>

namespace burrow {

template <typename T>
bool ValueEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

}  // namespace burrow
