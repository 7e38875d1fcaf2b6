#pragma once
// The rich-text tags the game's labels and log lines carry ("<color=#00FF02>+5</color>",
// "<color=yellow>..."), turned into runs of plain text with a colour. Unknown tags and broken
// markup are shown as written rather than lost; <b>, <i> and <size=..> are accepted and dropped
// (the desktop font has one weight and labels have their own size).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace burrow {

struct RichTextRun {
  std::string text;
  std::optional<glm::vec4> color;  // RGBA 0..1; absent: the label's own colour
};

class RichText {
 public:
  static std::vector<RichTextRun> Parse(std::string_view text);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, yellow, white, black, orange,
  // cyan, magenta, grey/gray, purple, brown, lime).
  static std::optional<glm::vec4> ParseColor(std::string_view value);
  // The text without any tags.
  static std::string Plain(std::string_view text);
};

}  // namespace burrow
