#include "app/shell/sprite_style.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace burrow {
namespace {

struct Keyword {
  std::string_view word;
  glm::vec4 color;
  char glyph;
};

// Looked for in the lower-cased address, first match wins.
constexpr std::array kKeywords{
    Keyword{"heart", {0.90f, 0.20f, 0.25f, 1.0f}, 'H'}, Keyword{"health", {0.90f, 0.20f, 0.25f, 1.0f}, 'H'},
    Keyword{"scrap", {0.72f, 0.60f, 0.45f, 1.0f}, 'S'}, Keyword{"coin", {1.00f, 0.80f, 0.20f, 1.0f}, '$'},
    Keyword{"goo", {0.45f, 0.90f, 0.35f, 1.0f}, 'G'},   Keyword{"crystal", {0.55f, 0.80f, 1.00f, 1.0f}, 'C'},
    Keyword{"key", {1.00f, 0.85f, 0.30f, 1.0f}, 'K'},   Keyword{"xp", {0.60f, 0.45f, 1.00f, 1.0f}, 'X'},
    Keyword{"star", {1.00f, 0.90f, 0.30f, 1.0f}, '*'},  Keyword{"close", {0.85f, 0.30f, 0.30f, 1.0f}, 'x'},
    Keyword{"lock", {0.60f, 0.60f, 0.65f, 1.0f}, 'L'},  Keyword{"quest", {1.00f, 0.75f, 0.20f, 1.0f}, '!'},
    Keyword{"arrow", {1.00f, 1.00f, 1.00f, 1.0f}, '>'}, Keyword{"badge", {0.95f, 0.25f, 0.20f, 1.0f}, '!'},
    Keyword{"worm", {0.85f, 0.55f, 0.45f, 1.0f}, 'W'},  Keyword{"hero", {0.40f, 0.65f, 0.95f, 1.0f}, 'P'},
};

uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// A bright, not too saturated colour from the hash, so unknown icons differ from each other.
glm::vec4 HashColor(uint32_t hash) {
  const float hue = static_cast<float>(hash % 360u) / 60.0f;
  const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
  glm::vec3 rgb{0.0f};
  switch (static_cast<int>(hue)) {
    case 0:
      rgb = {1.0f, x, 0.0f};
      break;
    case 1:
      rgb = {x, 1.0f, 0.0f};
      break;
    case 2:
      rgb = {0.0f, 1.0f, x};
      break;
    case 3:
      rgb = {0.0f, x, 1.0f};
      break;
    case 4:
      rgb = {x, 0.0f, 1.0f};
      break;
    default:
      rgb = {1.0f, 0.0f, x};
      break;
  }
  rgb = 0.35f + 0.6f * rgb;
  return {rgb, 1.0f};
}

}  // namespace

SpriteStyle SpriteStyles::For(std::string_view address) {
  if (address.empty()) return SpriteStyle{};
  std::string lower(address);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const Keyword& keyword : kKeywords) {
    if (lower.find(keyword.word) != std::string::npos) return SpriteStyle{keyword.color, keyword.glyph};
  }
  // The icon letter is the first letter of the picture's own name ("Icons/Shovel" -> 'S').
  const size_t slash = address.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
  char glyph = '?';
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      glyph = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    }
  }
  return SpriteStyle{HashColor(Fnv1a(address)), glyph};
}

}  // namespace burrow
