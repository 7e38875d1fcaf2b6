#pragma once
// Draws the live renderers of the engine's RenderWorld that the camera sees: primitive meshes lit
// in their material's colour and tints, then decals as flat discs, lines and trails as ribbons and
// particles as sprites, see-through over the solids. Renderers outside the view are skipped.

#include <cstddef>
#include <vector>

#include "app/shell/effect_geometry.hpp"
#include "app/shell/gl_renderer.hpp"

namespace burrow {

class Camera;
class RenderWorld;
class MeshRenderer;
class Decal;
class LineRenderer;
class TrailRenderer;
class ParticleEffect;

class WorldDrawer {
 public:
  struct Counts {
    size_t drawn = 0;
    size_t culled = 0;
  };

  // Solids are drawn at once; see-through geometry is queued on `renderer` for FlushTransparent.
  Counts Draw(RenderWorld& world, const Camera& camera, GlRenderer& renderer);

 private:
  void DrawMesh(const MeshRenderer& mesh, GlRenderer& renderer);
  void AddDecal(const Decal& decal);
  void AddLine(const LineRenderer& line, const Camera& camera);
  void AddTrail(const TrailRenderer& trail, const Camera& camera);
  void AddParticles(const ParticleEffect& effect, const Camera& camera);

  // Reused every frame so drawing does not allocate once warmed up.
  std::vector<ColorVertex> _vertices;
  std::vector<RibbonPoint> _ribbon;  // the points of the line or trail being drawn
};

}  // namespace burrow
