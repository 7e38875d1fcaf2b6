/*
 * Checks the colours and letters that stand in for sprites, looked up by sprite address. The icon
 * cases run through one parameterized test that compares colour channels and glyph; a separate
 * test covers the bars and the vignette, where contrast and transparency matter more than exact
 * values.
 */
#include "app/shell/sprite_style.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/case_name.hpp"

namespace burrow {
namespace {

struct StyleCase {
  std::string what;  // the sprite address
  // Packed as 0xRRGGBB, with no alpha.
  uint32_t rgb;
  char glyph;
};

class SpriteStyleTest : public ::testing::TestWithParam<StyleCase> {};

// The desktop build has no art: the game's icons must still be told apart at a glance, in the
// colours the art uses.
TEST_P(SpriteStyleTest, GameIconsGetTheirStandInColour) {
  const StyleCase& c = GetParam();
  const SpriteStyle style = SpriteStyles::For(c.what);
  // Style channels run from 0 to 1, so they are scaled to 255 and compared with the byte shifted
  // out of rgb: for 0xA7ADB5 red is 0xA7, or 167. The tolerance of half a step leaves room for
  // float rounding but not for a neighbouring byte value.
  EXPECT_NEAR(style.color.r * 255.0f, static_cast<float>((c.rgb >> 16) & 0xFFu), 0.5f);
  EXPECT_NEAR(style.color.g * 255.0f, static_cast<float>((c.rgb >> 8) & 0xFFu), 0.5f);
  EXPECT_NEAR(style.color.b * 255.0f, static_cast<float>(c.rgb & 0xFFu), 0.5f);
  EXPECT_EQ(style.glyph, c.glyph);
}

// Related items share one look on purpose: the key, the pass and the permit all expect the same
// yellow K.
INSTANTIATE_TEST_SUITE_P(Icons, SpriteStyleTest,
                         ::testing::Values(StyleCase{"Icons/Scrap", 0xA7ADB5, 'S'},
                                           StyleCase{"Icons/Items/ScrapCache", 0xA7ADB5, 'S'},
                                           StyleCase{"Icons/Goo", 0x9BE34A, 'G'},
                                           StyleCase{"Icons/Items/RustyKey", 0xE8C547, 'K'},
                                           StyleCase{"Icons/Items/BridgePass", 0xE8C547, 'K'},
                                           StyleCase{"Icons/Items/FarmPermit", 0xE8C547, 'K'},
                                           StyleCase{"Icons/Items/Crystal", 0x5FE1F2, 'C'},
                                           StyleCase{"UI/Heart", 0xE6333F, 'H'},
                                           StyleCase{"UI/Arrow", 0xFFFFFF, '>'}),
                         test::NameFromWhat{});

TEST(SpriteStyleBarsTest, TheFullCargoBarLooksDifferentFromTheFillingOne) {
  const SpriteStyle filling = SpriteStyles::For("UI/CargoBar");
  const SpriteStyle full = SpriteStyles::For("UI/CargoBarFull");
  EXPECT_NE(filling.color, full.color);
  EXPECT_EQ(filling.glyph, 0) << "a bar is a plain shape";
  EXPECT_LT(SpriteStyles::For("UI/Vignette").color.a, 1.0f) << "the vignette never hides the game";
}

}  // namespace
}  // namespace burrow
