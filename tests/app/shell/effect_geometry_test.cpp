/*
 * Measures the triangles that the effect builders write into a caller's vertex vector, and checks
 * how material properties turn into draw tints. The geometry tests look at extent, plane and
 * colour instead of exact vertex order, so tessellation can change as long as the shape holds. The
 * tint test reuses one material, so properties set in an earlier step still apply in the later
 * ones.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/effect_geometry.hpp"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/shell/material_tints.hpp"
#include "engine/render/material.hpp"

namespace burrow {
namespace {

TEST(EffectGeometryTest, RibbonHasItsWidthAndFacesTheCamera) {
  const glm::vec3 camera{0.0f, 10.0f, 0.0f};  // straight above a line along x
  std::vector<ColorVertex> out;
  // Each point holds position, full width and colour. Width 2 puts the edges 1 to either side of
  // the line, hence the widest z of 1. The repeated point would make a zero-length segment with no
  // direction to offset from; merging it leaves 2 segments x 2 triangles x 3 vertices = 12.
  EffectGeometry::Ribbon({{{0, 0, 0}, 2.0f, {1, 0, 0, 1}},
                          {{5, 0, 0}, 2.0f, {1, 0, 0, 1}},
                          {{5, 0, 0}, 2.0f, {1, 0, 0, 1}},
                          {{10, 0, 0}, 0.5f, {0, 0, 1, 1}}},
                         camera, out);
  ASSERT_EQ(out.size(), 12u) << "two segments (the repeated point is merged), two triangles each";
  float widest = 0.0f;
  for (const ColorVertex& v : out) {
    EXPECT_NEAR(v.position.y, 0.0f, 1e-5f) << "seen from above, the ribbon lies flat";
    widest = std::max(widest, std::abs(v.position.z));
  }
  EXPECT_NEAR(widest, 1.0f, 1e-5f);
  EXPECT_EQ(out.back().color, glm::vec4(0, 0, 1, 1)) << "colour runs along the points";
}

TEST(EffectGeometryTest, TooFewPointsOrBrokenOnesGiveNothing) {
  std::vector<ColorVertex> out;
  EffectGeometry::Ribbon({}, {0, 1, 0}, out);
  EffectGeometry::Ribbon({{{1, 0, 0}, 1.0f, {1, 1, 1, 1}}}, {0, 1, 0}, out);
  // Without the NaN point a single one remains, which cannot span a segment.
  EffectGeometry::Ribbon({{{1, 0, 0}, 1.0f, {1, 1, 1, 1}}, {{NAN, 0, 0}, 1.0f, {1, 1, 1, 1}}}, {0, 1, 0},
                         out);
  // Zero size covers no area, and zero alpha in the next two calls would be invisible.
  EffectGeometry::Sprite({0, 0, 0}, 0.0f, {1, 1, 1, 1}, {1, 0, 0}, {0, 1, 0}, out);
  EffectGeometry::Sprite({0, 0, 0}, 1.0f, {1, 1, 1, 0}, {1, 0, 0}, {0, 1, 0}, out);
  EffectGeometry::Disc(glm::mat4(1.0f), {1, 1, 1, 0}, out);
  EXPECT_TRUE(out.empty());
}

TEST(EffectGeometryTest, SpriteSpansItsSizeAcrossTheView) {
  std::vector<ColorVertex> out;
  EffectGeometry::Sprite({3, 2, 1}, 2.0f, {1, 1, 1, 1}, {1, 0, 0}, {0, 1, 0}, out);
  ASSERT_FALSE(out.empty());
  for (const ColorVertex& v : out) {
    EXPECT_NEAR(v.position.z, 1.0f, 1e-5f);
    // Size is a diameter: 2 gives a radius of 1. A plain square's corners would lie about 1.41
    // away and fail, so the outline has to be round.
    EXPECT_LE(glm::distance(v.position, glm::vec3(3, 2, 1)), 1.0f + 1e-5f);
  }
}

TEST(EffectGeometryTest, DiscFillsTheDecalBoxCrossSection) {
  // A ground decal: the unit box scaled to 8 x 8 and turned so its projection (+z) points down.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 3));
  // Scale applies first, then this turn, then the move. Local +z becomes world -y and local y
  // becomes world z, so the 8 x 8 face lies in the ground plane and reaches 4 from the centre.
  m = glm::rotate(m, glm::radians(90.0f), glm::vec3(1, 0, 0));
  m = glm::scale(m, glm::vec3(8, 8, 2));
  std::vector<ColorVertex> out;
  EffectGeometry::Disc(m, {0, 1, 0, 0.8f}, out, 16);
  ASSERT_FALSE(out.empty());
  float farthest = 0.0f;
  bool faint = false, rim = false;
  for (const ColorVertex& v : out) {
    EXPECT_NEAR(v.position.y, 0.0f, 1e-4f) << "flat on the ground";
    farthest = std::max(farthest, glm::distance(v.position, glm::vec3(2, 0, 3)));
    faint |= v.color.a < 0.5f;
    // Exact comparison works because the rim must carry the given alpha unscaled, while other
    // vertices fade below 0.5.
    rim |= v.color.a == 0.8f;
  }
  EXPECT_NEAR(farthest, 4.0f, 1e-3f);
  EXPECT_TRUE(faint);
  EXPECT_TRUE(rim);
}

TEST(MaterialTintsTest, CharacterEffectPropertiesBecomeTints) {
  // White is neutral when multiplied, so a missing material leaves colours unchanged.
  EXPECT_EQ(MaterialTints::From(nullptr).color, glm::vec4(1.0f));
  Material material;
  material.setColor({0.5f, 0.25f, 1.0f, 1.0f});
  DrawMaterial plain = MaterialTints::From(&material);
  EXPECT_EQ(plain.color, material.color());
  EXPECT_EQ(plain.overlay.a, 0.0f);
  EXPECT_EQ(plain.fresnel.a, 0.0f);
  EXPECT_EQ(plain.glow.a, 0.0f);

  material.SetColor("_OverlayColor", {1, 0, 0, 1});
  material.SetFloat("_OverlayIntensity", 0.7f);
  material.SetColor("_FresnelColor", {0, 1, 0, 1});
  material.SetFloat("_FresnelIntensity", 2.0f);
  material.SetFloat("_FresnelValue", 4.0f);
  material.SetFloat("_GlowValue", 0.5f);
  const DrawMaterial tinted = MaterialTints::From(&material);
  // Intensity lands in the alpha channel: colour alpha 1 with intensity 0.7 gives 0.7. Fresnel's
  // 2.0 shows that it is not clamped to 1, and glow borrows its rgb from the material colour.
  EXPECT_EQ(tinted.overlay, glm::vec4(1, 0, 0, 0.7f));
  EXPECT_EQ(tinted.fresnel, glm::vec4(0, 1, 0, 2.0f));
  EXPECT_EQ(tinted.fresnelPower, 4.0f);
  EXPECT_EQ(tinted.glow, glm::vec4(0.5f, 0.25f, 1.0f, 0.5f));

  material.SetFloat("_OverlayIntensity", NAN);
  material.SetFloat("_FresnelValue", -3.0f);
  const DrawMaterial broken = MaterialTints::From(&material);
  EXPECT_EQ(broken.overlay.a, 0.0f);
  // The power must stay positive, as zero raised to a negative power is infinite.
  EXPECT_GT(broken.fresnelPower, 0.0f);
}

}  // namespace
}  // namespace burrow
#endif
