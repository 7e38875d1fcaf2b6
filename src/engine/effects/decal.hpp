#pragma once
// A picture projected onto the ground: range rings, the healing and vault pads, the mortar's impact
// marker, the level-up beam. It projects along the object's local +Z through a box `size` wide
// (x), high (y) and deep (z), centred at `pivot` in local space and following the object's scale and
// rotation (a ground decal is turned to face down, Euler(90, 0, 0)). The app draws it as a flat
// quad of width × height across the projection direction at the object's position, in the material's
// colour with its alpha multiplied by `fadeFactor`.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"

namespace burrow {

class Decal final : public Renderer {
 public:
  Decal();

  // Local units: width, height, projection depth; negative components are taken as their magnitude.
  const glm::vec3& size() const { return _size; }
  void setSize(const glm::vec3& size);
  const glm::vec3& pivot() const { return _pivot; }
  void setPivot(const glm::vec3& pivot) { _pivot = pivot; }
  // Opacity multiplier, kept within 0..1 (NaN reads as 0).
  float fadeFactor() const { return _fadeFactor; }
  void setFadeFactor(float fade);

  // The colour the app draws: the material's "_Color" with its alpha × fadeFactor.
  Color drawColor() const;
  Bounds bounds() const override;
  // Maps the unit box (centred at the origin, size 1) onto the projection box in the world.
  glm::mat4 localToWorldMatrix() const;

 private:
  glm::vec3 _size{1.0f};
  glm::vec3 _pivot{0.0f};
  float _fadeFactor = 1.0f;
};

}  // namespace burrow
