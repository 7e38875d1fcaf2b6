#pragma once
// The worm's looks in motion: the dust trail on the sand and the churn underground while it is
// steered, the trail ribbon behind it, the glow pulse when it pops out and the ripple that runs down
// the body on a bite. Visual only: nothing of the game reads it.

#include <vector>

#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_entity_controller.hpp"
#include "game/heroes/player_input_event.hpp"
#include "game/worm/worm_state.hpp"

namespace burrow {

class PlayerManager;
class WormController;

class WormFxController final : public BaseEntityController {
 public:
  static constexpr const char* GLOW_VALUE = "_GlowValue";

  // Scene data, in declaration order.
  Ref<ParticleEffect> _surfaceTrail;
  Ref<ParticleEffect> _undergroundTrail;
  Ref<TrailRenderer> _trailRenderer;
  Ref<MeshRenderer> _glowRenderer;
  float _glowTarget = 1.0f;
  float _glowDuration = 0.25f;
  float _chompSizeFactor = 0.3f;
  float _chompDuration = 0.3f;
  float _chompDelayStep = 0.04f;

  // Follows the worm's state and the manager's input; both must outlive the subscriptions.
  void StartUp(WormController& worm, PlayerManager& manager);
  void StartSurfaceMovement();
  void StopSurfaceMovement();
  // Stops the trail on the next frame (input starts it again).
  void StopSurfaceMovementNextFrame();
  void PlayGlowPulse();
  void PlayChompRipple();
  // The body's segments changed: the ripple's list is built again.
  void OnBodySegmentsModified();

  bool IsTrailRunning() const { return _moving; }
  bool IsUndergroundTrail() const { return _underground; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnInput(const PlayerInputEvent& input);
  void OnStateChanged(const WormState& state);
  ParticleEffect* ActiveTrail() const;
  void RebuildSegments();

  Ref<WormController> _worm;
  Ref<PlayerManager> _playerManager;
  bool _moving = false;
  bool _underground = false;
  std::vector<Ref<Transform>> _segments;
  Sequence _glow;
  Sequence _chomp;
};

}  // namespace burrow
