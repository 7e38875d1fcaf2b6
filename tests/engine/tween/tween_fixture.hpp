#pragma once
// A headless engine with its tweens, a float to animate and a journal of callbacks. Ticks use
// quarter seconds (exact in float), so the frame a tween ends in is unambiguous.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow::test {

inline constexpr float kStep = 0.25f;

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  Tweens& tweens = Tweens::Get(engine);
  float value = 0.0f;
  int sets = 0;
  std::vector<std::string> journal;

  // A tween of `value` (linear unless the test says otherwise).
  Tween FloatTo(float end, float duration, float* target = nullptr) {
    float* v = target != nullptr ? target : &value;
    return tweens
        .To<float>([v] { return *v; },
                   [this, v](float x) {
                     *v = x;
                     ++sets;
                   },
                   end, duration)
        .SetEase(Ease::Linear);
  }
  TweenCallback Note(std::string tag) {
    return [this, tag = std::move(tag)] { journal.push_back(tag); };
  }
  // Journals every callback of a tween under a name.
  template <typename T>
  T Journal(T tween, const std::string& name) {
    return tween.OnStart(Note(name + ".start"))
        .OnUpdate(Note(name + ".update"))
        .OnComplete(Note(name + ".complete"))
        .OnKill(Note(name + ".kill"));
  }
  // The journal without update entries.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& e : journal) {
      if (e.find(".update") == std::string::npos) events.push_back(e);
    }
    return events;
  }
};

}  // namespace burrow::test
