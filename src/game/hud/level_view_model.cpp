/*
 * Builds the view models for the parts of the level's display from whichever systems the context
 * offers. A part whose system is absent stays null, and the view copes with that, so reduced
 * levels still get a display. The cargo part needs the most: resources and heroes, plus the worm's
 * state when there is a worm. The parts are built once in the constructor and ended together on
 * destruction, while the hero's transform and the rear layer are looked up on each call.
 */
#include "game/hud/level_view_model.hpp"

#include <list>

#include "game/canvas/canvas_system.hpp"
#include "game/cheats/cheat_system.hpp"
#include "game/cheats/cheat_window_view.hpp"
#include "game/cheats/cheat_window_view_model.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/loot/loot_system.hpp"
#include "game/quest_hud/quests_toast_system.hpp"
#include "game/quests/quests_system.hpp"
#include "game/ui/present_window_command.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
namespace {

// Looked up without the missing-system error: a level without loot simply never warns.
LootSystem* FindLootSystem(const Context& context) {
  // GetSystems fills the list with the matches; the first one is used and an empty list means
  // null.
  std::list<LootSystem*> systems;
  context.GetSystems(systems);
  return systems.empty() ? nullptr : systems.front();
}

// Quests are looked up the same way: tool levels play without them.
template <typename T>
bool HasSystem(const Context& context) {
  std::list<T*> systems;
  context.GetSystems(systems);
  return !systems.empty();
}

PlayerManager* ScenePlayer(const Context& context) {
  auto* heroes = context.GetInstanceByType<HeroesSystem>();
  // The heroes system hands out a more general type, so the cast gives null when the manager is of
  // another kind.
  return heroes != nullptr ? dynamic_cast<PlayerManager*>(heroes->PlayerManager()) : nullptr;
}

}  // namespace

LevelViewModel::LevelViewModel(Context& context) : BaseGameViewModel<LevelViewModel>(context) {
  auto* resources = context.GetInstanceByType<ResourcesSystem>();
  auto* progress = context.GetInstanceByType<ProgressSystem>();
  auto* heroes = context.GetInstanceByType<HeroesSystem>();
  // The health and cargo parts further down depend on the heroes system in the same way as this
  // one does on progress.
  if (progress != nullptr) _playerLevel = std::make_unique<LevelHudViewModel>(progress->ProgressModel());
  if (resources != nullptr) {
    _vault = std::make_unique<burrow::VaultResourcesViewModel>(*resources);
    _drawer = std::make_unique<burrow::ResourceDrawerViewModel>(*resources);
  }
  if (HasSystem<QuestsSystem>(context))
    _questDrawer = std::make_unique<burrow::QuestDrawerViewModel>(context);
  if (HasSystem<QuestsToastSystem>(context))
    _questToasts = std::make_unique<burrow::QuestToastsViewModel>(context);
  if (heroes != nullptr) {
    _health = std::make_unique<burrow::HealthViewModel>(heroes->HeroModel());
    // Cargo sits inside the heroes branch because it reads both the resources and the hero model;
    // with heroes alone there is health but no cargo.
    if (resources != nullptr) {
      PlayerManager* player = ScenePlayer(context);
      // Without a scene player or a worm the cargo part still works, and is given null for the
      // worm's state.
      IWormActor* worm = player != nullptr ? player->WormController() : nullptr;
      _cargo = std::make_unique<burrow::CargoResourcesViewModel>(
          *resources, heroes->HeroModel(), worm != nullptr ? &worm->CurrentState() : nullptr);
    }
  }
  if (LootSystem* loot = FindLootSystem(context)) SetLootCollectFailedSignal(&loot->CollectFailSignal());
  auto* cheats = context.GetInstanceByType<CheatSystem>();
  auto* windows = context.GetInstanceByType<WindowsSystem>();
  // The cheat button shows only if both systems exist and the cheat system allows it.
  _showShop = cheats != nullptr && windows != nullptr && cheats->ShowShop();
  if (cheats != nullptr && windows != nullptr) {
    // The command keeps the windows system by reference and the cheat system by pointer, so both
    // must outlive it. The window's view model comes from a factory and is not built here.
    _showShopCommand = std::make_unique<PresentWindowCommand<CheatWindowView, CheatWindowViewModel>>(
        *windows, std::string(CheatWindowView::VIEW_NAME),
        [cheats] { return std::make_unique<CheatWindowViewModel>(*cheats); });
  } else {
    // An empty command stands in, so the button binding has one to use even where cheats are
    // absent.
    _showShopCommand = std::make_unique<ActionCommand>();
  }
}

LevelViewModel::~LevelViewModel() = default;

UiNode* LevelViewModel::HUDRearLayer() const {
  auto* canvas = GetContext().GetInstanceByType<CanvasSystem>();
  return canvas != nullptr ? canvas->HUDRearLayer() : nullptr;
}

// Gives null when there is no scene player or it has no hero controller; callers must check.
Transform* LevelViewModel::HeroTransform() const {
  PlayerManager* player = ScenePlayer(GetContext());
  HeroController* hero = player != nullptr ? player->GetHeroController() : nullptr;
  return hero != nullptr ? &hero->TransformCached() : nullptr;
}

// Each part ends its own subscriptions here. The pointers are not reset, so the parts themselves
// still exist after this call.
void LevelViewModel::OnDestroyImplementation() {
  if (_playerLevel) _playerLevel->Destroy();
  if (_vault) _vault->Destroy();
  if (_cargo) _cargo->Destroy();
  if (_health) _health->Destroy();
  if (_drawer) _drawer->Destroy();
  if (_questDrawer) _questDrawer->Destroy();
  if (_questToasts) _questToasts->Destroy();
}

}  // namespace burrow
