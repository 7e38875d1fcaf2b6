/*
 * Sequences the scene's behaviour passes and the service hooks within a frame. Tick and Quit point
 * gCurrent at this engine and put the outer one back on leaving, so engines can nest. Hooks run
 * through ForEachService, which keeps the service list fixed during a pass. Quit raises its flag
 * before calling out, so re-entering it returns at once.
 */
#include "engine/core/engine.hpp"

namespace burrow {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::string sceneName) : _scene(std::make_unique<Scene>(std::move(sceneName))) {
  _previous = gCurrent;
  gCurrent = this;
}

Engine::~Engine() {
  Quit();
  // The scene goes first, so that code run by its destruction still finds the services.
  _scene.reset();
  _services.clear();
  if (gCurrent == this) gCurrent = _previous;
}

Engine* Engine::Current() {
  return gCurrent;
}

void Engine::Insert(Entry entry) {
  // Stopping at an equal order keeps insertion order among equals: a new 0 added to orders 0, 0, 5
  // lands third.
  auto at = _services.end();
  while (at != _services.begin() && std::prev(at)->order > entry.order) --at;
  _services.insert(at, std::move(entry));
}

template <typename Hook>
void Engine::ForEachService(Hook hook) {
  ++_hookDepth;
  for (size_t i = 0; i < _services.size(); ++i) hook(*_services[i].service);
  --_hookDepth;
  // A nested pass leaves the waiting services alone, since inserting them would shift the entries
  // an outer pass is still indexing.
  if (_hookDepth > 0 || _joining.empty()) return;
  auto joining = std::move(_joining);
  _joining.clear();
  for (auto& entry : joining) Insert(std::move(entry));
}

void Engine::Tick(float realDelta) {
  if (_quit) return;
  Engine* outer = gCurrent;
  gCurrent = this;

  _time.BeginFrame(realDelta);
  ForEachService([&](EngineService& s) { s.OnFrameStart(*this); });

  // Behaviours that exist before the physics steps start first, so none steps before its Start.
  _scene->RunStart();
  const int steps = _time.TakeDueFixedSteps();
  for (int i = 0; i < steps; ++i) {
    _time.BeginFixedStep();
    _scene->RunFixedUpdate();
    ForEachService([&](EngineService& s) { s.OnFixedStep(*this); });
    _time.EndFixedStep();
  }

  _scene->RunStart();
  _scene->RunUpdate();
  ForEachService([&](EngineService& s) { s.OnAfterUpdate(*this); });
  _scene->RunLateUpdate();
  ForEachService([&](EngineService& s) { s.OnAfterLateUpdate(*this); });
  ForEachService([&](EngineService& s) { s.OnRender(*this); });
  ForEachService([&](EngineService& s) { s.OnEndOfFrame(*this); });
  _scene->FlushDestroyed();

  gCurrent = outer;
}

void Engine::Run(int frames, float delta) {
  for (int i = 0; i < frames && !_quit; ++i) Tick(delta);
}

void Engine::Quit() {
  if (_quit) return;
  _quit = true;
  Engine* outer = gCurrent;
  gCurrent = this;
  _scene->SendApplicationQuit();
  ForEachService([&](EngineService& s) { s.OnQuit(*this); });
  _scene->DestroyAll();
  gCurrent = outer;
}

}  // namespace burrow
