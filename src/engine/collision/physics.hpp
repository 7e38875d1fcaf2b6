#pragma once
// Collision for one running game: the colliders that are live, the trigger contacts between them and
// the shape queries game code asks for. One per engine (Physics::Get), run by the engine after the
// behaviours' FixedUpdate of every physics step.
//
// Trigger contacts: a pair of colliders counts when at least one of them is a trigger (two solid
// colliders never report anything: there are no rigid bodies to push apart), they sit on different
// objects and their layers collide. Every step each touching pair is told once: OnTriggerEnter on
// the step it starts touching, OnTriggerStay on every later step it still touches, OnTriggerExit on
// the step it stops, or at once when either side is disabled, deactivated or destroyed. Each message
// goes to every enabled behaviour of both objects, with the other collider. Messages of one step go
// out pair by pair in a fixed order (by the order the colliders joined), so runs repeat exactly.
//
// Queries work on the world as of the last physics step: shapes, positions and layers are taken when
// a step runs; colliders joining or leaving, or changing size, are picked up by the next query.
// SyncTransforms() retakes everything at once (after moving objects by hand, for instance).

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/collision/collider.hpp"
#include "engine/collision/collision_geometry.hpp"
#include "engine/collision/layer_names.hpp"
#include "engine/collision/spatial_hash.hpp"
#include "engine/core/engine_service.hpp"

namespace burrow {

class Engine;
class GameObject;
class Transform;

// Whether a query finds trigger colliders: as set by Physics::queriesHitTriggers, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  glm::vec3 point{0.0f};         // where the ray enters the collider
  glm::vec3 normal{0.0f};        // outward surface normal there, unit length
  float distance = 0.0f;         // from the ray's origin, world units
  Collider* collider = nullptr;  // valid until the collider is destroyed
};

class Physics final : public EngineService {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr uint32_t kIgnoreRaycastLayer = 1u << LayerNames::kIgnoreRaycast;
  // Every layer but "Ignore Raycast": what a ray cast sees unless told otherwise.
  static constexpr uint32_t kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr float kDefaultCellSize = 8.0f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  Physics();
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The engine's physics, added on first use. Best added while the level starts, before colliders.
  static Physics& Get(Engine& engine);

  // Late in every hook, so adding it from inside another service's hook disturbs nobody.
  int Order() const override { return 1000; }
  // The physics step: takes the world as it stands and sends the trigger messages.
  void OnFixedStep(Engine& engine) override;
  // Once the game quits, colliders leave quietly (no exits during teardown).
  void OnQuit(Engine& engine) override;

  // Layer names (project settings) and the layer collision matrix for triggers. Layers outside
  // 0..31 are refused with a warning. Queries ignore the matrix: they use their own masks.
  LayerNames& layers() { return _layers; }
  const LayerNames& layers() const { return _layers; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  // Depth (z) of the finest broad-phase cells in world units, default 8: about the width of the
  // common queries (a ball of radius 6 m spans 12 m). They are half as wide (x); colliders too big
  // for them go to coarser cells by themselves. Must be positive and finite; anything else is
  // refused with a warning.
  float cellSize() const { return _cellSize; }
  void setCellSize(float cellSize);

  // Whether queries with QueryTriggerInteraction::UseGlobal find triggers (default true).
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void setQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  // Colliders whose shape shares a point with the sphere (touching counts), on a layer in the mask.
  // `results` is cleared and filled (its storage is reused), in the order the colliders joined; the
  // count is returned. A negative or non-finite radius finds nothing; zero finds what holds the point.
  int OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                    std::vector<Collider*>& results,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same for a box of the given half sizes turned by `orientation`. Negative half sizes find
  // nothing.
  int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                 uint32_t layerMask, std::vector<Collider*>& results,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest collider a ray enters within maxDistance (inclusive), on a layer in the mask; equal
  // distances go to the collider that joined first. Triggers are passed through unless asked for;
  // colliders the ray starts inside are not hit. `direction` need not be unit length; a zero
  // direction or a negative distance hits nothing. `hit` is written only on a hit.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit);
  }

  // Retakes every collider's shape, position and layer now.
  void SyncTransforms();

  // Colliders in the world (live ones, degenerate included) and trigger pairs touching right now.
  size_t colliderCount() const { return _colliders.size() - _emptySlots; }
  size_t contactCount() const { return _contacts.size(); }

 private:
  friend class Collider;

  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Contact {
    uint64_t key;  // (first collider's serial << 32) | second's; the order messages go out in
    Collider* a;   // the collider that joined first
    Collider* b;
    bool entered;  // OnTriggerEnter went out; only then is an exit owed
  };
  struct Message {
    uint64_t key;
    Collider* a;
    Collider* b;
    Phase phase;
    bool done;
  };
  // What a component is to trigger messages, remembered under its id's index: for the component
  // of that index and generation, whether it is a behaviour that hears them. Small, so that the
  // memo of a whole level stays near in the caches.
  struct Listener {
    uint32_t generation = 0;  // no component has generation 0
    uint32_t hears = 0;
  };
  // One collider as last taken: what the step and the queries read for a candidate the broad
  // phase cannot settle by itself (its exact shape), in one cache line.
  struct alignas(64) Proxy {
    collision::WorldShape shape;
    Collider* collider;
    uint32_t rank;  // place in join order among the proxies
    uint8_t layer;
    bool trigger;
  };

  // Collider membership, from its OnEnable / OnDisable / destructor.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(Collider& collider);
  void SweepEmptySlots();
  void MarkDirty() { _dirty = true; }

  void Rebuild();
  void EnsureFresh() {
    if (_dirty) Rebuild();
  }
  void FindTouchingPairs();
  void Dispatch();
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  // A query's hits are marked by rank, then read back in join order (which clears the marks).
  void MarkFound(uint32_t rank) {
    _foundRanks[rank >> 6] |= uint64_t{1} << (rank & 63);
    _foundGroups[rank >> 12] |= uint64_t{1} << ((rank >> 6) & 63);
  }
  int TakeFound(size_t count, std::vector<Collider*>& results);
  Contact* FindContact(uint64_t key);
  // Sends one message to both sides (a's object first); `leaving` marks exits forced by a collider
  // going away. Enter and stay stop short when a handler has meanwhile ended the contact.
  void Deliver(Phase phase, uint64_t key, Collider& a, Collider& b, bool leaving);
  void SendTo(GameObject& object, Phase phase, uint64_t key, Collider& other, bool leaving);
  // The component as a behaviour that hears trigger messages, or null (not a behaviour, or a
  // collider).
  Behaviour* ListenerOf(Component& component);

  LayerNames _layers;
  uint32_t _layerCollides[LayerNames::kCount];  // bit j of entry i: layers i and j make contacts
  float _cellSize = kDefaultCellSize;
  bool _queriesHitTriggers = true;
  bool _quitting = false;
  bool _dirty = true;
  bool _dispatching = false;
  uint32_t _nextSerial = 1;

  std::vector<Collider*> _colliders;  // live colliders by serial; null where one has left
  std::vector<uint32_t> _serials;     // their serials (kept for the empty slots too)
  // Their object and transform, which stay theirs for life: read from here, the step knows where
  // to find all three without going through one to reach the next.
  struct Home {
    const GameObject* object;
    const Transform* transform;
  };
  std::vector<Home> _homes;
  size_t _emptySlots = 0;

  // The world as last taken, one proxy per non-degenerate collider, in the hash's order, which
  // keeps neighbours in neighbouring memory for searches. A proxy's rank is its place in join
  // order. The scratch by rank is at least as long as the colliders (it only grows).
  std::vector<Proxy> _taken;                     // rebuild scratch, by rank
  std::vector<collision::Aabb> _takenBoxes;      // rebuild scratch, by rank
  std::vector<SpatialHash::Hull> _takenHulls;    // rebuild scratch, by rank
  std::vector<SpatialHash::Label> _takenLabels;  // rebuild scratch, by rank
  std::vector<const GameObject*> _takenObjects;  // rebuild scratch, by rank
  std::vector<Proxy> _proxies;                   // by hash position, as the lists below
  std::vector<collision::Aabb> _boxes;
  std::vector<const GameObject*> _proxyObjects;
  std::vector<uint32_t> _triggerProxies;
  SpatialHash _hash;

  std::vector<Listener> _listeners;  // by component id's index
  std::vector<Contact> _contacts;    // touching trigger pairs, by key
  uint64_t _contactsEpoch = 1;       // counts changes to which pairs _contacts holds
  uint64_t _lastFoundEpoch = 0;      // FindContact's last answer, valid in that epoch
  size_t _lastFound = 0;
  std::vector<Contact> _touching;      // step scratch
  std::vector<Contact> _merged;        // step scratch
  std::vector<Message> _messages;      // the step's messages, by key
  std::vector<Collider*> _joined;      // the proxies' colliders, by rank
  std::vector<uint64_t> _foundRanks;   // query scratch: bit r marks rank r
  std::vector<uint64_t> _foundGroups;  // bit w marks a nonzero _foundRanks[w]
};

}  // namespace burrow
