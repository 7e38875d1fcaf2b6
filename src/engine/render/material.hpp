#pragma once
// The look of a renderer: a main colour and named float and colour properties that the character
// effects drive ("_OverlayColor", "_OverlayIntensity", "_FresnelValue", "_GlowValue", ...). The app's
// flat shading reads the main colour ("_Color") and the properties it knows; the rest is kept for
// game code and tests to read back.
//
// A Material is a value: copying it makes an independent material. Renderers share one through
// `sharedMaterial` and make their own copy the first time game code asks for `material`.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.hpp"

namespace burrow {

class Material {
 public:
  // The main colour's property name, as shaders call it.
  static constexpr std::string_view kColor = "_Color";

  struct FloatProperty {
    std::string name;
    float value;
  };
  struct ColorProperty {
    std::string name;
    Color value;
  };

  // A material with a white main colour.
  explicit Material(std::string name = "Default-Material");

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }

  // The "_Color" property.
  Color color() const { return GetColor(kColor); }
  void setColor(const Color& color) { SetColor(kColor, color); }

  // Setting a property the material does not have yet adds it. Reading one it does not have gives 0
  // (floats) or transparent black (colours), as shaders read unset values.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  bool HasFloat(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name); }

  // Every property, in the order first set.
  const std::vector<FloatProperty>& floats() const { return _floats; }
  const std::vector<ColorProperty>& colors() const { return _colors; }

  // A copy for one renderer, named "<name> (Instance)".
  Material MakeInstance() const;

 private:
  std::string _name;
  std::vector<FloatProperty> _floats;
  std::vector<ColorProperty> _colors;
};

}  // namespace burrow
