#pragma once
// Reads the JSON of a file players and designers edit by hand, so that nothing in it can take the game
// down: a syntax error, a number no double holds (1e400) or lists and objects nested past a depth are
// each one report naming the file, line and column, and give no document. The depth is checked by a
// linear scan before anything is built, because nlohmann's copy, comparison, dump and our own walkers
// recurse once per level of nesting.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace burrow {

class JsonDocumentReader {
 public:
  // The document in `text`, or nothing with one problem appended ("file:line:column: ..."; lines and
  // columns count from 1, columns in bytes). `maxDepth` bounds lists and objects inside one another:
  // "[[1]]" is 2 deep.
  static std::optional<nlohmann::json> Parse(std::string_view fileName, std::string_view text,
                                             size_t maxDepth, std::vector<std::string>& problems);

  // The byte offset of the first list or object opened past `maxDepth` (outside strings), if any.
  static std::optional<size_t> FindTooDeep(std::string_view text, size_t maxDepth);
};

}  // namespace burrow
