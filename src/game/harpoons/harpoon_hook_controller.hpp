#pragma once
// One hook of a harpoon launcher. Given a target it waits (_timeBeforeLaunch), then its rope flies
// out (_timeFromLaunchToImpact), its height profile blending from the wind-up shape to the launch
// shape and then to the impact shape; once it has struck it pulls the enemy in under the launcher
// (through the enemy's Nudge) and hits it at the launcher's rate, until the launcher takes the
// target away. The launcher runs it every frame; while it has no target it does nothing, unseen.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/curves/animation_curve.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_controller.hpp"

namespace burrow {

class HarpoonController;
class IHarpoonModel;

class HarpoonHookController final : public Behaviour {
 public:
  // The rope's parameter divides by the sample count less one.
  static constexpr int32_t MIN_SAMPLES = 2;
  // A pull shorter than this has no direction.
  static constexpr float MIN_PULL_DISTANCE = 1e-5f;

  // Scene data, in declaration order.
  std::vector<Ref<Renderer>> _hookRenderers;
  Ref<LineRenderer> _ropeRenderer;
  Ref<Transform> _ropeAttachPoint;  // kept for the rope's look; the rope starts at the launcher
  int32_t _numberOfSamples = 12;
  float _timeBeforeLaunch = 0.2f;
  // How far out the rope reaches (0..1) over the flight (0..1); no keys: linear.
  AnimationCurve _launchXCurve;
  float _timeFromLaunchToImpact = 0.3f;
  // Height profiles along the rope (0..1 of its length); no keys: a straight rope.
  AnimationCurve _windupYCurve;
  AnimationCurve _launchYCurve;
  AnimationCurve _impactYCurve;
  // Seconds after launch when the shape starts turning into the impact shape, and how long it takes.
  float _impactCurveLerpStartTime = 0.15f;
  float _impactCurveLerpDuration = 0.15f;

  // Keeps both (they must outlive the hook), sizes the rope to _numberOfSamples points (at least
  // MIN_SAMPLES) and hides rope and hook.
  HarpoonHookController& Init(HarpoonController* parent, IHarpoonModel& model);

  // Ignored for the current target. Otherwise the hook starts again from waiting, at `now` (game
  // seconds); without `now`, the engine's game time.
  void SetTarget(EnemyController& target);
  void SetTarget(EnemyController& target, double now);
  // No target; rope and hook hidden.
  void ClearTarget();
  bool HasTarget() const { return _hasTarget; }
  // Null without a target, or once the target's object is gone.
  EnemyController* Target() const { return _hasTarget ? _target.Get() : nullptr; }

  // One frame with a target: rope from `source`, pull and hits. `time` is the game time, `deltaTime`
  // the frame's length (a long frame may give several hits).
  void Tick(const glm::vec3& source, double time, float deltaTime);

  bool IsVisible() const { return _visible; }
  bool IsAttached() const { return _attached; }
  const std::vector<glm::vec3>& LineSamples() const { return _lineSamples; }
  float TickTimeRemaining() const { return _tickTimeRemaining; }
  HarpoonController* Parent() const { return _parent; }

 private:
  void SetVisible(bool visible);
  void Pull(EnemyController& target, const glm::vec3& source, float deltaTime);
  void Hit(EnemyController& target, float deltaTime);
  float ShapeBlend(float t, const AnimationCurve*& from, const AnimationCurve*& to) const;

  HarpoonController* _parent = nullptr;
  IHarpoonModel* _model = nullptr;
  bool _hasTarget = false;
  Ref<EnemyController> _target;
  float _tickTimeRemaining = 0.0f;
  double _launchTime = 0.0;
  std::vector<glm::vec3> _lineSamples;
  bool _visible = true;
  bool _attached = false;
};

}  // namespace burrow
