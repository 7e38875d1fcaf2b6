/*
 * Builds test case names from free text.
 */
#include "support/case_name.hpp"

#include <cctype>

namespace burrow::test {

std::string CaseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      // The underscore waits for the next kept character, so none ends up at either end.
      if (gap && !name.empty()) name.push_back('_');
      name.push_back(c);
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? std::string("unnamed") : name;
}

}  // namespace burrow::test
