/*
 * Scans a message once from left to right, copying plain text and turning recognised tags into
 * ANSI escapes or nothing. AnsiFor supplies the escape for a colour name.
 */
#include "engine/log/rich_text.hpp"

#include <array>
#include <utility>

namespace burrow {
namespace {

std::string_view AnsiFor(std::string_view colour) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kColours{{
      {"yellow", "\x1b[33m"},
      {"green", "\x1b[32m"},
      {"red", "\x1b[31m"},
      {"cyan", "\x1b[36m"},
      {"blue", "\x1b[34m"},
      {"magenta", "\x1b[35m"},
      {"white", "\x1b[37m"},
      {"orange", "\x1b[33m"},
      {"grey", "\x1b[90m"},
  }};
  for (const auto& [name, code] : kColours) {
    if (name == colour) return code;
  }
  return "\x1b[39m";
}

}  // namespace

std::string RichTextForConsole(std::string_view message, bool ansi) {
  std::string out;
  out.reserve(message.size() + 8);
  size_t i = 0;
  while (i < message.size()) {
    if (message[i] != '<') {
      out.push_back(message[i++]);
      continue;
    }
    // A tag must close before another '<' opens. In "1 < 2" no '>' follows, so the '<' is copied
    // and the scan moves on by one character, which lets a later '<' be tried on its own.
    const size_t close = message.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || message[close] == '<') {
      out.push_back(message[i++]);  // a lone '<', not the start of a tag
      continue;
    }
    const std::string_view tag = message.substr(i + 1, close - i - 1);
    // The prefix is six characters long, so "color=red" hands "red" to AnsiFor, which matches
    // names exactly, case included.
    if (tag.rfind("color=", 0) == 0) {
      if (ansi) out.append(AnsiFor(tag.substr(6)));
    } else if (tag == "/color") {
      // Restores the default foreground colour and leaves other terminal attributes alone.
      if (ansi) out.append("\x1b[39m");
    } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
      // bold and italic are dropped on the console
    } else {
      out.append(message.substr(i, close - i + 1));  // not markup: keep it as written
    }
    i = close + 1;
  }
  return out;
}

}  // namespace burrow
