#pragma once
// The scene object of one enemy. A spawner places it and sets it up with the enemy's model; from
// then on the enemy system runs it: every physics step it refreshes what the enemy sees and runs the
// first applicable behaviour of its priority list (leash, melee, ranged, chase, flee, wander, idle).
// It follows its model: a health bar while the enemy is hurt, a quest marker while its spawner is a
// key spawner, and when the enemy dies the death sequence, the loot and the model's release.
// Weapons move it from outside (Nudge, MoveTo, Disconnect/ConnectAgent).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/collision/collider.hpp"
#include "engine/navigation/nav_agent_settings.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/enemies/behaviour_data_class.hpp"
#include "game/enemies/behaviours/base_behaviour.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
#include "game/entities/base_entity_controller.hpp"

namespace burrow {

class CanvasSystem;
class Context;
class EnemySystem;
class GameObject;
class IEnemyModel;
class IEnemySpawnArea;
class ItemSystem;
class ResourcesSystem;

class EnemyController final : public BaseEntityController {
 public:
  // The collision layer enemies are on, for the weapons' queries.
  static constexpr const char* ENEMY_LAYER_NAME = "Enemy";

  // Scene data, in declaration order. Without the first three set, the ones on this object or below.
  Ref<EnemyVisualController> _visualController;
  Ref<NavMeshAgent> _agent;
  Ref<Collider> _collider;
  // HUD anchor and shell origin; the enemy's own transform when unset.
  Ref<Transform> _targetPoint;
  // HUD prefab addresses; empty shows none.
  std::string _enemyViewPrefab;
  std::string _questMarkerPrefab;

  // Sets the enemy up for `model` (the model, the area and the context outlive this use of them): a
  // fresh behaviour set from the row, the prefab's agent settings (a respawn acts as a first spawn)
  // on the row's ground, and the model followed until its death sequence ends.
  void Setup(IEnemyModel& model, const IEnemySpawnArea& spawnArea, Context& context);

  // Called by the enemy system, for live enemies only.
  void OnUpdate(float time, float deltaTime);
  void OnFixedUpdate(float time, float deltaTime);

  // A relative move along the mesh; nothing while the agent is off.
  void Nudge(const glm::vec3& direction);
  // Off the mesh, scared, tweened to `position` over `duration` seconds.
  Tween MoveTo(const glm::vec3& position, float duration);
  void DisconnectAgent();
  void ConnectAgent();
  void DisableAgent();
  void EnableAgent();

  IEnemyModel* Model() const { return _model; }
  const IEnemySpawnArea* SpawnArea() const { return _spawnArea; }
  Transform& TargetPoint();
  EnemyVisualController* VisualController() const { return _visualController.Get(); }
  NavMeshAgent* Agent() const { return _agent.Get(); }
  // Half the collider's width at the prefab's scale (a dying enemy shrinks, a pooled one is off;
  // spawn points keep this much clear of walls all the same).
  float Radius() const { return _radius; }
  Transform& TransformCached() { return transform(); }
  bool IsDisconnected() const { return _disconnected; }
  const glm::vec3& InitialPosition() const { return _initialPosition; }
  // The behaviours in priority order (tests and tools read them).
  const BaseBehaviour::List& Behaviours() const { return _behaviours; }
  EnemySystem* System() const { return _enemySystem; }
  const BehaviourDataClass* Data() const { return _data.get(); }
  // Whether the health bar or the quest marker is up (asked for or shown).
  bool IsHealthBarWanted() const { return _healthBar.wanted; }
  bool IsQuestMarkerWanted() const { return _questMarker.wanted; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroyImplementation() override;

 private:
  // One HUD piece over the enemy: asked of the canvas, shown when it arrives unless no longer
  // wanted by then.
  struct HudPiece {
    bool wanted = false;
    Ref<GameObject> view;
    uint32_t request = 0;
  };

  float ComputeRadius() const;
  void BuildBehaviours();
  void ReleaseBehaviours();
  void ResetBehaviours();
  void OnDead(const bool& dead);
  void OnHealthForBar(const float& health);
  void OnHealthForVisual(const float& health);
  void OnShowNotification(const bool& show);
  void ShowHud(HudPiece& piece, const std::string& address, bool popIn, bool healthBar);
  void OnHudReady(HudPiece& piece, uint32_t request, const std::string& address, GameObject& view, bool popIn,
                  bool healthBar);
  void RemoveHud(HudPiece& piece, const std::string& address);
  void OnDeathShown();

  IEnemyModel* _model = nullptr;
  const IEnemySpawnArea* _spawnArea = nullptr;
  Context* _context = nullptr;
  EnemySystem* _enemySystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  ItemSystem* _itemSystem = nullptr;
  NavAgentSettings _prefabAgentSettings;
  float _radius = 0.0f;
  bool _disconnected = false;
  glm::vec3 _initialPosition{0.0f};
  std::unique_ptr<BehaviourDataClass> _data;
  BaseBehaviour::List _behaviours;
  // Bit i: behaviour i was asked or ran since its last reset (at most 32 behaviours).
  std::uint32_t _unsettled = ~0u;
  HudPiece _healthBar;
  HudPiece _questMarker;
  uint32_t _hudRequests = 0;
};

}  // namespace burrow
