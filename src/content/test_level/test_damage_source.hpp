#pragma once
// A patch of test ground that hurts the player, so a test level can show the hero taking blows
// before any enemy exists: while the actor in control (the hero on foot, the worm while mounted)
// stands in the trigger collider of this object, the hero takes `_damage` through the heroes
// system every `_interval` seconds of game time, the way enemy blows will.
//
// The first blow lands the first frame the player is seen inside; then one every interval while
// the player stays. The countdown goes on outside too, so stepping out and back in never hits more
// often than once an interval. An interval shorter than a frame hits once a frame. Test levels only.

#include <string>
#include <vector>

#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class Collider;
class HeroesSystem;

class TestDamageSource final : public BaseGameEntityController {
 public:
  static constexpr float kDefaultDamage = 10.0f;
  static constexpr float kDefaultInterval = 1.0f;

  void Inject(Injector& in) override;

  // Health points per blow. Refused (the value kept, the reason returned) unless finite and 0 or more.
  float damage() const { return _damage; }
  std::string setDamage(float damage);
  // Seconds between blows. Refused unless finite; 0 or less is warned about and taken as 1 s.
  float interval() const { return _interval; }
  std::string setInterval(float seconds);

  // Blows dealt so far.
  int blows() const { return _blows; }
  // Whether the actor in control touches the zone now.
  bool PlayerInside() const;

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override { Track(other); }
  // Stays too, so a zone switched on with the player already inside still notices him.
  void OnTriggerStay(Collider& other) override { Track(other); }
  void OnTriggerExit(Collider& other) override;

 private:
  void Track(Collider& other);

  HeroesSystem* _heroesSystem = nullptr;
  float _damage = kDefaultDamage;
  float _interval = kDefaultInterval;
  // Every collider touching the zone: which one is the player's is asked each frame, since the
  // actor in control changes when the hero mounts or dismounts.
  std::vector<Ref<Collider>> _touching;
  float _untilNextBlow = 0.0f;  // seconds; 0 or less: the next blow is due
  int _blows = 0;
};

}  // namespace burrow
