#pragma once
// What the flat shading makes of a material: its main colour and the character effects' properties
// as tints — "_OverlayColor" × "_OverlayIntensity" (damage, collect and level-up flashes),
// "_FresnelColor" × "_FresnelIntensity" with "_FresnelValue" as the rim's power (heal, level-up),
// and "_GlowValue" (the worm's pop-back pulse) as the main colour added unlit.

#include "app/shell/gl_renderer.hpp"

namespace burrow {

class Material;

class MaterialTints {
 public:
  // `material` may be null (the default white material).
  static DrawMaterial From(const Material* material);
};

}  // namespace burrow
