/*
 * Draws solids at once and holds back blended triangles until they can go out in a single call.
 * Create builds both shader programs, the primitive meshes and the stream buffer; after that each
 * frame runs from BeginFrame through the mesh draws and the Add calls to FlushTransparent. The
 * vertex list is shared by the Add calls and the flush, which empties it. The _litInUse flag
 * tracks whether the lit program is current with this frame's view, so it has to be cleared
 * wherever either changes.
 */
#include "app/shell/gl_renderer.hpp"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "app/shell/gl_api.hpp"

namespace burrow {
namespace {

// The sun: high, from the south-west, so walls and worm segments get readable shading.
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f));
// Share of the light that reaches a face turned away from the sun; one facing it squarely gets
// 0.42 + 0.58 = 1.
constexpr float kAmbient = 0.42f;

// Normals leave this stage with any length, since scaling and interpolation both change it; the
// fragment stage normalizes them.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The order of the tints matters: the overlay replaces lit colour, while glow and rim are added
// afterwards and so show through even a full overlay. The rim grows as the surface turns edge-on:
// with power 3 it is 0 face-on and 0.125 where the dot product is 0.5. The lower limit on the
// power keeps pow away from a zero exponent, which is undefined for a zero base. Tints leave alpha
// alone.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform vec4 uOverlay;
uniform vec4 uGlow;
uniform vec4 uFresnel;
uniform float uFresnelPower;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
  // Both sides of thin shapes (planes, discs) face the viewer.
  if (dot(n, toCamera) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec4 base = vColor * uColor;
  vec3 lit = base.rgb * (uAmbient + (1.0 - uAmbient) * diffuse);
  lit = mix(lit, uOverlay.rgb, clamp(uOverlay.a, 0.0, 1.0));
  lit += uGlow.rgb * uGlow.a;
  float rim = pow(1.0 - clamp(dot(n, toCamera), 0.0, 1.0), max(uFresnelPower, 0.01));
  lit += uFresnel.rgb * uFresnel.a * rim;
  fragColor = vec4(lit, base.a);
}
)";

// Takes positions already in world space, so there is no model matrix, and leaves the normal slot
// unused.
constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

// Every early return destroys the half-built renderer, so the destructor has to cope with stream
// names that are still 0.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  renderer->_lit = ShaderProgram::Create(kLitVertex, kLitFragment, error);
  if (!renderer->_lit) return nullptr;
  renderer->_unlit = ShaderProgram::Create(kUnlitVertex, kUnlitFragment, error);
  if (!renderer->_unlit) return nullptr;
  const ShaderProgram& lit = *renderer->_lit;
  LitUniforms& u = renderer->_litU;
  u.viewProjection = lit.Uniform("uViewProjection");
  u.model = lit.Uniform("uModel");
  u.normalMatrix = lit.Uniform("uNormalMatrix");
  u.color = lit.Uniform("uColor");
  u.overlay = lit.Uniform("uOverlay");
  u.glow = lit.Uniform("uGlow");
  u.fresnel = lit.Uniform("uFresnel");
  u.fresnelPower = lit.Uniform("uFresnelPower");
  u.cameraPosition = lit.Uniform("uCameraPosition");
  u.lightDirection = lit.Uniform("uLightDirection");
  u.ambient = lit.Uniform("uAmbient");
  renderer->_unlitViewProjection = renderer->_unlit->Uniform("uViewProjection");
  // The shape's enum value is also its array index, which DrawPrimitive relies on; the values must
  // run from 0 without gaps.
  for (int shape = 0; shape < PrimitiveMeshes::kShapeCount; ++shape) {
    renderer->_primitives[static_cast<size_t>(shape)] =
        GpuMesh(PrimitiveMeshes::Build(static_cast<PrimitiveShape>(shape)));
  }
  glGenVertexArrays(1, &renderer->_streamVao);
  glGenBuffers(1, &renderer->_streamVbo);
  glBindVertexArray(renderer->_streamVao);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this binding has to
  // come first. The buffer gets its storage later, in FlushTransparent.
  glBindBuffer(GL_ARRAY_BUFFER, renderer->_streamVbo);
  const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
  glEnableVertexAttribArray(GpuMesh::kPositionSlot);
  glVertexAttribPointer(GpuMesh::kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
  glEnableVertexAttribArray(GpuMesh::kColorSlot);
  glVertexAttribPointer(GpuMesh::kColorSlot, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
  glBindVertexArray(0);
  return renderer;
}

GlRenderer::~GlRenderer() {
  if (_streamVbo != 0) glDeleteBuffers(1, &_streamVbo);
  if (_streamVao != 0) glDeleteVertexArrays(1, &_streamVao);
}

void GlRenderer::BeginFrame(const ViewSetup& view) {
  _viewProjection = view.projection * view.worldToCamera;
  _cameraPosition = view.cameraPosition;
  _drawCalls = 0;
  // Forces the next mesh draw to upload the new view, even if the lit program is still current.
  _litInUse = false;
  _transparent.clear();
  glViewport(0, 0, view.width, view.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);  // the camera's frame is left-handed; the shader lights both sides
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask and the scissor test, so both are set before clearing; with the
  // mask off, the old depth would survive.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Uploads the values that stay the same for the whole frame once per program switch; DrawMesh sets
// the ones that differ per draw.
void GlRenderer::UseLit() {
  if (_litInUse) return;
  _lit->Use();
  glUniformMatrix4fv(_litU.viewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
  glUniform3fv(_litU.cameraPosition, 1, glm::value_ptr(_cameraPosition));
  glUniform3fv(_litU.lightDirection, 1, glm::value_ptr(kLightDirection));
  glUniform1f(_litU.ambient, kAmbient);
  _litInUse = true;
}

void GlRenderer::DrawPrimitive(PrimitiveShape shape, const glm::mat4& model, const DrawMaterial& material) {
  DrawMesh(_primitives[static_cast<size_t>(shape)], model, material);
}

// Draws immediately and in call order, with depth writes on for translucent materials too. A solid
// that should show through a translucent one therefore has to be drawn before it.
void GlRenderer::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const DrawMaterial& material) {
  if (mesh.empty()) return;
  UseLit();
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching X by 2
  // scales the normal's X by 0.5.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(_litU.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(_litU.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(_litU.color, 1, glm::value_ptr(material.color));
  glUniform4fv(_litU.overlay, 1, glm::value_ptr(material.overlay));
  glUniform4fv(_litU.glow, 1, glm::value_ptr(material.glow));
  glUniform4fv(_litU.fresnel, 1, glm::value_ptr(material.fresnel));
  glUniform1f(_litU.fresnelPower, material.fresnelPower);
  // Translucent solids blend; opaque ones write depth as usual.
  if (material.color.a < 1.0f) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  mesh.Draw();
  if (material.color.a < 1.0f) glDisable(GL_BLEND);
  ++_drawCalls;
}

void GlRenderer::AddTriangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c) {
  _transparent.insert(_transparent.end(), {a, b, c});
}

void GlRenderer::AddQuad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c,
                         const ColorVertex& d) {
  // Splits along the diagonal a-c, so the corners must be given in order around the edge.
  _transparent.insert(_transparent.end(), {a, b, c, a, c, d});
}

// Drops a trailing incomplete triangle: of 8 vertices, 6 are added. Leftovers would shift the
// grouping of everything queued after them.
void GlRenderer::AddTriangles(const std::vector<ColorVertex>& vertices) {
  _transparent.insert(_transparent.end(), vertices.begin(),
                      vertices.end() - static_cast<std::ptrdiff_t>(vertices.size() % 3));
}

void GlRenderer::FlushTransparent() {
  if (_transparent.empty()) return;
  _unlit->Use();
  // The unlit program replaces the lit one, so a later DrawMesh has to select it again.
  _litInUse = false;
  glUniformMatrix4fv(_unlitViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended pieces do not hide one another, but the depth test stays on, so solids in front still
  // cover them.
  glDepthMask(GL_FALSE);
  // Ground decals lie on the ground; pull them towards the camera a little so they never flicker.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glBindVertexArray(_streamVao);
  glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
  // Allocates the storage anew at each flush, so the batch may be of any size without tracking a
  // capacity.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_transparent.size() * sizeof(ColorVertex)),
               _transparent.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_transparent.size()));
  // Puts back the state BeginFrame set up, since DrawMesh expects depth writes on and no offset.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  _transparent.clear();
  ++_drawCalls;
}

}  // namespace burrow
