/*
 * Ties a collider to the running engine's physics world: enabling registers it, disabling
 * unregisters it, and a changed setting marks that world dirty. Outside a world the setters just
 * store their value, while bounds still works, as it builds the shape from the transform on each
 * call.
 */
#include "engine/collision/collider.hpp"

#include "engine/collision/collider_shape.hpp"
#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/physics.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

Collider::~Collider() {
  // Normally gone already (OnDisable); a collider freed without it must not stay in the world.
  if (_world != nullptr) _world->Forget(*this);
}

void Collider::setCenter(const glm::vec3& center) {
  _center = center;
  ShapeChanged();
}

void Collider::setIsTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_world != nullptr) _world->MarkDirty();
}

Bounds Collider::bounds() const {
  collision::WorldShape shape;
  if (!collision::BuildColliderShape(*this, transform(), shape))
    return Bounds{transform().TransformPoint(_center), glm::vec3(0.0f)};
  const collision::Aabb box = collision::ComputeAabb(shape);
  return Bounds::FromMinMax(box.min, box.max);
}

void Collider::OnEnable() {
  Engine* engine = Engine::Current();
  // With no running engine the collider stays outside any world, and a later disable then does
  // nothing.
  if (engine == nullptr || engine->hasQuit()) return;
  Physics::Get(*engine).Register(*this);
}

void Collider::OnDisable() {
  if (_world != nullptr) _world->Unregister(*this);
}

}  // namespace burrow
