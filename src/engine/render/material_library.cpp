/*
 * Finds or creates the engine's single library, then finds or creates materials in it by name.
 * GetOrCreate adds what is missing, while Find leaves the map untouched.
 */
#include "engine/render/material_library.hpp"

#include "engine/core/engine.hpp"

namespace burrow {

MaterialLibrary& MaterialLibrary::Get(Engine& engine) {
  if (auto* existing = engine.GetService<MaterialLibrary>()) return *existing;
  return engine.AddService<MaterialLibrary>();
}

Material& MaterialLibrary::GetOrCreate(std::string_view name) {
  auto it = _materials.find(name);
  if (it != _materials.end()) return *it->second;
  auto material = std::make_unique<Material>(std::string(name));
  // Taken before the move below empties the pointer; the heap object itself stays put.
  Material& ref = *material;
  _materials.emplace(std::string(name), std::move(material));
  return ref;
}

Material* MaterialLibrary::Find(std::string_view name) const {
  auto it = _materials.find(name);
  return it == _materials.end() ? nullptr : it->second.get();
}

}  // namespace burrow
