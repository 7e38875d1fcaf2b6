/*
 * Checks how label markup is split into coloured runs and how colour words and hex codes are read.
 * Parse gives the runs with their optional colours, Plain the text that remains for the reader,
 * and ParseColor a colour or nothing.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/rich_text.hpp"

#include <gtest/gtest.h>

namespace burrow {
namespace {

TEST(RichTextTest, ColourTagsMakeRuns) {
  const auto runs = RichText::Parse("Level <color=#00FF02>+5</color> done");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Level ");
  EXPECT_FALSE(runs[0].color);
  EXPECT_EQ(runs[1].text, "+5");
  ASSERT_TRUE(runs[1].color);
  EXPECT_FLOAT_EQ(runs[1].color->r, 0.0f);
  EXPECT_FLOAT_EQ(runs[1].color->g, 1.0f);
  // Hex 02 is 2 of 255, about 0.0078, which a float cannot hold exactly, so this allows a small
  // error.
  EXPECT_NEAR(runs[1].color->b, 2.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[2].text, " done");
  EXPECT_FALSE(runs[2].color);
}

TEST(RichTextTest, NestedTagsRestoreTheOuterColour) {
  const auto runs = RichText::Parse("<color=yellow>a<color=red>b</color>c</color>");
  ASSERT_EQ(runs.size(), 3u);
  // After the inner close the text must return to yellow, not to no colour, so the parser has to
  // remember enclosing colours.
  EXPECT_EQ(runs[0].color, runs[2].color);
  EXPECT_EQ(runs[1].color, RichText::ParseColor("red"));
}

TEST(RichTextTest, BrokenOrUnknownMarkupIsShownNotLost) {
  // An opening tag that is not understood stays as typed, while a closing colour tag is dropped
  // even if nothing opened it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a < b", "a < b"},
      {"<color=nope>x</color>", "<color=nope>x"},
      {"<sprite=3>x", "<sprite=3>x"},
      {"</color>stray close", "stray close"},
      {"<b>bold</b> <size=40>big</size>", "bold big"},
      {"<color=\"#FFF\">q</color>", "q"},
      {"unclosed <color=#FFF", "unclosed <color=#FFF"},
      {"", ""},
  };
  for (const auto& [input, plain] : cases) EXPECT_EQ(RichText::Plain(input), plain) << input;
}

TEST(RichTextTest, ColourForms) {
  EXPECT_EQ(RichText::ParseColor("#F00"), glm::vec4(1, 0, 0, 1));
  // Eight digits put alpha last: hex 80 is 128, so alpha is 128/255.
  EXPECT_EQ(RichText::ParseColor("#FF000080")->a, 128.0f / 255.0f);
  EXPECT_EQ(RichText::ParseColor("Yellow"), RichText::ParseColor("yellow"));
  EXPECT_FALSE(RichText::ParseColor("#12345"));
  EXPECT_FALSE(RichText::ParseColor("#GG0000"));
  EXPECT_FALSE(RichText::ParseColor(""));
}

}  // namespace
}  // namespace burrow
#endif
