/*
 * Turns one frame's visible renderers into GL work. Draw walks the world's list once: meshes go
 * straight to the GlRenderer, while decals, lines, trails and particles append triangles to the
 * shared _vertices, handed over in a single AddTriangles call after the loop. Lines and trails
 * first gather their points in the shared _ribbon, which each of them clears before filling. The
 * Add methods must therefore append to _vertices and leave clearing it to Draw.
 */
#include "app/shell/world_drawer.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "app/shell/effect_geometry.hpp"
#include "app/shell/material_tints.hpp"
#include "app/shell/primitive_meshes.hpp"
#include "engine/camera/camera.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {
namespace {

PrimitiveShape ShapeOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::Box:
      return PrimitiveShape::Box;
    case Primitive::Sphere:
      return PrimitiveShape::Sphere;
    case Primitive::Capsule:
      return PrimitiveShape::Capsule;
    case Primitive::Cylinder:
      return PrimitiveShape::Cylinder;
    case Primitive::Plane:
      return PrimitiveShape::Plane;
    case Primitive::Disc:
      return PrimitiveShape::Disc;
  }
  // Falls back to a box for a value that none of the cases names.
  return PrimitiveShape::Box;
}

// The effect's material colour tints its own per-point colours, as particle shaders do.
glm::vec4 Tint(const Renderer& renderer) {
  // White multiplies to no change, so effects without a material keep their own colours.
  return renderer.renderMaterial() ? renderer.color() : glm::vec4(1.0f);
}

}  // namespace

WorldDrawer::Counts WorldDrawer::Draw(RenderWorld& world, const Camera& camera, GlRenderer& renderer) {
  Counts counts;
  // Drops the previous frame's triangles, which would otherwise be submitted again.
  _vertices.clear();
  for (Renderer* item : world.renderers()) {
    // An empty slot counts as neither drawn nor culled.
    if (item == nullptr) continue;
    if (!item->IsVisibleFrom(camera)) {
      ++counts.culled;
      continue;
    }
    // Counts renderers that passed the view test, even those that then add nothing, such as a line
    // with one point.
    ++counts.drawn;
    switch (item->kind()) {
      case RendererKind::Mesh:
        DrawMesh(static_cast<const MeshRenderer&>(*item), renderer);
        break;
      case RendererKind::Decal:
        AddDecal(static_cast<const Decal&>(*item));
        break;
      case RendererKind::Line:
        AddLine(static_cast<const LineRenderer&>(*item), camera);
        break;
      case RendererKind::Trail:
        AddTrail(static_cast<const TrailRenderer&>(*item), camera);
        break;
      case RendererKind::Particles:
        AddParticles(static_cast<const ParticleEffect&>(*item), camera);
        break;
    }
  }
  renderer.AddTriangles(_vertices);
  return counts;
}

void WorldDrawer::DrawMesh(const MeshRenderer& mesh, GlRenderer& renderer) {
  const DrawMaterial material = MaterialTints::From(mesh.renderMaterial());
  const glm::mat4 unitToWorld = mesh.localToWorldMatrix();
  // Every shape but the capsule is a single mesh stretched by the matrix. A capsule is put
  // together from two squashed spheres and a tube, with proportions that depend on its size.
  if (mesh.primitive() != Primitive::Capsule) {
    renderer.DrawPrimitive(ShapeOf(mesh.primitive()), unitToWorld, material);
    return;
  }
  const CapsuleParts parts = PrimitiveMeshes::Capsule(mesh.size());
  // Without cap height nothing is drawn, the tube included.
  if (parts.capScaleY <= 0.0f) return;
  for (const float side : {1.0f, -1.0f}) {
    // Both glm calls multiply on the right, so a vertex is scaled first and then moved. The offset
    // is thus in the capsule's unit space and is not shrunk by capScaleY.
    glm::mat4 cap = glm::translate(unitToWorld, glm::vec3(0.0f, side * parts.capOffsetY, 0.0f));
    renderer.DrawPrimitive(PrimitiveShape::Sphere, glm::scale(cap, glm::vec3(1.0f, parts.capScaleY, 1.0f)),
                           material);
  }
  if (parts.tubeScaleY > 0.0f) {
    renderer.DrawPrimitive(PrimitiveShape::Tube,
                           glm::scale(unitToWorld, glm::vec3(1.0f, parts.tubeScaleY, 1.0f)), material);
  }
}

void WorldDrawer::AddDecal(const Decal& decal) {
  // The projection box's cross-section through its centre, across the projection direction.
  EffectGeometry::Disc(decal.localToWorldMatrix(), decal.drawColor(), _vertices);
}

void WorldDrawer::AddLine(const LineRenderer& line, const Camera& camera) {
  const int count = line.positionCount();
  // Also guards the arithmetic below: one point on an open line would divide by zero segments, and
  // no points would take a remainder by zero.
  if (count < 2) return;
  _ribbon.clear();
  const glm::vec4 tint = Tint(line);
  // A loop has one more segment, back to its first point. With 4 points, a loop visits 0, 1, 2, 3,
  // 0 with t in steps of 1/4; an open line visits 0, 1, 2, 3 with t in steps of 1/3.
  const int segments = line.loop() ? count : count - 1;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    _ribbon.push_back(RibbonPoint{line.WorldPosition(i % count), line.WidthAt(t), line.ColorAt(t) * tint});
  }
  EffectGeometry::Ribbon(_ribbon, camera.position(), _vertices);
}

void WorldDrawer::AddTrail(const TrailRenderer& trail, const Camera& camera) {
  const auto& recorded = trail.points();
  // An empty trail would make the divisor below zero.
  if (recorded.empty()) return;
  // Oldest first, then on to the object: t runs from 1 (oldest end) to 0 (newest end, at the object).
  _ribbon.clear();
  const glm::vec4 tint = Tint(trail);
  const float last = static_cast<float>(recorded.size());
  const auto add = [&](const glm::vec3& position) {
    // The ribbon's size before the push is the index of the new point, so the ribbon must start
    // empty. With 3 recorded points plus the object, t is 1, 2/3, 1/3 and 0.
    const float t = 1.0f - static_cast<float>(_ribbon.size()) / last;
    _ribbon.push_back(RibbonPoint{position, trail.WidthAt(t), trail.ColorAt(t) * tint});
  };
  for (const TrailRenderer::Point& point : recorded) add(point.position);
  add(trail.transform().position());
  EffectGeometry::Ribbon(_ribbon, camera.position(), _vertices);
}

void WorldDrawer::AddParticles(const ParticleEffect& effect, const Camera& camera) {
  const glm::vec4 tint = Tint(effect);
  // All sprites share the camera's axes, so they lie parallel to the screen.
  const glm::vec3 right = camera.right();
  const glm::vec3 up = camera.up();
  for (const Particle& particle : effect.particles()) {
    EffectGeometry::Sprite(effect.WorldPosition(particle), particle.size, particle.color * tint, right, up,
                           _vertices);
  }
}

}  // namespace burrow
