/*
 * Hands each part of the level's display its view model and wires the buttons, the quest drawer
 * and the cargo warning. The cargo bar takes a longer path: set-up asks the canvas system for it,
 * a callback later receives the object, gives it the hero and its view model, and only then binds
 * its showing and hiding. The view model being shown is kept as a plain pointer between these
 * steps. On destruction the parts are set up with null and that pointer is cleared.
 */
#include "game/hud/level_view.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/action_signal_binding.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/view_model_binding.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/hud/cargo_view.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/level_hud_view.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "game/hud/vault_resources_view.hpp"

namespace burrow {
namespace {

// Skips a view that is not there, and passes a null view model straight on; tear-down uses that to
// detach the views.
template <typename TView, typename TViewModel>
void ShowIn(Ref<TView>& view, TViewModel* viewModel) {
  if (TView* live = view.Get()) live->Setup(viewModel);
}

}  // namespace

void LevelView::OnSetup(LevelViewModel& viewModel) {
  _shown = &viewModel;
  ShowIn(levelHudView, viewModel.PlayerLevelViewModel());
  ShowIn(healthView, viewModel.HealthViewModel());
  ShowIn(vaultView, viewModel.VaultResourcesViewModel());
  ShowIn(drawerView, viewModel.ResourceDrawerViewModel());
  ShowIn(questDrawerView, viewModel.QuestDrawerViewModel());
  ShowIn(questToastView, viewModel.QuestToastsViewModel());

  if (Button* button = WidgetOn<Button>(questDrawerButton))
    Bind(std::make_unique<ButtonBinding>(*button, [&viewModel] { viewModel.ToggleQuestDrawer(); }));
  // The button only toggles the value in the view model; the drawer and its icon follow from this
  // binding, so any other change of that value moves them too.
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.ShowQuestDrawer(),
                                             [this](const bool& open) { OnShowQuestDrawerChanged(open); }));
  if (UiNode* cheat = cheatButton.Get()) {
    Bind(std::make_unique<SetActiveBinding>(viewModel.ShowShop(), *cheat));
    if (Button* button = cheat->GetComponent<Button>())
      Bind(std::make_unique<ButtonBinding>(*button, viewModel.ShowShopCommand()));
  }
  // The signal is null in a level without loot, and then the warning is not wired.
  if (ISignal<void>* collectFailed = viewModel.LootCollectFailedSignal())
    Bind(std::make_unique<ActionSignalBinding>(*collectFailed, [this] { PlayCargoFullWarning(); }));
  // The warning starts invisible, since its sequence only raises the opacity when loot fails to
  // fit.
  if (UiNode* warning = cargoFullWarning.Get()) {
    if (auto* group = warning->GetComponent<CanvasGroup>()) group->SetAlpha(0.0f);
  }

  // The cargo bar is made once, under the rear HUD layer, and follows the hero from then on.
  if (_cargoRequested || viewModel.CargoResourcesViewModel() == nullptr) return;
  auto* canvas = viewModel.GetContext().GetInstanceByType<CanvasSystem>();
  if (canvas == nullptr) return;
  // Set before the request, so another set-up while the bar is still being made does not ask for a
  // second one. Without a canvas system the flag stays false and a later set-up can try again.
  _cargoRequested = true;
  // The object arrives later, when this view may be gone, so the callback holds a reference it can
  // check instead of a bare pointer.
  Ref<LevelView> self(this);
  canvas->InstantiateView(cargoViewPrefab, HudLayer::Rear, [self](GameObject& object) {
    if (LevelView* view = self.Get()) view->OnCargoViewReady(object);
  });
}

void LevelView::OnCargoViewReady(GameObject& object) {
  auto* cargo = object.GetComponent<CargoView>();
  auto* billboard = object.GetComponent<BillboardController>();
  // The shown view model is null here if the view was torn down while the bar was being made.
  if (cargo == nullptr || billboard == nullptr || _shown == nullptr) {
    Debug::LogWarningF("{0}: \"{1}\" has no CargoView and BillboardController; the cargo bar is off",
                       gameObject().name(), cargoViewPrefab);
    return;
  }
  _cargoView = Ref<CargoView>(cargo);
  _cargoBillboard = Ref<BillboardController>(billboard);
  // A level may have no hero to follow; the bar is then set up without a target.
  if (Transform* hero = _shown->HeroTransform()) billboard->Setup(*hero);
  // The bar starts dismissed, and the binding made last decides when it appears.
  billboard->DismissHUD(true);
  CargoResourcesViewModel* cargoModel = _shown->CargoResourcesViewModel();
  cargo->Setup(cargoModel);
  Bind(std::make_unique<ActionBinding<bool>>(cargoModel->ShowCargo(),
                                             [this](const bool& show) { OnShowCargoChanged(show); }));
}

void LevelView::OnShowCargoChanged(bool show) {
  // Both are looked up on every change, as the bar is an object of its own and can go before this
  // view does.
  BillboardController* billboard = _cargoBillboard.Get();
  CargoView* cargo = _cargoView.Get();
  if (billboard == nullptr || cargo == nullptr) return;
  if (show) {
    billboard->PresentHUD(false);
  } else {
    // The delay is read from the bar itself, so its scene value (1.5 seconds by default) leaves
    // the emptied bar up for a moment.
    billboard->DismissHUD(false, cargo->dismissDelay);
  }
}

void LevelView::OnShowQuestDrawerChanged(bool open) {
  // A scale of -1 on y turns the icon upside down; closing restores 1 on all axes.
  if (UiNode* icon = questDrawerIcon.Get())
    icon->Transform().localScale = open ? glm::vec3(1.0f, -1.0f, 1.0f) : glm::vec3(1.0f);
  if (QuestDrawerView* drawer = questDrawerView.Get()) drawer->SetOpen(open);
}

void LevelView::PlayCargoFullWarning() {
  // Ending the old sequence first keeps two of them from driving the same opacity when loot fails
  // again within the warning's time.
  _warning.Kill();
  UiNode* node = cargoFullWarning.Get();
  auto* group = node != nullptr ? node->GetComponent<CanvasGroup>() : nullptr;
  Tweens* tweens = Tweens::Current();
  if (group == nullptr || tweens == nullptr) return;
  // The whole warning takes 0.16 + 0.5 + 0.66 = 1.32 seconds.
  _warning = tweens->CreateSequence().SetTarget(gameObject());
  _warning.Append(DOFade(*group, 1.0f, WARNING_FADE_IN_SECONDS));
  _warning.AppendInterval(WARNING_HOLD_SECONDS);
  _warning.Append(DOFade(*group, 0.0f, WARNING_FADE_OUT_SECONDS));
}

void LevelView::OnDisableImpl() {
  _warning.Kill();
}

void LevelView::OnDestroyImpl() {
  _warning.Kill();
  // The pieces borrow their view models from the level view model, which goes with this view.
  ShowIn(levelHudView, static_cast<LevelHudViewModel*>(nullptr));
  ShowIn(healthView, static_cast<HealthViewModel*>(nullptr));
  ShowIn(vaultView, static_cast<VaultResourcesViewModel*>(nullptr));
  ShowIn(drawerView, static_cast<ResourceDrawerViewModel*>(nullptr));
  ShowIn(questDrawerView, static_cast<QuestDrawerViewModel*>(nullptr));
  ShowIn(questToastView, static_cast<QuestToastsViewModel*>(nullptr));
  // The bar was not part of the scene values, so it is detached through the reference kept when it
  // arrived; that is null if it never did.
  if (CargoView* cargo = _cargoView.Get()) cargo->Setup(static_cast<CargoResourcesViewModel*>(nullptr));
  // Cleared last; OnCargoViewReady checks it and backs out.
  _shown = nullptr;
}

}  // namespace burrow
