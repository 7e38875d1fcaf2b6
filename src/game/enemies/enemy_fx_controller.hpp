#pragma once
// What an enemy's body shows of its state beyond the animator: a white flash on every hit, a puff of
// particles in its colour when it dies, and the badge of an item it is sure to drop (the brute's gold
// key). The flash tints every mesh of the body, so a many-part silhouette flashes as one.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include "engine/effects/particle_effect.hpp"

#include "engine/render/color.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class Context;
class EnemyBurstSpawner;
class IEnemyModel;

class EnemyFxController final : public Behaviour {
 public:
  // The material properties the app draws as a tint over the main colour.
  static constexpr const char* OVERLAY_COLOR = "_OverlayColor";
  static constexpr const char* OVERLAY_INTENSITY = "_OverlayIntensity";

  // Scene data, in declaration order.
  Ref<ParticleEffect> _deathParticles;
  // Shown while the model is sure to drop `_carriedItemId` (probability 1 or more); hidden otherwise.
  Ref<GameObject> _carriedItemBadge;
  std::string _carriedItemId;
  Color _flashColor = Colors::White;
  // Seconds the flash takes to fade; 0 or less shows none.
  float _flashDuration = 0.15f;

  // A fresh enemy: no flash, no puff left over, the badge as the model's drops say. With the level's
  // pooled bursts in `context`, hits spark and the death puff comes from the pool (this object's own
  // puff then stays still); without them (tool levels) the own puff plays.
  void Setup(const IEnemyModel& model, Context* context = nullptr);
  void PlayDamage();
  void PlayDeath();

  // The tint now on the body's meshes, 0 (none) .. 1 (all flash colour).
  float FlashIntensity() const { return _flashIntensity; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetFlash(float intensity);

  // The enemy's colour, as its own puff shows it; the flash colour without a puff.
  Color BurstColor() const;
  // Where the bursts play: the puff's point (the body's middle), else this object.
  glm::vec3 BurstPosition() const;

  std::vector<Ref<MeshRenderer>> _renderers;
  // Level systems, alive for the whole level; null where the level has none.
  EnemyBurstSpawner* _damageBursts = nullptr;
  EnemyBurstSpawner* _deathBursts = nullptr;
  float _flashIntensity = 0.0f;
  Tween _flash;
};

}  // namespace burrow
