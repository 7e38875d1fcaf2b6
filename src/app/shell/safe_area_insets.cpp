/*
 * Turns a text of four edge insets into the part of the screen that stays usable. Parse splits at
 * the commas and hands each trimmed piece to ReadPixels, and the first problem found becomes the
 * error of the result. SafeRectOn subtracts the insets from a given size, and ApplyToScreen does
 * so for the current screen and stores the outcome there.
 */
#include "app/shell/safe_area_insets.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

constexpr std::array<const char*, 4> kSides = {"left", "bottom", "right", "top"};

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The reason one value cannot be used, or nothing.
std::optional<std::string> ReadPixels(std::string_view text, const char* side, float& out) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole piece must be consumed, so "12px" is refused although its first two characters are a
  // number.
  if (text.empty() || error != std::errc() || at != end) {
    return fmt::format("the {0} inset '{1}' is not a number of pixels", side, text);
  }
  // from_chars also accepts "inf" and "nan", and a double beyond float's range must not reach the
  // cast below.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return fmt::format("the {0} inset '{1}' is not a finite number of pixels", side, text);
  }
  if (value < 0.0) return fmt::format("the {0} inset '{1}' is below 0", side, text);
  out = static_cast<float>(value);
  return std::nullopt;
}

}  // namespace

SafeAreaInsetsParse SafeAreaInsets::Parse(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // With no comma left the count is npos, which takes the rest of the text. A trailing comma
    // therefore yields an empty last piece: "1,2,3," has four pieces and fails in ReadPixels
    // instead.
    pieces.push_back(Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (pieces.size() != kSides.size()) {
    return {
        std::nullopt,
        fmt::format("'{0}' is not four insets in pixels: give left,bottom,right,top, e.g. 0,0,0,132", text)};
  }
  std::array<float, 4> values{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (auto problem = ReadPixels(pieces[i], kSides[i], values[i])) return {std::nullopt, *problem};
  }
  return {SafeAreaInsets{values[0], values[1], values[2], values[3]}, {}};
}

std::optional<ScreenRect> SafeAreaInsets::SafeRectOn(int width, int height) const {
  // For example, insets 0,0,0,132 on a 1080 x 1920 screen leave 1080 x 1788.
  const ScreenRect rect{left, bottom, static_cast<float>(width) - left - right,
                        static_cast<float>(height) - bottom - top};
  // Written as a negated "greater than" so that a NaN size is refused too.
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return std::nullopt;
  return rect;
}

void SafeAreaInsets::ApplyToScreen() const {
  const std::optional<ScreenRect> rect = SafeRectOn(Screen::width(), Screen::height());
  if (!rect) {
    Debug::LogWarningF(
        "Safe area: insets left {0}, bottom {1}, right {2}, top {3} leave nothing of the {4}x{5} screen; the "
        "whole screen stays safe",
        left, bottom, right, top, Screen::width(), Screen::height());
    Screen::SetSafeArea(
        {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    return;
  }
  Screen::SetSafeArea(*rect);
}

}  // namespace burrow
