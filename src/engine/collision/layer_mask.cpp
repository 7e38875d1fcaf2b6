/*
 * Forwards static layer lookups to a LayerNames table picked afresh on each call, so answers
 * follow whichever engine is current.
 */
#include "engine/collision/layer_mask.hpp"

#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"

namespace burrow {
namespace {

const LayerNames& CurrentNames() {
  static const LayerNames kBuiltIn;
  if (Engine* engine = Engine::Current()) {
    // GetService, unlike Physics::Get, does not add the service when it is absent.
    if (const Physics* physics = engine->GetService<Physics>()) return physics->layers();
  }
  return kBuiltIn;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  return CurrentNames().Find(name);
}

std::string LayerMask::LayerToName(int layer) {
  return CurrentNames().Name(layer);
}

uint32_t LayerMask::GetMaskOf(std::span<const std::string_view> names) {
  return CurrentNames().Mask(names);
}

}  // namespace burrow
