/*
 * Advances the live animators once per frame from a join-ordered list of raw pointers. Register
 * and Unregister keep the list slot, the index stored in the animator and the live count in step.
 * Leaving only nulls the slot, so animators can come and go in the middle of a pass; Compact
 * closes the gaps before and after it.
 */
#include "engine/animation/animator_service.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"

namespace burrow {

AnimatorService::~AnimatorService() {
  for (Animator* animator : _animators) {
    if (animator != nullptr) animator->_service = nullptr;
  }
}

AnimatorService& AnimatorService::Get(Engine& engine) {
  if (auto* existing = engine.GetService<AnimatorService>()) return *existing;
  return engine.AddService<AnimatorService>();
}

void AnimatorService::Register(Animator& animator) {
  animator._service = this;
  animator._serviceIndex = _animators.size();
  _animators.push_back(&animator);
  ++_count;
}

void AnimatorService::Unregister(Animator& animator) {
  if (animator._service != this) return;
  _animators[animator._serviceIndex] = nullptr;
  animator._service = nullptr;
  --_count;
}

// Slides the remaining animators down in join order and rewrites their stored indices, which
// Unregister uses to find the slot: [A, null, C] becomes [A, C] with C at 1.
void AnimatorService::Compact() {
  if (_count == _animators.size()) return;
  size_t kept = 0;
  for (Animator* animator : _animators) {
    if (animator == nullptr) continue;
    animator->_serviceIndex = kept;
    _animators[kept++] = animator;
  }
  _animators.resize(kept);
}

void AnimatorService::OnAfterUpdate(Engine& engine) {
  Compact();
  const Time& time = engine.time();
  // Animators that go live during the pass (an event enabling another) wait for the next frame.
  const size_t count = _animators.size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched by index each turn, since a registration during the pass can reallocate the vector.
    Animator* animator = _animators[i];
    if (animator == nullptr) continue;
    const bool unscaled = animator->updateMode() == Animator::UpdateMode::UnscaledTime;
    animator->Advance(unscaled ? time.unscaledDeltaTime() : time.deltaTime());
  }
  Compact();
}

void AnimatorService::OnQuit(Engine&) {
  for (Animator* animator : _animators) {
    if (animator != nullptr) animator->_service = nullptr;
  }
  _animators.clear();
  _count = 0;
}

}  // namespace burrow
