/*
 * Fills an upgrade's value into its description text.
 */
#include "game/economy/upgrade_config_entry.hpp"

#include <fmt/format.h>

namespace burrow {

std::string UpgradeConfigEntry::Description() const {
  static constexpr std::string_view PLACEHOLDER = "{0}";
  const std::string value = fmt::format("{}", _value);
  std::string text = _description;
  // The search resumes after the inserted value: "+{0}%" with 1.5 becomes "+1.5%".
  for (size_t at = text.find(PLACEHOLDER); at != std::string::npos;
       at = text.find(PLACEHOLDER, at + value.size())) {
    text.replace(at, PLACEHOLDER.size(), value);
  }
  return text;
}

}  // namespace burrow
