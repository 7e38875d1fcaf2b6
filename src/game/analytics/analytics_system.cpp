/*
 * Ties analytics to a level's life cycle: initialisation builds the back end and the delegate and
 * hands both to the manager, connecting supplies the user id, and cleaning undoes the wiring. The
 * manager is only referenced, not owned, so what was installed in it has to be taken out again in
 * OnClean.
 */
#include "game/analytics/analytics_system.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "game/account/account_system.hpp"
#include "game/analytics/game_analytics_delegate.hpp"
#include "game/analytics/pomrik_analytics_adaptor.hpp"
#include "game/analytics/shared_analytics_manager.hpp"
#include "game/economy/progress_analytics_hooks.hpp"
#include "game/frame/context.hpp"

namespace burrow {

AnalyticsSystem::AnalyticsSystem(bool debugMode)
    : AnalyticsSystem(debugMode, SharedAnalyticsManager::Instance()) {}

AnalyticsSystem::AnalyticsSystem(bool debugMode, SharedAnalyticsManager& manager)
    : _debugMode(debugMode), _manager(manager) {}

void AnalyticsSystem::Inject(Injector& in) {
  in(_context);
  in(_accountSystem);
}

void AnalyticsSystem::OnInit() {
  std::vector<std::unique_ptr<IPomrikAnalyticsAdaptor>> adaptors;
  adaptors.push_back(std::make_unique<PomrikAnalyticsAdaptor>());
  std::unique_ptr<BasePomrikAnalyticsDelegate> delegate;
  if (_context != nullptr) delegate = std::make_unique<GameAnalyticsDelegate>(*_context, _debugMode);
  _manager.Initialize(std::move(adaptors), std::move(delegate));
  // A delegate built above got the flag in its constructor. Without a context the manager makes a
  // plain delegate with debug mode off, so the flag is handed over here.
  if (_context == nullptr) _manager.SetDebugMode(_debugMode);
  ProgressAnalyticsHooks::SetSink(&_manager);
}

void AnalyticsSystem::OnConnect() {
  // The account model is null until its own system has initialised; without a model no user id is
  // set.
  if (_accountSystem == nullptr || _accountSystem->Model() == nullptr) return;
  _manager.SetUserId(_accountSystem->Model()->Id());
}

void AnalyticsSystem::OnClean() {
  // Cleared only while the sink is still this manager, so a sink that someone else has set since
  // stays in place.
  if (ProgressAnalyticsHooks::Sink() == &_manager) ProgressAnalyticsHooks::SetSink(nullptr);
  _manager.Uninitialize();
}

void AnalyticsSystem::ToggleDebugMode() {
  _debugMode = !_debugMode;
  _manager.SetDebugMode(_debugMode);
  Debug::LogErrorF("Debug Mode Set: {0}", _debugMode);
}

std::vector<ICheatListEntry> AnalyticsSystem::PrepareCheats() {
  return {CheatTitle{"Analytics Tools"},
          CheatEntry{"Toggle Debug", "Toggles debug analytics on and off. (Logging)",
                     [this](ICheatUIManager&) { ToggleDebugMode(); }}};
}

}  // namespace burrow
