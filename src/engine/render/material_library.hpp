#pragma once
// The shared materials of one running game, by name ("Worm", "Enemies/Slime"...): prefabs look them
// up when they build renderers, so every worm segment shares one material until an effect asks a
// renderer for its own copy. Materials live as long as the engine; their addresses never change.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine_service.hpp"
#include "engine/render/material.hpp"

namespace burrow {

class Engine;

class MaterialLibrary final : public EngineService {
 public:
  // The engine's library, added on first use.
  static MaterialLibrary& Get(Engine& engine);
  // No hooks; late, so adding it from inside another service's hook disturbs nobody.
  int Order() const override { return 7000; }

  // The material of that name, made (white) on first request.
  Material& GetOrCreate(std::string_view name);
  // The material of that name, or null.
  Material* Find(std::string_view name) const;
  size_t count() const { return _materials.size(); }

 private:
  std::map<std::string, std::unique_ptr<Material>, std::less<>> _materials;
};

}  // namespace burrow
