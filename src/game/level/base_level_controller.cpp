/*
 * Runs a level from start to release. Awake lets the derived class build the Context, publishes it
 * through LevelContext and collects the systems for the three frame passes, which then go through
 * those lists in order. Until a start succeeds the lists are empty, so the passes do nothing.
 */
#include "game/level/base_level_controller.hpp"

#include "engine/core/engine.hpp"

namespace burrow {

BaseLevelController::~BaseLevelController() {
  // Releasing in the destructor's body cleans the systems while _context still exists; members are
  // destroyed only afterwards.
  ReleaseLevel();
}

void BaseLevelController::Awake() {
  Stopwatch stopWatch;
  InternalPreContextLoad(stopWatch);
  std::unique_ptr<Context> context = InternalContextLoad(stopWatch);
  if (context == nullptr) return;  // a table failed: the level does not start
  context->Initialize();
  _context = std::move(context);
  // LevelContext keeps a plain pointer, so the context is first moved into the member that owns
  // it.
  _levelContext = std::make_unique<LevelContext>(*_context);
  _context->GetSystems(_updateSystems);
  _context->GetSystems(_lateUpdateSystems);
  _context->GetSystems(_fixedUpdateSystems);
  // The context is already published here, so what this step creates can reach it through
  // LevelContext::GetContext().
  InternalPostContextLoad(stopWatch, *_context);
}

void BaseLevelController::Update() {
  const Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const auto time = static_cast<float>(engine->time().time());
  const float delta = engine->time().deltaTime();
  for (IUpdateSystem* system : _updateSystems) system->OnUpdate(time, delta);
}

void BaseLevelController::LateUpdate() {
  const Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const auto time = static_cast<float>(engine->time().time());
  const float delta = engine->time().deltaTime();
  for (ILateUpdateSystem* system : _lateUpdateSystems) system->OnLateUpdate(time, delta);
}

void BaseLevelController::FixedUpdate() {
  const Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const auto time = static_cast<float>(engine->time().fixedTime());
  const float delta = engine->time().fixedDeltaTime();
  for (IFixedUpdateSystem* system : _fixedUpdateSystems) system->OnFixedUpdate(time, delta);
}

void BaseLevelController::OnApplicationQuit() {
  ReleaseLevel();
}

void BaseLevelController::ReleaseLevel() {
  // After a quit has released the level, the destructor's call ends here and the systems are not
  // cleaned twice.
  if (_levelContext == nullptr) return;
  _levelContext->Release();
  _levelContext.reset();
  _updateSystems.clear();
  _lateUpdateSystems.clear();
  _fixedUpdateSystems.clear();
}

}  // namespace burrow
