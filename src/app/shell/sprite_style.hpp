#pragma once
// How the desktop build shows a sprite address without the phone build's art: a colour and an
// icon letter that stay the same for the same address, with recognisable colours for the game's
// common pictures (hearts red, scrap steel grey, goo lime, keys gold, crystals cyan...).

#include <string_view>

#include <glm/vec4.hpp>

namespace burrow {

struct SpriteStyle {
  glm::vec4 color{1.0f};  // multiplied by the image's own colour
  char glyph = 0;         // a letter drawn over the picture; 0 for plain panels
};

class SpriteStyles {
 public:
  // An empty address is a plain panel: white (the image colour alone), no glyph.
  static SpriteStyle For(std::string_view address);
};

}  // namespace burrow
