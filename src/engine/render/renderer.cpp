/*
 * Ties a renderer's enabled state to membership of the engine's RenderWorld, picks the material it
 * draws with, and caches its object-to-world matrix. Subclasses supply bounds(), usually by
 * passing that matrix to TransformBounds, and both visibility tests rely on the result.
 */
#include "engine/render/renderer.hpp"

#include <glm/common.hpp>

#include "engine/camera/camera.hpp"
#include "engine/camera/frustum.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

Renderer::~Renderer() {
  // Normally gone already (OnDisable); one freed without it must not stay in the world.
  if (_world != nullptr) _world->Unregister(*this);
}

void Renderer::OnEnable() {
  Engine* engine = Engine::Current();
  // Staying out of the world here also makes OnDisable return early, so OnLeaveWorld never runs
  // without a matching OnJoinWorld.
  if (engine == nullptr || engine->hasQuit()) return;
  RenderWorld::Get(*engine).Register(*this);
  OnJoinWorld();
}

void Renderer::OnDisable() {
  if (_world == nullptr) return;
  // Unregister clears the world pointer and the visible flag first, so OnLeaveWorld already sees
  // isInWorld() false.
  _world->Unregister(*this);
  OnLeaveWorld();
}

void Renderer::setSharedMaterial(Material* material) {
  _sharedMaterial = material;
  // Happens even when the same shared material is set again, and references returned earlier by
  // material() dangle afterwards.
  _instance.reset();
}

Material& Renderer::material() {
  if (!_instance) {
    // Without a shared material the copy comes from a temporary default one, so it starts white.
    _instance = std::make_unique<Material>(_sharedMaterial ? _sharedMaterial->MakeInstance()
                                                           : Material().MakeInstance());
  }
  return *_instance;
}

const Material* Renderer::renderMaterial() const {
  return _instance ? _instance.get() : _sharedMaterial;
}

Color Renderer::color() const {
  const Material* drawn = renderMaterial();
  return drawn ? drawn->color() : Colors::White;
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  const Bounds box = bounds();
  return camera.IsBoxVisible(box.center, box.extents);
}

bool Renderer::IsVisibleIn(const Frustum& frustum) const {
  const Bounds box = bounds();
  return frustum.IntersectsBox(box.center, box.extents);
}

const glm::mat4& Renderer::objectToWorldMatrix() const {
  const Transform& own = transform();
  // The stamp is the change clock's reading from when the matrix was built; the cached matrix is
  // reused while the transform reports no change since then.
  if (_objectToWorldKnown && own.UnchangedSince(_objectToWorldStamp)) return _objectToWorld;
  // The origin and the three unit points climb the parent chain together: one walk instead of
  // four, with exactly the arithmetic Transform::TransformPoint does for each of them.
  glm::vec3 points[4] = {glm::vec3(0.0f), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
  for (const Transform* t = &own; t != nullptr; t = t->parent()) {
    const glm::vec3& position = t->localPosition();
    const glm::quat& rotation = t->localRotation();
    const glm::vec3& scale = t->localScale();
    // Scale, then rotation, then position, with each parent applied to the child's result.
    // Changing the order would place rotated or unevenly scaled children wrongly.
    for (glm::vec3& point : points) point = position + rotation * (scale * point);
  }
  const glm::vec3& origin = points[0];
  glm::mat4 m(1.0f);
  // A column is where a unit axis lands minus where the origin lands. With position x 5, scale x 2
  // and no rotation, the points land at 7 and 5, giving 2. Differences taken after the full climb
  // also keep the shear that a rotated child gets under an unevenly scaled parent.
  m[0] = glm::vec4(points[1] - origin, 0.0f);
  m[1] = glm::vec4(points[2] - origin, 0.0f);
  m[2] = glm::vec4(points[3] - origin, 0.0f);
  m[3] = glm::vec4(origin, 1.0f);
  _objectToWorld = m;
  _objectToWorldStamp = Transform::ChangeClock();
  _objectToWorldKnown = true;
  return _objectToWorld;
}

Bounds Renderer::TransformBounds(const glm::mat4& localToWorld, const glm::vec3& center,
                                 const glm::vec3& extents) {
  const glm::vec3 worldCenter = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
  // Each local axis reaches |column| × extent along every world axis.
  const glm::vec3 e = glm::abs(extents);
  // Absolute values stop opposite signs from cancelling and shrinking the box. Extents (2, 1, 1)
  // turned 90 degrees about Y become (1, 1, 2). The result encloses the rotated box, so it can be
  // larger than the shape.
  const glm::vec3 worldExtents = glm::abs(glm::vec3(localToWorld[0])) * e.x +
                                 glm::abs(glm::vec3(localToWorld[1])) * e.y +
                                 glm::abs(glm::vec3(localToWorld[2])) * e.z;
  return Bounds{worldCenter, worldExtents};
}

}  // namespace burrow
