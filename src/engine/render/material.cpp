/*
 * Keeps a material's properties in two short lists, floats and colours, which every access
 * searches linearly by name. Setters overwrite a match or append, and getters fall back to a zero
 * value. The lists are separate, so one name can hold both a float and a colour.
 */
#include "engine/render/material.hpp"

#include <algorithm>

namespace burrow {
namespace {

template <typename Property>
auto FindIn(std::vector<Property>& properties, std::string_view name) {
  return std::find_if(properties.begin(), properties.end(),
                      [name](const Property& p) { return p.name == name; });
}

template <typename Property>
auto FindIn(const std::vector<Property>& properties, std::string_view name) {
  return std::find_if(properties.begin(), properties.end(),
                      [name](const Property& p) { return p.name == name; });
}

}  // namespace

Material::Material(std::string name) : _name(std::move(name)) {
  // Put in first and never removed, so a fresh material reads white instead of the transparent
  // black that GetColor gives for a missing name.
  _colors.push_back(ColorProperty{std::string(kColor), Colors::White});
}

void Material::SetFloat(std::string_view name, float value) {
  auto it = FindIn(_floats, name);
  if (it != _floats.end()) {
    it->value = value;
    return;
  }
  // Appending can reallocate the list, so element references taken through floats() don't survive
  // adding a new name; overwriting above keeps both them and the order.
  _floats.push_back(FloatProperty{std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
  auto it = FindIn(_floats, name);
  return it == _floats.end() ? 0.0f : it->value;
}

void Material::SetColor(std::string_view name, const Color& value) {
  auto it = FindIn(_colors, name);
  if (it != _colors.end()) {
    it->value = value;
    return;
  }
  _colors.push_back(ColorProperty{std::string(name), value});
}

Color Material::GetColor(std::string_view name) const {
  auto it = FindIn(_colors, name);
  return it == _colors.end() ? Colors::Clear : it->value;
}

bool Material::HasFloat(std::string_view name) const {
  return FindIn(_floats, name) != _floats.end();
}

bool Material::HasColor(std::string_view name) const {
  return FindIn(_colors, name) != _colors.end();
}

Material Material::MakeInstance() const {
  Material copy = *this;
  // The suffix is added each time: an instance of "Worm (Instance)" becomes "Worm (Instance)
  // (Instance)".
  copy._name = _name + " (Instance)";
  return copy;
}

}  // namespace burrow
