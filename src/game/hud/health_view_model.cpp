/*
 * Turns the hero's health and maximum into the two numbers and a row of heart view models. One
 * subscription to both values drives it all: each change stores the numbers, resizes the row if
 * the whole-heart count differs, then refills every heart. Hearts taken out of the row pass to the
 * retired store rather than being dropped on the spot.
 */
#include "game/hud/health_view_model.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {

HealthViewModel::HealthViewModel(IHeroModel& hero) : _hero(hero) {
  ObserveAny(hero.Health(), hero.MaxHealth(),
             Callback<void(const float&, const float&)>::Bind<&HealthViewModel::OnHealthChanged>(this), true);
}

// The subscription names this object: it ends before the members it writes to go.
HealthViewModel::~HealthViewModel() {
  Destroy();
}

int32_t HealthViewModel::HeartCount(float maxHealth) {
  // A maximum of 149 gives 2 hearts, and 49 gives none.
  if (!std::isfinite(maxHealth) || maxHealth < HP_PER_HEARTH) return 0;
  // A stat beyond any sensible row of hearts is still a number the row can hold.
  return static_cast<int32_t>(std::min(std::floor(maxHealth / HP_PER_HEARTH), 1000.0f));
}

float HealthViewModel::HeartFill(float health, float maxHealth, int32_t count, int32_t index) {
  // Written as a negated comparison so that a NaN maximum is turned away as well.
  if (!(maxHealth > 0.0f) || !std::isfinite(health)) return 0.0f;
  // Health counts as a share of the whole row, not as 50 points a heart: 75 of 100 with 2 hearts
  // is 1.5, so heart 0 clamps to 1 and heart 1 gets 0.5.
  const float fill = health / maxHealth * static_cast<float>(count) - static_cast<float>(index);
  return std::clamp(fill, 0.0f, 1.0f);
}

void HealthViewModel::OnDestroyImplementation() {
  for (auto& heart : _hearts) _retired.Retire(std::move(heart));
  _hearts.clear();
}

void HealthViewModel::OnHealthChanged(const float& health, const float& maxHealth) {
  _health.Setup(health);
  _maxHealth.Setup(maxHealth);
  const int32_t count = HeartCount(maxHealth);
  // The resize has to come before the loop, which indexes the row up to the new count.
  if (static_cast<size_t>(count) != _hearts.size()) ResizeHearts(count);
  for (int32_t i = 0; i < count; ++i) _hearts[i]->SetHealthProgress(HeartFill(health, maxHealth, count, i));
  NotifySelf();
}

void HealthViewModel::ResizeHearts(int32_t count) {
  const auto size = static_cast<size_t>(count);
  while (_hearts.size() > size) {
    // Hearts leave from the end, so those that stay keep their index.
    _retired.Retire(std::move(_hearts.back()));
    _hearts.pop_back();
  }
  while (_hearts.size() < size) _hearts.push_back(std::make_unique<HeartHpViewModel>());
  std::vector<HeartHpViewModel*> shown;
  shown.reserve(size);
  for (const auto& heart : _hearts) shown.push_back(heart.get());
  _heartsViewModels.Setup(std::move(shown));
}

}  // namespace burrow
