#include "content/test_level/test_damage_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collision/collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {
namespace {

// Frame times summed in floats miss a multiple of the interval by a few ulps; a blow due within
// this much counts as due, so an interval of 0.5 s at 60 frames a second hits every 30 frames.
constexpr float kDueTolerance = 1e-4f;

}  // namespace

void TestDamageSource::Inject(Injector& in) {
  in(_heroesSystem);
}

std::string TestDamageSource::setDamage(float damage) {
  if (!std::isfinite(damage) || damage < 0.0f) return "expected a damage of 0 or more";
  _damage = damage;
  return {};
}

std::string TestDamageSource::setInterval(float seconds) {
  if (!std::isfinite(seconds)) return "expected a time in seconds";
  if (seconds <= 0.0f) {
    Debug::LogWarningF("TestDamageSource on '{0}': _interval {1} is not a positive time, taking {2} s",
                       gameObject().name(), seconds, kDefaultInterval);
    seconds = kDefaultInterval;
  }
  _interval = seconds;
  return {};
}

bool TestDamageSource::PlayerInside() const {
  if (_heroesSystem == nullptr) return false;
  return std::any_of(_touching.begin(), _touching.end(), [this](const Ref<Collider>& collider) {
    return collider && _heroesSystem->IsPlayer(&collider->gameObject());
  });
}

void TestDamageSource::Track(Collider& other) {
  const Ref<Collider> ref(&other);
  if (std::find(_touching.begin(), _touching.end(), ref) == _touching.end()) _touching.push_back(ref);
}

void TestDamageSource::OnTriggerExit(Collider& other) {
  const Ref<Collider> ref(&other);
  // Colliders destroyed without a word are dropped on the way too.
  std::erase_if(_touching, [&ref](const Ref<Collider>& touching) { return touching == ref || !touching; });
}

void TestDamageSource::Update() {
  if (_heroesSystem == nullptr) return;  // started without a level: said when it started
  const float deltaTime = Engine::Current()->time().deltaTime();
  if (!PlayerInside()) {
    _untilNextBlow = std::max(_untilNextBlow - deltaTime, 0.0f);
    return;
  }
  if (_untilNextBlow <= kDueTolerance) {
    ++_blows;
    // Lateness carries over so blows keep to the interval; a frame longer than the interval does
    // not bank blows for later.
    _untilNextBlow = std::max(_untilNextBlow + _interval, 0.0f);
    _heroesSystem->DealHeroDamage(_damage);
  }
  _untilNextBlow -= deltaTime;
}

}  // namespace burrow
