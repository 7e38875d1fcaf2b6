/*
 * Turns a quoted CSV cell back into JSON text and parses it, trimming blanks first because the
 * unquoting looks only at the outermost characters.
 */
#include "game/config/json_cell.hpp"

#include "game/config/csv_cells.hpp"

namespace burrow {

std::string JsonCell::Unquote(std::string_view cell) {
  if (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
  if (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  std::string text;
  text.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    text.push_back(cell[i]);
    // Skips the second quote of a pair, so four quotes in a row become two.
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  return text;
}

std::optional<nlohmann::ordered_json> JsonCell::ParseObject(std::string_view cell) {
  const std::string text = Unquote(CsvCells::Trim(cell));
  if (text.empty()) return std::nullopt;
  // With exceptions off, malformed text yields a discarded value, which the is_object test below
  // also rejects.
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::nullopt;
  return value;
}

}  // namespace burrow
