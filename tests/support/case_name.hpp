#pragma once
// Readable names for parameterised test cases: GoogleTest otherwise prints a case's raw bytes, which
// differ from build to build and say nothing about the case.

#include <string>
#include <string_view>

namespace burrow::test {

// `text` as a GoogleTest case name: letters and digits kept, every other run of characters becomes
// one underscore ("full stretch, inset" -> "full_stretch_inset").
std::string CaseName(std::string_view text);

// For INSTANTIATE_TEST_SUITE_P over cases with a `what` member.
struct NameFromWhat {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.what);
  }
};

}  // namespace burrow::test
