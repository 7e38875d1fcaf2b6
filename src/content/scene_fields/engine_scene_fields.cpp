/*
 * Exposes the engine's components to level data by pairing key names with their setters. Small
 * functions each register one family of components, and RegisterEngineSceneFields runs them all.
 * Where a value has another form in level data than in the engine, such as a primitive's name or
 * an avoidance number, a converter stands between and returns a message if it cannot translate.
 * Settings common to two components, as with colliders and ribbons, are added by a template that
 * takes the builder already begun for the type.
 */
#include "content/scene_fields/engine_scene_fields.hpp"

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {
namespace {

// Level data gives the quality as a number, but the agent's setter takes the enum, so the number
// is checked and then cast.
std::string AvoidanceFromInteger(NavMeshAgent& agent, int quality) {
  // The limits come from the enum's None and High, so the cast below is not reached with a number
  // outside them: -1 is refused. The 0 and 4 in the message are typed by hand and must be kept in
  // step with the enum.
  if (quality < static_cast<int>(AvoidanceQuality::None) ||
      quality > static_cast<int>(AvoidanceQuality::High))
    return "expected 0 (none) to 4 (high)";
  agent.setObstacleAvoidanceType(static_cast<AvoidanceQuality>(quality));
  return {};
}

// Finds the primitive by comparing the text with the engine's own name for each candidate. The
// match is exact, including upper and lower case, and an unknown name leaves the renderer's shape
// as it was.
std::string PrimitiveFromName(MeshRenderer& renderer, const std::string& name) {
  // A primitive missing from this list cannot be chosen in a level, even if the engine has it.
  // When adding one, extend the message below as well.
  for (Primitive primitive : {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                              Primitive::Plane, Primitive::Disc}) {
    if (name == PrimitiveName(primitive)) {
      renderer.setPrimitive(primitive);
      return {};
    }
  }
  return "unknown primitive '" + name + "' (Box, Sphere, Capsule, Cylinder, Plane or Disc)";
}

// The colour a renderer draws in: its own material copy, so one object's tint leaves the shared one.
void SetRendererColor(Renderer& renderer, const glm::vec4& color) {
  renderer.material().setColor(color);
}

// T must have setCenter, setIsTrigger and setEnabled. The builder is taken by value so that the
// result of a Register and Property chain can be passed straight in.
template <typename T>
void RegisterCollider(SceneFields::Builder<T> builder) {
  // The word template is needed because the builder's type depends on T; without it the compiler
  // would read the < after Property as less-than.
  builder.template Property<glm::vec3>("center", &T::setCenter)
      .template Property<bool>("isTrigger", &T::setIsTrigger)
      .template Property<bool>("enabled", &T::setEnabled);
}

// The width and colour ramp that lines and trails share.
template <typename T>
void RegisterRibbon(SceneFields::Builder<T> builder) {
  // Lines and trails need only offer these four setters under the same names; no common base class
  // is asked for.
  builder.template Property<float>("startWidth", &T::setStartWidth)
      .template Property<float>("endWidth", &T::setEndWidth)
      .template Property<glm::vec4>("startColor", &T::setStartColor)
      .template Property<glm::vec4>("endColor", &T::setEndColor);
}

void RegisterCollision() {
  // The argument is evaluated first, so the box's own size is registered before the three shared
  // keys are added to the same builder.
  RegisterCollider(
      SceneFields::Register<BoxCollider>("BoxCollider").Property<glm::vec3>("size", &BoxCollider::setSize));
  RegisterCollider(SceneFields::Register<SphereCollider>("SphereCollider")
                       .Property<float>("radius", &SphereCollider::setRadius));
}

void RegisterNavigation() {
  // The setters are bound directly except for obstacleAvoidanceType, which goes through
  // AvoidanceFromInteger because its level value is a plain number.
  SceneFields::Register<NavMeshAgent>("NavMeshAgent")
      .Property<float>("speed", &NavMeshAgent::setSpeed)
      .Property<float>("acceleration", &NavMeshAgent::setAcceleration)
      .Property<float>("angularSpeed", &NavMeshAgent::setAngularSpeed)
      .Property<float>("stoppingDistance", &NavMeshAgent::setStoppingDistance)
      .Property<bool>("autoBraking", &NavMeshAgent::setAutoBraking)
      .Property<float>("radius", &NavMeshAgent::setRadius)
      .Property<float>("height", &NavMeshAgent::setHeight)
      .Property<float>("baseOffset", &NavMeshAgent::setBaseOffset)
      .Property<int>("areaMask", &NavMeshAgent::setAreaMask)
      .Property<int>("obstacleAvoidanceType", &AvoidanceFromInteger)
      .Property<bool>("updateRotation", &NavMeshAgent::setUpdateRotation)
      .Property<bool>("enabled", &NavMeshAgent::setEnabled);
  SceneFields::Register<NavMeshObstacle>("NavMeshObstacle")
      .Property<glm::vec3>("size", &NavMeshObstacle::setSize)
      .Property<glm::vec3>("center", &NavMeshObstacle::setCenter)
      .Property<float>("moveThreshold", &NavMeshObstacle::setMoveThreshold)
      .Property<bool>("enabled", &NavMeshObstacle::setEnabled);
}

void RegisterCamera() {
  // Field of view and clip planes belong to the camera that the component holds, so small lambdas
  // pass them on; main is set on the component itself.
  SceneFields::Register<SceneCamera>("SceneCamera")
      .Property<float>("fieldOfView", [](SceneCamera& c, float v) { c.camera().setFieldOfView(v); })
      .Property<float>("nearClipPlane", [](SceneCamera& c, float v) { c.camera().setNearClipPlane(v); })
      .Property<float>("farClipPlane", [](SceneCamera& c, float v) { c.camera().setFarClipPlane(v); })
      .Property<bool>("main", &SceneCamera::setMain);
}

void RegisterAnimation() {
  SceneFields::Register<Animator>("Animator")
      .Property<float>("speed", &Animator::setSpeed)
      .Property<bool>("keepAnimatorStateOnDisable", &Animator::setKeepAnimatorStateOnDisable)
      .Property<bool>("enabled", &Animator::setEnabled);
}

void RegisterRenderers() {
  // The lambda for color takes a MeshRenderer and hands it on as its Renderer base, which lets it
  // share SetRendererColor with Decal below.
  SceneFields::Register<MeshRenderer>("MeshRenderer")
      .Property<std::string>("primitive", &PrimitiveFromName)
      .Property<glm::vec3>("size", &MeshRenderer::setSize)
      .Property<glm::vec3>("offset", &MeshRenderer::setOffset)
      .Property<glm::vec4>("color", [](MeshRenderer& r, const glm::vec4& c) { SetRendererColor(r, c); })
      .Property<bool>("enabled", &MeshRenderer::setEnabled);
  SceneFields::Register<Decal>("Decal")
      .Property<glm::vec3>("size", &Decal::setSize)
      .Property<glm::vec3>("pivot", &Decal::setPivot)
      .Property<float>("fadeFactor", &Decal::setFadeFactor)
      .Property<glm::vec4>("color", [](Decal& r, const glm::vec4& c) { SetRendererColor(r, c); });
  // The keys found only on lines are registered in the inner chain, then RegisterRibbon adds the
  // widths and colours.
  RegisterRibbon(
      SceneFields::Register<LineRenderer>("LineRenderer")
          .Property<std::vector<glm::vec3>>("positions",
                                            [](LineRenderer& line, const std::vector<glm::vec3>& points) {
                                              // The count is set before the points are handed
                                              // over, so that they reach a line already sized for
                                              // them. Three points give a count of 3, an empty
                                              // list a count of 0.
                                              line.setPositionCount(static_cast<int>(points.size()));
                                              line.SetPositions(points);
                                            })
          .Property<bool>("useWorldSpace", &LineRenderer::setUseWorldSpace)
          .Property<bool>("loop", &LineRenderer::setLoop));
  // The same ramp is added here as for lines, so a change in RegisterRibbon alters the keys of
  // both types.
  RegisterRibbon(SceneFields::Register<TrailRenderer>("TrailRenderer")
                     .Property<float>("time", &TrailRenderer::setTime)
                     .Property<float>("minVertexDistance", &TrailRenderer::setMinVertexDistance)
                     .Property<bool>("emitting", &TrailRenderer::setEmitting));
  // Settings are read live every step, so values set after the effect went live still count.
  SceneFields::Register<ParticleEffect>("ParticleEffect")
      .Property<float>("duration", [](ParticleEffect& e, float v) { e.settings().duration = v; })
      .Property<bool>("loop", [](ParticleEffect& e, bool v) { e.settings().loop = v; })
      .Property<float>("startLifetime", [](ParticleEffect& e, float v) { e.settings().startLifetime = v; })
      .Property<float>("startSpeed", [](ParticleEffect& e, float v) { e.settings().startSpeed = v; })
      .Property<float>("startSize", [](ParticleEffect& e, float v) { e.settings().startSize = v; })
      .Property<glm::vec4>("startColor",
                           [](ParticleEffect& e, const glm::vec4& v) { e.settings().startColor = v; })
      .Property<float>("gravityModifier",
                       [](ParticleEffect& e, float v) { e.settings().gravityModifier = v; })
      .Property<int>("maxParticles", [](ParticleEffect& e, int v) { e.settings().maxParticles = v; })
      .Property<float>("rateOverTime", [](ParticleEffect& e, float v) { e.settings().rateOverTime = v; })
      .Property<float>("shapeRadius", [](ParticleEffect& e, float v) { e.settings().shapeRadius = v; });
}

void RegisterUi() {
  SceneFields::Register<SceneCanvas>("SceneCanvas")
      .Property<bool>("followsScreen", &SceneCanvas::setFollowsScreen);
}

}  // namespace

// The helpers register different types and none uses another's result, so their order is free. A
// new helper has no effect until it is called here.
void RegisterEngineSceneFields() {
  RegisterCollision();
  RegisterNavigation();
  RegisterCamera();
  RegisterAnimation();
  RegisterRenderers();
  RegisterUi();
}

}  // namespace burrow
