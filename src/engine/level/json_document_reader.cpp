#include "engine/level/json_document_reader.hpp"

#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace burrow {
namespace {

using nlohmann::json;

// Line and column (both from 1) of a byte offset.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// nlohmann's own document builder, which without exceptions forgets where parsing failed; this one
// keeps the offset and the reason.
class LocatingDomParser : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  explicit LocatingDomParser(json& root) : json_sax_dom_parser(root, false) {}

  template <class Exception>
  bool parse_error(size_t position, const std::string& token, const Exception& error) {
    if constexpr (std::is_same_v<Exception, json::out_of_range>) {
      // The lexer stands just past the number; point at its first character.
      offset = position >= token.size() ? position - token.size() : 0;
      message = fmt::format("number out of range: {0}", token);
    } else {
      // The position is one past the offending character.
      offset = position > 0 ? position - 1 : 0;
      message = fmt::format("syntax error: {0}", error.what());
    }
    return json_sax_dom_parser::parse_error(position, token, error);
  }

  size_t offset = 0;
  std::string message;
};

}  // namespace

std::optional<size_t> JsonDocumentReader::FindTooDeep(std::string_view text, size_t maxDepth) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) return i;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

std::optional<json> JsonDocumentReader::Parse(std::string_view fileName, std::string_view text,
                                              size_t maxDepth, std::vector<std::string>& problems) {
  const auto report = [&](size_t offset, std::string_view message) {
    const auto [line, column] = LineAndColumn(text, offset);
    problems.push_back(fmt::format("{0}:{1}:{2}: {3}", fileName, line, column, message));
  };
  if (const std::optional<size_t> tooDeep = FindTooDeep(text, maxDepth)) {
    report(*tooDeep, fmt::format("lists and objects nested more than {0} deep", maxDepth));
    return std::nullopt;
  }
  json root;
  LocatingDomParser builder(root);
  try {
    if (!json::sax_parse(text.begin(), text.end(), &builder) || builder.is_errored()) {
      report(builder.offset, builder.message.empty() ? "not a JSON document" : builder.message);
      return std::nullopt;
    }
  } catch (const json::exception& error) {
    // Not expected from text input; still the file's problem, never the game's end.
    problems.push_back(fmt::format("{0}: {1}", fileName, error.what()));
    return std::nullopt;
  }
  return root;
}

}  // namespace burrow
