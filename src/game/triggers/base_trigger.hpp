#pragma once
// A zone on a trigger volume: when the player's current body (the hero on foot, the worm while
// riding) walks in and the place it serves can be used, it starts its TriggerModel; the model's
// runs drive the place, found as a T on the zone's object or one of its parents. Timers stand
// still while the player fights. A zone without its T says so once and does nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/collision/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/triggers/trigger_model.hpp"
#include "game/triggers/trigger_setting.hpp"

namespace burrow {

template <typename T>
class BaseTrigger : public BaseGameEntityController {
 public:
  // Scene data.
  TriggerSetting _setting;

  void Inject(Injector& in) override { in(_heroesSystem); }

  // Exists once the zone has started.
  ITriggerModel* Model() const { return _model.get(); }
  // The place the zone serves; null when neither the object nor a parent has one, or once it is
  // destroyed.
  T* GetParentObject() {
    if (!_parentSearched) {
      _parentSearched = true;
      _parentObject = GetComponentInParent<T>();
      _parentComponent = Ref<Component>(dynamic_cast<Component*>(_parentObject));
    }
    return _parentComponent ? _parentObject : nullptr;
  }
  // Whether the zone started with its place found.
  bool IsActiveZone() const { return _model != nullptr; }

 protected:
  // For the log: the kind of zone and the interface it needs.
  virtual std::string_view KindName() const = 0;
  virtual std::string_view InterfaceName() const = 0;

  // Where a kind wires itself to its model and place; runs only for a zone that found its place.
  virtual void OnTriggerStart() {}

  void OnStart() final {
    if (GetParentObject() == nullptr) {
      Debug::LogErrorF("{0} on '{1}': no {2} on the object or its parents; the zone stays inert", KindName(),
                       gameObject().name(), InterfaceName());
      _arrivedEarly.clear();
      return;
    }
    _model = std::make_unique<TriggerModel>(_setting.Sanitized(gameObject().name()));
    OnTriggerStart();
    // The physics step of the zone's first frame comes before it starts: a body standing in it
    // from the start was heard then, and counts now.
    std::vector<Ref<Collider>> arrived;
    arrived.swap(_arrivedEarly);
    for (const Ref<Collider>& collider : arrived)
      if (Collider* live = collider.Get()) OnTriggerEnter(*live);
  }

  virtual bool Filter(const Collider& collider) const {
    return _heroesSystem != nullptr && _heroesSystem->IsPlayer(&collider.gameObject());
  }
  virtual bool CanInteract() { return true; }
  virtual bool CanTick() { return !PlayerInCombat(); }
  // `collider` is null on a forced exit.
  virtual void Enter(Collider* collider) { static_cast<void>(collider); }
  virtual void Exit(Collider* collider) { static_cast<void>(collider); }

  // Ends the visit as if the player had left.
  void ForceExit() {
    if (_model == nullptr) return;
    _model->OnExit();
    Exit(nullptr);
  }

  bool PlayerInCombat() const { return _heroesSystem != nullptr && _heroesSystem->IsPlayerInCombat(); }
  TriggerModel& ActiveModel() { return *_model; }
  HeroesSystem* Heroes() const { return _heroesSystem; }

  void Update() override {
    if (!IsActiveZone() || !CanTick()) return;
    _model->Tick(Engine::Current()->time().deltaTime());
  }

  void OnTriggerEnter(Collider& other) override {
    if (!Started() && _model == nullptr) {
      _arrivedEarly.emplace_back(&other);
      return;
    }
    if (!IsActiveZone() || !Filter(other) || !CanInteract()) return;
    _model->OnEnter();
    Enter(&other);
  }

  void OnTriggerExit(Collider& other) override {
    if (!Started() && _model == nullptr) {
      std::erase(_arrivedEarly, Ref<Collider>(&other));
      return;
    }
    if (!IsActiveZone() || !Filter(other)) return;
    _model->OnExit();
    Exit(&other);
  }

  // A subclass that releases more calls this too.
  void OnDestroyImplementation() override {
    if (_model != nullptr) _model->Destroy();
  }

 private:
  HeroesSystem* _heroesSystem = nullptr;
  std::unique_ptr<TriggerModel> _model;
  T* _parentObject = nullptr;
  // Tells whether _parentObject still lives.
  Ref<Component> _parentComponent;
  bool _parentSearched = false;
  std::vector<Ref<Collider>> _arrivedEarly;
};

}  // namespace burrow
