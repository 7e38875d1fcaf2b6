#pragma once
// The OpenGL 3.3 core drawing of one frame of the 3D world: lit solid meshes (the primitive shapes
// and the level's ground) with a directional sun and ambient light, material tints (overlay
// colour, glow, fresnel rim), then unlit see-through geometry (decals, rings, line ribbons,
// particles, trails) batched into one stream, blended over the solids without writing depth.
// Needs the GL context current for its whole life.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/shell/gpu_mesh.hpp"
#include "app/shell/primitive_meshes.hpp"
#include "app/shell/shader_program.hpp"

namespace burrow {

// A solid draw's colour and tints. Tints are RGB with their strength in alpha (0 = none).
struct DrawMaterial {
  glm::vec4 color{1.0f};
  glm::vec4 overlay{0.0f};  // mixed over the lit colour (hit flashes)
  glm::vec4 glow{0.0f};     // added, unlit (emissive parts, highlighted targets)
  glm::vec4 fresnel{0.0f};  // added at grazing angles (rim light on selected things)
  float fresnelPower = 3.0f;
};

struct ViewSetup {
  int width = 0;  // framebuffer pixels
  int height = 0;
  glm::mat4 worldToCamera{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 clearColor{0.52f, 0.70f, 0.86f, 1.0f};
};

struct ColorVertex {
  glm::vec3 position;
  glm::vec4 color;
};

class GlRenderer {
 public:
  // Compiles the shaders and uploads the primitive meshes; null with the reason on failure.
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Clears and sets the view for the frame's draws.
  void BeginFrame(const ViewSetup& view);
  void DrawPrimitive(PrimitiveShape shape, const glm::mat4& model, const DrawMaterial& material);
  void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const DrawMaterial& material);
  // Unlit, blended, drawn at FlushTransparent in the order added.
  void AddTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c);
  void AddQuad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c, const ColorVertex& d);
  // Triangles (three vertices each) for the unlit stream.
  void AddTriangles(const std::vector<ColorVertex>& vertices);
  void FlushTransparent();

  // Draw calls and triangles of the current frame so far (for the frame statistics).
  size_t drawCalls() const { return _drawCalls; }

 private:
  GlRenderer() = default;
  void UseLit();

  std::unique_ptr<ShaderProgram> _lit;
  std::unique_ptr<ShaderProgram> _unlit;
  std::array<GpuMesh, PrimitiveMeshes::kShapeCount> _primitives;
  struct LitUniforms {
    int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, overlay = -1, glow = -1, fresnel = -1,
        fresnelPower = -1, cameraPosition = -1, lightDirection = -1, ambient = -1;
  } _litU;
  int _unlitViewProjection = -1;
  unsigned _streamVao = 0;
  unsigned _streamVbo = 0;
  std::vector<ColorVertex> _transparent;
  glm::mat4 _viewProjection{1.0f};
  glm::vec3 _cameraPosition{0.0f};
  bool _litInUse = false;
  size_t _drawCalls = 0;
};

}  // namespace burrow
