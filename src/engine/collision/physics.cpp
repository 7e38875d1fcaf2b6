#include "engine/collision/physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/collision/collider_shape.hpp"
#include "engine/collision/shape_builders.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {
namespace {

bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerNames::kCount;
}

uint64_t PairKey(uint32_t first, uint32_t second) {
  return (static_cast<uint64_t>(first) << 32) | second;
}

// The capsule the broad phase keeps around a shape: the shape itself for balls and capsules, the
// ball through a box's corners for a box. A ball that reaches the ball inside a box (as wide as
// its smallest side) touches the box: the broad phase settles most boxes a ball query meets by
// that, without the box's turn.
// Written field by field: a hull built aside and copied in would be read back in pieces other
// than those it was written in, which the processor cannot forward.
void WriteHull(const collision::WorldShape& shape, SpatialHash::Hull& hull) {
  hull.a = shape.a;
  if (shape.kind == collision::ShapeKind::Box) {
    hull.b = shape.a;
    hull.radius = glm::length(shape.b);
    hull.inner = std::min(shape.b.x, std::min(shape.b.y, shape.b.z));
  } else {
    hull.b = shape.b;
    hull.radius = shape.radius;
    hull.inner = std::numeric_limits<float>::infinity();
  }
}

}  // namespace

Physics::Physics() {
  std::fill(std::begin(_layerCollides), std::end(_layerCollides), kAllLayers);
}

Physics::~Physics() {
  for (Collider* collider : _colliders) {
    if (collider == nullptr) continue;
    collider->_world = nullptr;
    collider->_serial = 0;
  }
}

Physics& Physics::Get(Engine& engine) {
  if (Physics* physics = engine.GetService<Physics>()) return *physics;
  return engine.AddService<Physics>();
}

// --- settings ---------------------------------------------------------------------------------------

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Debug::LogWarningF("Layer collision {0} / {1} refused: layers are numbered 0 to 31.", layer1, layer2);
    return;
  }
  const uint32_t bit1 = 1u << layer1;
  const uint32_t bit2 = 1u << layer2;
  if (ignore) {
    _layerCollides[layer1] &= ~bit2;
    _layerCollides[layer2] &= ~bit1;
  } else {
    _layerCollides[layer1] |= bit2;
    _layerCollides[layer2] |= bit1;
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (_layerCollides[layer1] & (1u << layer2)) == 0;
}

void Physics::setCellSize(float cellSize) {
  if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
    Debug::LogWarningF("Collision cell size {0} refused: it must be a positive number; keeping {1}.",
                       cellSize, _cellSize);
    return;
  }
  _cellSize = cellSize;
  _dirty = true;
}

// --- membership -------------------------------------------------------------------------------------

void Physics::Register(Collider& collider) {
  if (collider._world != nullptr || _quitting) return;
  if (_nextSerial == 0) _nextSerial = 1;
  collider._world = this;
  collider._serial = _nextSerial++;
  _colliders.push_back(&collider);
  _serials.push_back(collider._serial);
  _homes.push_back(Home{&collider.gameObject(), &collider.transform()});
  _dirty = true;
}

void Physics::Forget(Collider& collider) {
  // The slot is only emptied: erasing from the middle would make a whole level's worth of
  // colliders leaving at once cost the square of their number. Empty slots are swept out when
  // they are half the list, or by the next step.
  const auto it = std::lower_bound(_serials.begin(), _serials.end(), collider._serial);
  const auto at = static_cast<size_t>(it - _serials.begin());
  if (it != _serials.end() && *it == collider._serial && _colliders[at] == &collider) {
    _colliders[at] = nullptr;
    if (++_emptySlots * 2 > _colliders.size()) SweepEmptySlots();
  }
  collider._world = nullptr;
  collider._serial = 0;
  _dirty = true;
  ++_contactsEpoch;
  std::erase_if(_contacts, [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
  for (Message& m : _messages) {
    if (m.a == &collider || m.b == &collider) m.done = true;
  }
}

void Physics::SweepEmptySlots() {
  size_t kept = 0;
  for (size_t i = 0; i < _colliders.size(); ++i) {
    if (_colliders[i] == nullptr) continue;
    _colliders[kept] = _colliders[i];
    _serials[kept] = _serials[i];
    _homes[kept] = _homes[i];
    ++kept;
  }
  _colliders.resize(kept);
  _serials.resize(kept);
  _homes.resize(kept);
  _emptySlots = 0;
}

void Physics::Unregister(Collider& collider) {
  if (collider._world != this) return;
  struct Owed {
    uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  std::vector<Owed> owed;
  for (const Contact& c : _contacts) {
    if ((c.a == &collider || c.b == &collider) && c.entered) owed.push_back({c.key, c.a, c.b});
  }
  if (_dispatching) {
    // Pairs that stopped touching this step and are still waiting for their exit.
    for (const Message& m : _messages) {
      if (!m.done && m.phase == Phase::Exit && (m.a == &collider || m.b == &collider)) {
        owed.push_back({m.key, m.a, m.b});
      }
    }
  }
  Forget(collider);
  if (_quitting) return;
  std::sort(owed.begin(), owed.end(), [](const Owed& x, const Owed& y) { return x.key < y.key; });
  for (const Owed& o : owed) {
    Collider* a = o.a.Get();
    Collider* b = o.b.Get();
    if (a != nullptr && b != nullptr) Deliver(Phase::Exit, o.key, *a, *b, true);
  }
}

// --- the world as taken -----------------------------------------------------------------------------

void Physics::Rebuild() {
  if (_emptySlots > 0) SweepEmptySlots();
  // The scratch only grows, and is written in place: one pass over the colliders reads each one's
  // object and transform once and leaves everything the hash and the proxies need.
  const size_t live = _colliders.size();
  if (_taken.size() < live) {
    _taken.resize(live);
    _takenBoxes.resize(live);
    _takenHulls.resize(live);
    _takenLabels.resize(live);
    _takenObjects.resize(live);
    _joined.resize(live);
  }
  uint32_t count = 0;
  // Where each collider's object and transform are is known from _homes, so the three are read
  // side by side instead of each through the one before.
  for (size_t k = 0; k < live; ++k) {
    Collider* collider = _colliders[k];
    const GameObject& object = *_homes[k].object;
    Proxy& proxy = _taken[count];
    if (!collision::BuildColliderShape(*collider, *_homes[k].transform, proxy.shape)) {
      if (!collider->_degenerateReported) {
        collider->_degenerateReported = true;
        Debug::LogWarningF("{0} on '{1}' has a zero or negative size; collision ignores it.",
                           collider->TypeName(), object.name());
      }
      continue;
    }
    collider->_degenerateReported = false;
    const auto layer = static_cast<uint8_t>(object.layer());
    const bool trigger = collider->isTrigger();
    proxy.collider = collider;
    proxy.rank = count;
    proxy.layer = layer;
    proxy.trigger = trigger;
    _takenBoxes[count] = collision::ComputeAabb(proxy.shape);
    WriteHull(proxy.shape, _takenHulls[count]);
    _takenLabels[count].layer = layer;
    _takenLabels[count].trigger = trigger;
    _takenObjects[count] = &object;
    _joined[count] = collider;
    ++count;
  }
  _hash.Build(_takenBoxes.data(), _takenHulls.data(), _takenLabels.data(), count, _cellSize);
  const size_t rankWords = (count + 63) / 64;
  _foundRanks.assign(rankWords, 0u);
  _foundGroups.assign((rankWords + 63) / 64, 0u);
  // Kept in the hash's order, so a search reads neighbours' data from neighbouring memory.
  _proxies.resize(count);
  _boxes.resize(count);
  _proxyObjects.resize(count);
  _triggerProxies.clear();
  const uint32_t* order = _hash.order().data();
  constexpr uint32_t kReadAhead = 8;  // the order jumps about the rank arrays: fetched early
  for (uint32_t p = 0; p < count; ++p) {
    if (p + kReadAhead < count) __builtin_prefetch(&_taken[order[p + kReadAhead]]);
    const uint32_t i = order[p];
    const Proxy& proxy = _taken[i];
    if (proxy.trigger) _triggerProxies.push_back(p);
    _proxies[p] = proxy;
    _boxes[p] = _takenBoxes[i];
    _proxyObjects[p] = _takenObjects[i];
  }
  _dirty = false;
}

void Physics::SyncTransforms() {
  Rebuild();
}

// --- the physics step -------------------------------------------------------------------------------

void Physics::FindTouchingPairs() {
  _touching.clear();
  for (const uint32_t i : _triggerProxies) {
    const Proxy& self = _proxies[i];
    const uint32_t collides = _layerCollides[self.layer];
    const GameObject* object = _proxyObjects[i];
    // The layer matrix is tested by the hash, with the boxes.
    const SpatialHash::Found candidates = _hash.Overlapping(_boxes[i], SpatialHash::Filter{collides, true});
    for (const uint32_t j : candidates) {
      if (j == i) continue;
      const Proxy& other = _proxies[j];
      if (other.trigger && other.rank < self.rank) continue;  // two triggers: found once, from the first
      if (_proxyObjects[j] == object) continue;
      if (!collision::Overlaps(self.shape, other.shape)) continue;
      const bool selfFirst = self.rank < other.rank;
      Collider* first = selfFirst ? self.collider : other.collider;
      Collider* second = selfFirst ? other.collider : self.collider;
      _touching.push_back(Contact{PairKey(first->_serial, second->_serial), first, second, false});
    }
  }
  std::sort(_touching.begin(), _touching.end(),
            [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void Physics::OnFixedStep(Engine&) {
  if (_quitting || _dispatching) return;
  Rebuild();
  FindTouchingPairs();

  _merged.clear();
  _messages.clear();
  size_t i = 0;
  size_t j = 0;
  while (i < _contacts.size() || j < _touching.size()) {
    if (j == _touching.size() || (i < _contacts.size() && _contacts[i].key < _touching[j].key)) {
      const Contact& gone = _contacts[i++];
      if (gone.entered) _messages.push_back(Message{gone.key, gone.a, gone.b, Phase::Exit, false});
    } else if (i == _contacts.size() || _touching[j].key < _contacts[i].key) {
      const Contact& fresh = _touching[j++];
      _merged.push_back(fresh);
      _messages.push_back(Message{fresh.key, fresh.a, fresh.b, Phase::Enter, false});
    } else {
      const Contact& kept = _contacts[i++];
      ++j;
      _merged.push_back(kept);
      _messages.push_back(
          Message{kept.key, kept.a, kept.b, kept.entered ? Phase::Stay : Phase::Enter, false});
    }
  }
  _contacts.swap(_merged);
  ++_contactsEpoch;
  Dispatch();
}

void Physics::Dispatch() {
  // Handlers may disable, destroy or create colliders while messages go out: every message is
  // checked against the contacts as they are when its turn comes.
  _dispatching = true;
  for (size_t k = 0; k < _messages.size(); ++k) {
    if (_messages[k].done) continue;
    _messages[k].done = true;
    const Message message = _messages[k];
    if (message.phase == Phase::Exit) {
      // Still owed: had either side left, its exit would have gone out then.
      Deliver(Phase::Exit, message.key, *message.a, *message.b, false);
      continue;
    }
    Contact* contact = FindContact(message.key);
    if (contact == nullptr) continue;
    if (message.phase == Phase::Enter) {
      if (contact->entered) continue;
      contact->entered = true;
    } else if (!contact->entered) {
      continue;
    }
    Collider& a = *contact->a;
    Collider& b = *contact->b;
    Deliver(message.phase, message.key, a, b, false);
  }
  _messages.clear();
  _dispatching = false;
}

Physics::Contact* Physics::FindContact(uint64_t key) {
  // Messages go out in key order, and each is checked against its contact several times (once
  // per side and listener): while the contacts stay as they are, the answer is the last one found
  // or the one after it.
  if (_lastFoundEpoch == _contactsEpoch) {
    const size_t stop = std::min(_lastFound + 2, _contacts.size());
    for (size_t at = _lastFound; at < stop; ++at) {
      if (_contacts[at].key == key) {
        _lastFound = at;
        return &_contacts[at];
      }
    }
  }
  const auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                                   [](const Contact& c, uint64_t k) { return c.key < k; });
  if (it == _contacts.end() || it->key != key) return nullptr;
  _lastFound = static_cast<size_t>(it - _contacts.begin());
  _lastFoundEpoch = _contactsEpoch;
  return &*it;
}

void Physics::OnQuit(Engine&) {
  _quitting = true;
  _contacts.clear();
  ++_contactsEpoch;
  for (Message& m : _messages) m.done = true;
}

void Physics::Deliver(Phase phase, uint64_t key, Collider& a, Collider& b, bool leaving) {
  const Ref<Collider> first(&a);
  const Ref<Collider> second(&b);
  SendTo(a.gameObject(), phase, key, b, leaving);
  Collider* firstAlive = first.Get();
  Collider* secondAlive = second.Get();
  if (firstAlive == nullptr || secondAlive == nullptr) return;
  SendTo(secondAlive->gameObject(), phase, key, *firstAlive, leaving);
}

void Physics::SendTo(GameObject& object, Phase phase, uint64_t key, Collider& other, bool leaving) {
  const Ref<GameObject> target(&object);
  const Ref<Collider> otherRef(&other);
  const size_t count = object.components().size();  // components added meanwhile wait for the next step
  // Only handlers change the world here: what was checked holds until the next one has run, and
  // what only a handler needs is checked when one is about to run.
  GameObject* alive = nullptr;
  Collider* otherAlive = nullptr;
  bool targetChecked = false;
  bool restChecked = false;
  for (size_t i = 0; i < count; ++i) {
    if (!targetChecked) {
      alive = target.Get();
      if (alive == nullptr) return;
      targetChecked = true;
    }
    const auto& components = alive->components();
    if (i >= components.size()) return;
    Behaviour* behaviour = ListenerOf(*components[i]);
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
    if (!restChecked) {
      otherAlive = otherRef.Get();
      if (otherAlive == nullptr) return;
      // An object on its way out has had its OnDisable: it hears no more about what it leaves.
      if (leaving && alive->IsDestroying()) return;
      restChecked = true;
    }
    // An earlier handler may have ended the contact (its exit has gone out then).
    if (phase != Phase::Exit && FindContact(key) == nullptr) return;
    targetChecked = false;
    restChecked = false;
    switch (phase) {
      case Phase::Enter:
        BehaviourMessages::TriggerEnter(*behaviour, *otherAlive);
        break;
      case Phase::Stay:
        BehaviourMessages::TriggerStay(*behaviour, *otherAlive);
        break;
      case Phase::Exit:
        BehaviourMessages::TriggerExit(*behaviour, *otherAlive);
        break;
    }
  }
}

Behaviour* Physics::ListenerOf(Component& component) {
  // The same components hear a contact step after step: the type check is worked out once per
  // component and remembered under its id (a destroyed component's id is never given again).
  const ObjectId id = component.Id();
  if (id.index >= _listeners.size()) _listeners.resize(id.index + 1);
  Listener& memo = _listeners[id.index];
  if (memo.generation != id.generation) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // Colliders are behaviours too, but the messages are for the game's code about them.
    const bool hears = behaviour != nullptr && dynamic_cast<Collider*>(behaviour) == nullptr;
    memo = Listener{id.generation, hears ? 1u : 0u};
  }
  return memo.hears != 0 ? static_cast<Behaviour*>(&component) : nullptr;
}

// --- queries ----------------------------------------------------------------------------------------

bool Physics::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  return _queriesHitTriggers;
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                           std::vector<Collider*>& results, QueryTriggerInteraction triggers) {
  if (!(radius >= 0.0f) || !std::isfinite(radius) || !collision::AllFinite(center)) {
    results.clear();
    return 0;
  }
  EnsureFresh();
  // The game's most frequent query (targeting, catching), without building a query shape.
  // The hash filters, and settles the balls, the capsules and most boxes, which are taken from
  // its own tags without reading their proxies; the boxes it is unsure of are tested here.
  const SpatialHash::NearFound candidates =
      _hash.NearHull(center, radius, SpatialHash::Filter{layerMask, HitsTriggers(triggers)});
  const uint32_t* entries = _hash.order().data();
  for (const uint32_t j : candidates.touching) MarkFound(entries[j]);
  size_t count = candidates.touching.count;
  for (const uint32_t j : candidates.maybe) {
    const Proxy& p = _proxies[j];
    if (!collision::SphereOverlaps(center, radius, p.shape)) continue;
    MarkFound(p.rank);
    ++count;
  }
  return TakeFound(count, results);
}

int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                        uint32_t layerMask, std::vector<Collider*>& results,
                        QueryTriggerInteraction triggers) {
  const float norm = glm::dot(orientation, orientation);
  if (!glm::all(glm::greaterThanEqual(halfExtents, glm::vec3(0.0f))) || !collision::AllFinite(halfExtents) ||
      !collision::AllFinite(center) || !(norm > 1e-12f) || !std::isfinite(norm)) {
    results.clear();
    return 0;
  }
  EnsureFresh();
  const collision::WorldShape query = collision::WorldShape::Box(center, orientation, halfExtents);
  const SpatialHash::Found candidates = _hash.Overlapping(
      collision::ComputeAabb(query), SpatialHash::Filter{layerMask, HitsTriggers(triggers)});
  size_t count = 0;
  for (const uint32_t j : candidates) {
    const Proxy& p = _proxies[j];
    if (!collision::Overlaps(query, p.shape)) continue;
    MarkFound(p.rank);
    ++count;
  }
  return TakeFound(count, results);
}

int Physics::TakeFound(size_t count, std::vector<Collider*>& results) {
  // The hash reports in its own order, which changes with the cell size and with every move;
  // callers get join order, the same whatever the hash does. Reading the marks back in bit order
  // costs a few steps per result and none per collider that was not found, where a sort of the
  // few results would be dominated by wrongly guessed branches.
  results.resize(count);  // from its last size: most often no new elements to clear
  size_t out = 0;
  for (size_t group = 0; group < _foundGroups.size(); ++group) {
    uint64_t words = _foundGroups[group];
    if (words == 0) continue;
    _foundGroups[group] = 0;
    while (words != 0) {
      const size_t word = group * 64 + static_cast<size_t>(std::countr_zero(words));
      words &= words - 1;
      uint64_t bits = _foundRanks[word];
      _foundRanks[word] = 0;
      while (bits != 0) {
        results[out++] = _joined[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
        bits &= bits - 1;
      }
    }
  }
  return static_cast<int>(out);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !collision::AllFinite(origin) || !(maxDistance >= 0.0f))
    return false;
  const glm::vec3 dir = direction / length;
  EnsureFresh();
  constexpr uint32_t kNone = 0xFFFFFFFFu;
  float best = maxDistance;
  uint32_t bestIndex = kNone;
  glm::vec3 bestNormal(0.0f);
  const SpatialHash::Filter filter{layerMask, HitsTriggers(triggers)};
  _hash.ForEachAlongRay(origin, dir, maxDistance, best, filter, [&](uint32_t j) {
    const Proxy& p = _proxies[j];
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    if (!collision::RaycastShape(p.shape, origin, dir, best, distance, normal)) return;
    if (bestIndex == kNone || distance < best || (distance == best && p.rank < _proxies[bestIndex].rank)) {
      best = distance;
      bestIndex = j;
      bestNormal = normal;
    }
  });
  if (bestIndex == kNone) return false;
  hit.point = origin + dir * best;
  hit.normal = bestNormal;
  hit.distance = best;
  hit.collider = _proxies[bestIndex].collider;
  return true;
}

}  // namespace burrow
