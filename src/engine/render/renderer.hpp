#pragma once
// Something the app draws for a game object: a primitive mesh, particles, a trail, a line, a decal.
// Renderers are data: they say what to draw, where, and in which material; the app reads them from
// the RenderWorld and draws stand-ins. While a renderer is enabled and its object is active it is
// live in the engine's RenderWorld (joining when it becomes live, leaving when disabled, deactivated
// or destroyed); only live renderers are drawn.
//
// Materials: `sharedMaterial` is the material the renderer shares with others (owned elsewhere,
// usually by the MaterialLibrary, and expected to outlive the renderer). `material()` gives the
// renderer's own copy, made from the shared one the first time it is asked for; changing it changes
// this renderer only. Once a copy exists the renderer draws it; `sharedMaterial` still names the
// shared one, and setting a new shared material drops the copy.
//
// Visibility: `isVisible` is true while the renderer is live and its world bounds touch the frustum
// of the RenderWorld's camera, as of the end of the last frame (the RenderWorld decides it after
// LateUpdate, once everything has moved), so game code reads last frame's answer, as engines give it.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/collision/bounds.hpp"
#include "engine/render/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class Camera;
struct Frustum;
class RenderWorld;
class Time;

enum class RendererKind { Mesh = 0, Particles = 1, Trail = 2, Line = 3, Decal = 4 };

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  RendererKind kind() const { return _kind; }

  // Not owned; null draws the default white material. Setting it drops this renderer's own copy.
  Material* sharedMaterial() const { return _sharedMaterial; }
  void setSharedMaterial(Material* material);
  // This renderer's own material, copied from the shared one (or from a default white material) on
  // first access. Valid until the shared material is replaced or the renderer goes.
  Material& material();
  bool hasMaterialInstance() const { return _instance != nullptr; }
  // What the app draws with: the own copy if there is one, else the shared material; null for the
  // default white material.
  const Material* renderMaterial() const;
  // The "_Color" of renderMaterial(), white without a material.
  Color color() const;

  // The world-space box around what is drawn, from the current transform.
  virtual Bounds bounds() const = 0;

  bool isVisible() const { return _visible; }
  // Whether the bounds touch the camera's frustum right now (independent of the RenderWorld).
  bool IsVisibleFrom(const Camera& camera) const;
  // The same test against a frustum made once, for a pass over many renderers.
  bool IsVisibleIn(const Frustum& frustum) const;
  // Live in a RenderWorld.
  bool isInWorld() const { return _world != nullptr; }

  // The object's exact local-to-world affine map (scale, rotation and position through every parent).
  // Kept between calls while nothing in the parent chain changes: most of a level stands still.
  const glm::mat4& objectToWorldMatrix() const;

 protected:
  explicit Renderer(RendererKind kind) : _kind(kind) {}

  // The box of `extents` (half sizes) around `center`, both in the space of `localToWorld`, as a world
  // axis-aligned box.
  static Bounds TransformBounds(const glm::mat4& localToWorld, const glm::vec3& center,
                                const glm::vec3& extents);

  // Once per frame while live, after LateUpdate and before visibility is decided: effects move their
  // particles and record trail points here.
  virtual void AdvanceFrame(const Time&) {}
  // Joining and leaving the world (becoming live / not live).
  virtual void OnJoinWorld() {}
  virtual void OnLeaveWorld() {}

 private:
  friend class RenderWorld;

  void OnEnable() final;
  void OnDisable() final;

  RendererKind _kind;
  Material* _sharedMaterial = nullptr;
  std::unique_ptr<Material> _instance;
  bool _visible = false;
  RenderWorld* _world = nullptr;
  size_t _worldIndex = 0;
  mutable glm::mat4 _objectToWorld{1.0f};
  mutable uint64_t _objectToWorldStamp = 0;
  mutable bool _objectToWorldKnown = false;
};

}  // namespace burrow
