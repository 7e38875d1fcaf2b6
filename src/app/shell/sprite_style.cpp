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

// 0xRRGGBB as a colour, so the stand-ins read like the art's palette.
constexpr glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

constexpr glm::vec4 kSteel = Hex(0xA7ADB5);
constexpr glm::vec4 kLime = Hex(0x9BE34A);
constexpr glm::vec4 kGold = Hex(0xE8C547);
constexpr glm::vec4 kCyan = Hex(0x5FE1F2);
constexpr glm::vec4 kHeartRed = Hex(0xE6333F);
constexpr glm::vec4 kWhite = Hex(0xFFFFFF);

struct Named {
  std::string_view address;
  SpriteStyle style;
};

// The game's own pictures whose names say too little for the keywords below: the keys that are
// passes and permits, and the HUD's bars, overlays and markers (glyph 0: drawn as a plain shape).
constexpr std::array kNamed{
    Named{"Icons/Items/BridgePass", {kGold, 'K'}},
    Named{"Icons/Items/FarmPermit", {kGold, 'K'}},
    Named{"UI/CargoBar", {Hex(0xE0A040), 0}},
    Named{"UI/CargoBarFull", {Hex(0xE0503A), 0}},
    // The damage flash over the whole screen: faint, so the game's own fade decides how much shows.
    Named{"UI/Vignette", {Hex(0xB01020, 0.45f), 0}},
    Named{"UI/HomeIcon", {Hex(0xF2D27A), '^'}},
    Named{"UI/DropIcon", {Hex(0xFF9A3C), 'v'}},
    Named{"UI/DrawerGrip", {Hex(0x8C8F99), '='}},
    Named{"UI/QuestDrawer", {Hex(0x3A3447), 0}},
};

struct Keyword {
  std::string_view word;
  glm::vec4 color;
  char glyph;
};

// Looked for in the lower-cased address, first match wins.
constexpr std::array kKeywords{
    Keyword{"heart", kHeartRed, 'H'},
    Keyword{"health", kHeartRed, 'H'},
    Keyword{"scrap", kSteel, 'S'},
    Keyword{"coin", {1.00f, 0.80f, 0.20f, 1.0f}, '$'},
    Keyword{"goo", kLime, 'G'},
    Keyword{"crystal", kCyan, 'C'},
    Keyword{"key", kGold, 'K'},
    Keyword{"xp", {0.60f, 0.45f, 1.00f, 1.0f}, 'X'},
    Keyword{"star", {1.00f, 0.90f, 0.30f, 1.0f}, '*'},
    Keyword{"close", {0.85f, 0.30f, 0.30f, 1.0f}, 'x'},
    Keyword{"lock", {0.60f, 0.60f, 0.65f, 1.0f}, 'L'},
    Keyword{"quest", {1.00f, 0.75f, 0.20f, 1.0f}, '!'},
    Keyword{"arrow", kWhite, '>'},
    Keyword{"badge", {0.95f, 0.25f, 0.20f, 1.0f}, '!'},
    Keyword{"worm", {0.85f, 0.55f, 0.45f, 1.0f}, 'W'},
    Keyword{"hero", {0.40f, 0.65f, 0.95f, 1.0f}, 'P'},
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
  for (const Named& named : kNamed) {
    if (named.address == address) return named.style;
  }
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
