/*
 * Flattens a material's colour and effect properties into the plain numbers of a DrawMaterial.
 * From starts with the defaults and sets an effect only when the material has a property for it.
 * Each value read is checked for NaN and infinity, and strengths are then limited to their range.
 */
#include "app/shell/material_tints.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/material.hpp"

namespace burrow {
namespace {

float Finite(float value, float fallback = 0.0f) {
  return std::isfinite(value) ? value : fallback;
}

glm::vec4 FiniteColor(glm::vec4 color) {
  for (int i = 0; i < 4; ++i) color[i] = Finite(color[i]);
  return color;
}

}  // namespace

DrawMaterial MaterialTints::From(const Material* material) {
  DrawMaterial draw;
  if (material == nullptr) return draw;
  draw.color = FiniteColor(material->color());
  // Either property is enough to set the overlay. Its rgb holds the colour and its w the strength;
  // the colour's own alpha is dropped.
  if (material->HasColor("_OverlayColor") || material->HasFloat("_OverlayIntensity")) {
    const glm::vec4 overlay = FiniteColor(material->GetColor("_OverlayColor"));
    draw.overlay = glm::vec4(glm::vec3(overlay),
                             std::clamp(Finite(material->GetFloat("_OverlayIntensity")), 0.0f, 1.0f));
  }
  if (material->HasFloat("_FresnelIntensity") || material->HasColor("_FresnelColor")) {
    // An intensity without a colour gives a white rim.
    const glm::vec4 rim = material->HasColor("_FresnelColor")
                              ? FiniteColor(material->GetColor("_FresnelColor"))
                              : glm::vec4(1.0f);
    draw.fresnel = glm::vec4(glm::vec3(rim), std::max(0.0f, Finite(material->GetFloat("_FresnelIntensity"))));
    if (material->HasFloat("_FresnelValue"))
      draw.fresnelPower = std::max(0.01f, Finite(material->GetFloat("_FresnelValue"), 3.0f));
  }
  if (material->HasFloat("_GlowValue")) {
    draw.glow = glm::vec4(glm::vec3(draw.color), std::max(0.0f, Finite(material->GetFloat("_GlowValue"))));
  }
  return draw;
}

}  // namespace burrow
