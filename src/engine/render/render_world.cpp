/*
 * Tracks live renderers in a join-ordered list where each renderer stores its own slot index.
 * Leaving only blanks the slot, and Compact closes the gaps before the list is handed out or
 * walked for a frame. The frame hook advances effects first, so visibility is tested against the
 * bounds they end up with.
 */
#include "engine/render/render_world.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/frustum.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderer.hpp"

namespace burrow {

RenderWorld::~RenderWorld() {
  for (Renderer* renderer : _renderers) {
    // Otherwise a renderer that outlives the world would call Unregister on freed memory from its
    // destructor.
    if (renderer != nullptr) renderer->_world = nullptr;
  }
}

RenderWorld& RenderWorld::Get(Engine& engine) {
  if (auto* existing = engine.GetService<RenderWorld>()) return *existing;
  return engine.AddService<RenderWorld>();
}

void RenderWorld::Register(Renderer& renderer) {
  if (renderer._world == this) return;
  renderer._world = this;
  renderer._worldIndex = _renderers.size();
  _renderers.push_back(&renderer);
  ++_count;
}

void RenderWorld::Unregister(Renderer& renderer) {
  if (renderer._world != this) return;
  // Blanked, not erased: the other renderers' indices stay right, and a loop in progress doesn't
  // shift.
  _renderers[renderer._worldIndex] = nullptr;
  renderer._world = nullptr;
  renderer._visible = false;
  --_count;
}

void RenderWorld::Compact() {
  if (_count == _renderers.size()) return;
  size_t kept = 0;
  for (Renderer* renderer : _renderers) {
    if (renderer == nullptr) continue;
    renderer->_worldIndex = kept;
    // Writing in place is safe because kept never passes the slot being read: [A, null, C] becomes
    // [A, C], with C's index now 1.
    _renderers[kept++] = renderer;
  }
  _renderers.resize(kept);
}

const std::vector<Renderer*>& RenderWorld::renderers() {
  Compact();
  return _renderers;
}

void RenderWorld::OnAfterLateUpdate(Engine& engine) {
  Compact();
  const Time& time = engine.time();
  // Indexed, with the size reread, because AdvanceFrame may make renderers join or leave: a push
  // can reallocate the list, and a leaver turns into null.
  for (size_t i = 0; i < _renderers.size(); ++i) {
    if (Renderer* renderer = _renderers[i]) renderer->AdvanceFrame(time);
  }
  UpdateVisibility();
}

void RenderWorld::UpdateVisibility() {
  Compact();
  if (_camera == nullptr) {
    for (Renderer* renderer : _renderers) renderer->_visible = false;
    return;
  }
  // The camera does not move during the pass: its planes are worked out once, not per renderer.
  const Frustum frustum = _camera->frustum();
  for (Renderer* renderer : _renderers) renderer->_visible = renderer->IsVisibleIn(frustum);
}

void RenderWorld::OnQuit(Engine&) {
  for (Renderer* renderer : _renderers) {
    if (renderer == nullptr) continue;
    // With no world set, a later OnDisable returns early and OnLeaveWorld is not called for these
    // renderers.
    renderer->_world = nullptr;
    renderer->_visible = false;
  }
  _renderers.clear();
  _count = 0;
  _camera = nullptr;
}

}  // namespace burrow
