#include "game/saves/save_record.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include <fmt/format.h>

namespace burrow::save_detail {

double ShortestFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char digits[32];
  // fmt prints the shortest text that reads back as this float; as a double that text reads back
  // as the same float again.
  const auto end = fmt::format_to(digits, "{}", value);
  double shortest = static_cast<double>(value);
  std::from_chars(digits, end, shortest);
  return shortest;
}

std::string Dump(const Json& json) {
  // Texts that are not valid UTF-8 (an id typed into a table) get replacement characters rather
  // than failing the save.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MemberPath(std::string_view path, std::string_view member) {
  if (path.empty()) return std::string(member);
  return fmt::format("{}.{}", path, member);
}

std::string ElementPath(std::string_view path, size_t index) {
  return fmt::format("{}[{}]", path, index);
}

std::optional<Json> Parse(std::string_view text, std::string& error) {
  // The parser takes a NUL byte for the end of the input and never looks past it, so a record
  // followed by a NUL and anything at all would read as whole. No valid JSON holds a raw NUL.
  const size_t nul = text.find('\0');
  Json json =
      Json::parse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(nul, text.size())),
                  nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    error = "the text is not valid JSON";
    return std::nullopt;
  }
  if (nul != std::string_view::npos) {
    error = "the text has bytes after its JSON value";
    return std::nullopt;
  }
  return json;
}

}  // namespace burrow::save_detail
