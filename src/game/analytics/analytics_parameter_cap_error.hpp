#pragma once
// An event that would carry more parameters than the most limited back end accepts.

#include <stdexcept>

namespace burrow {

class AnalyticsParameterCapError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace burrow
