#pragma once
// Structured values inside a table cell. A cell holding JSON is written in the file as a quoted
// CSV cell with its inner quotes doubled ("{""speed"":2}"), and the reader keeps it as text with
// its quotes; these helpers undo the CSV quoting and parse the object.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace burrow {

class JsonCell {
 public:
  // Strips the outer quote characters (one at each end, where present) and turns each doubled
  // quote into one: "{""a"":1}" becomes {"a":1}.
  static std::string Unquote(std::string_view cell);

  // The JSON object held in the cell, or nothing when the cell is empty, is not valid JSON or is
  // not an object. Never throws.
  static std::optional<nlohmann::ordered_json> ParseObject(std::string_view cell);
};

}  // namespace burrow
