/*
 * Splits marked-up label text into runs of one colour each and reads colour values. Parse walks
 * the text once: a '<' with a later '>' goes to ReadTag, which sorts the tag and asks ParseColor
 * for the value of a colour tag. A stack of open colours decides the colour of the pending text
 * when flush closes a run. No state outlives a call, and input that cannot be read comes back as
 * text or as nullopt.
 */
#include "app/shell/rich_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace burrow {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // signed char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

struct NamedColor {
  std::string_view name;
  glm::vec4 color;
};

constexpr std::array kNamedColors{
    NamedColor{"red", {1.0f, 0.0f, 0.0f, 1.0f}},      NamedColor{"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    NamedColor{"blue", {0.0f, 0.0f, 1.0f, 1.0f}},     NamedColor{"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    NamedColor{"white", {1.0f, 1.0f, 1.0f, 1.0f}},    NamedColor{"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    NamedColor{"orange", {1.0f, 0.65f, 0.0f, 1.0f}},  NamedColor{"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    NamedColor{"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},  NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1.0f}},     NamedColor{"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
    NamedColor{"brown", {0.65f, 0.16f, 0.16f, 1.0f}}, NamedColor{"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
};

enum class TagKind { ColorOpen, ColorClose, Dropped, Unknown };

struct Tag {
  TagKind kind = TagKind::Unknown;
  glm::vec4 color{1.0f};
};

Tag ReadTag(std::string_view body) {
  const std::string lower = Lower(body);
  if (lower == "/color") return Tag{TagKind::ColorClose};
  if (lower.rfind("color=", 0) == 0) {
    // Cut from the body as written: Lower keeps the length, so offset 6 fits both strings, and
    // ParseColor ignores case itself.
    std::string_view value = body.substr(6);
    // The size test keeps a lone quote, which is its own front and back, from making size() - 2
    // wrap around.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    if (auto color = RichText::ParseColor(value)) return Tag{TagKind::ColorOpen, *color};
    return Tag{TagKind::Unknown};
  }
  if (lower == "b" || lower == "/b" || lower == "i" || lower == "/i" || lower == "/size" ||
      lower.rfind("size=", 0) == 0) {
    return Tag{TagKind::Dropped};
  }
  return Tag{TagKind::Unknown};
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    const std::string lower = Lower(value);
    for (const NamedColor& named : kNamedColors) {
      if (named.name == lower) return named.color;
    }
    return std::nullopt;
  }
  const std::string_view hex = value.substr(1);
  std::vector<int> digits;
  for (const char c : hex) {
    const auto digit = HexDigit(c);
    if (!digit) return std::nullopt;
    digits.push_back(*digit);
  }
  // Starts at all ones, so alpha stays 1 when only three channels are given.
  glm::vec4 color{1.0f};
  if (digits.size() == 3 || digits.size() == 4) {
    // Times 17 repeats the digit: F gives 15 * 17 = 255 and 8 gives 136, the same as 88 in the
    // long form.
    for (size_t i = 0; i < digits.size(); ++i)
      color[static_cast<int>(i)] = static_cast<float>(digits[i] * 17) / 255.0f;
    return color;
  }
  if (digits.size() == 6 || digits.size() == 8) {
    for (size_t i = 0; i < digits.size() / 2; ++i) {
      color[static_cast<int>(i)] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
    return color;
  }
  return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
  std::vector<RichTextRun> runs;
  std::vector<glm::vec4> colors;  // open colour tags, innermost last
  std::string current;
  // Ends the pending text in the innermost open colour. Text of the same colour as the last run
  // joins it, so "a<color=red></color>b" gives one run, "ab".
  const auto flush = [&] {
    if (current.empty()) return;
    std::optional<glm::vec4> color;
    if (!colors.empty()) color = colors.back();
    if (!runs.empty() && runs.back().color == color) {
      runs.back().text += current;
    } else {
      runs.push_back(RichTextRun{std::move(current), color});
    }
    // A moved-from string has unspecified content, so it is emptied before reuse.
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      current += text[i++];
      continue;
    }
    const Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
    switch (tag.kind) {
      case TagKind::ColorOpen:
        // Flushed before the stack changes, since the text so far belongs to the colour outside
        // this tag.
        flush();
        colors.push_back(tag.color);
        break;
      case TagKind::ColorClose:
        flush();
        // A closing tag with no colour open is swallowed and changes nothing.
        if (!colors.empty()) colors.pop_back();
        break;
      case TagKind::Dropped:
        break;
      case TagKind::Unknown:
        current.append(text.substr(i, close - i + 1));
        break;
    }
    i = close + 1;
  }
  flush();
  return runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string plain;
  for (const RichTextRun& run : Parse(text)) plain += run.text;
  return plain;
}

}  // namespace burrow
