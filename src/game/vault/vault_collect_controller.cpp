/*
 * Turns an emptied cargo into the vault's effects. Interact() records a plan of what is carried
 * and then unloads; the drop of the cargo size to zero reaches HandleCargo(), which closes the
 * pad, squashes the building and hands over to SendPlanToHUD(). There the plan is used up, matched
 * against the header's counters by name, and turned into icons, bubbles and particles that start
 * at the hero's place on the screen. The plan is the only link between the two halves, so it must
 * be stored before the cargo changes.
 */
#include "game/vault/vault_collect_controller.hpp"

#include <algorithm>
#include <memory>

#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/economy/resources_system.hpp"
#include "game/effects/burst_detail_view.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/item_hud_view.hpp"
#include "game/frame/injector.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {
namespace {

// Seconds for the three steps of the building's bounce: 0.65 in all, after _visualsInitialWait.
constexpr float kSquashDuration = 0.3f;
constexpr float kStretchDuration = 0.2f;
constexpr float kSettleDuration = 0.15f;

// Prefers the camera the aspect ratio controller projects with and falls back to the scene's main
// one; null when neither exists, which HeroOnLayer() handles.
const Camera* GameCamera() {
  if (const CameraAspectRatioController* shape = CameraAspectRatioController::Instance()) {
    if (const SceneCamera* camera = shape->ProjectingCamera()) return &camera->camera();
  }
  Engine* engine = Engine::Current();
  const SceneCamera* main = engine != nullptr ? SceneCamera::Main(engine->scene()) : nullptr;
  return main != nullptr ? &main->camera() : nullptr;
}

// The counter's icon is what the flying icon lands on; a counter without one takes it whole.
UiNode& CounterTarget(UiNode& counter) {
  UiNode* icon = counter.FindChild("Icon");
  return icon != nullptr ? *icon : counter;
}

}  // namespace

void VaultCollectController::Inject(Injector& in) {
  in(_heroesSystem);
  in(_resourcesSystem);
  in(_canvasSystem);
}

void VaultCollectController::Awake() {
  // The object is switched on and the effect stopped, so HandleCargo() needs only Play() to show
  // it.
  if (ParticleEffect* particles = _decalParticles.Get()) {
    particles->gameObject().SetActive(true);
    particles->Stop();
  }
  _showBadge.Setup(false);
}

void VaultCollectController::OnStart() {
  _decalAnimation.Setup(_decal, _decalRadius);
  _decalAnimation.SetClosed();
  if (_maxHUDItems < 1) {
    Debug::LogWarningF("{0}: _maxHUDItems {1} is below 1; one icon flies at most", gameObject().name(),
                       _maxHUDItems);
    _maxHUDItems = 1;
  }
  if (_resourcesSystem == nullptr) return;
  // Comes last because HandleCargo() drives the pad, which must already have its decal and radius.
  Observe(_resourcesSystem->CargoSize(),
          Callback<void(const int32_t&)>::Bind<&VaultCollectController::OnCargoSizeChanged>(this), true);
}

void VaultCollectController::OnDestroyImplementation() {
  _visualsSequence.Kill();
  _decalAnimation.Stop();
}

bool VaultCollectController::CanInteract() const {
  return IsUnlocked() && CurrentCargoSize() > 0;
}

void VaultCollectController::Interact() {
  if (_resourcesSystem == nullptr) return;
  // Read before the unload, while the resources are still the hero's; both the total and the icons
  // come from this snapshot.
  _plan = VaultIconPlan::Make(_resourcesSystem->PlayerResources(), *_resourcesSystem, _maxHUDItems);
  _totalUnloaded += _plan.Total();
  _resourcesSystem->LoadUnloadCargo(true);
  if (_shouldHealPlayer && _heroesSystem != nullptr) _heroesSystem->HeroModel().ResetHealthAndInventory();
}

void VaultCollectController::SetLockActive(bool active) {
  _lockOpen = active;
  // Before the start the pad has no decal yet, so only the flag is kept.
  if (Started()) HandleCargo(CurrentCargoSize());
}

int32_t VaultCollectController::CurrentCargoSize() const {
  return _resourcesSystem != nullptr ? _resourcesSystem->CargoSize().Value() : 0;
}

void VaultCollectController::OnCargoSizeChanged(const int32_t& cargoSize) {
  HandleCargo(cargoSize);
}

void VaultCollectController::HandleCargo(int32_t cargoSize) {
  const bool unlocked = IsUnlocked();
  if (cargoSize > 0 && unlocked) {
    _decalAnimation.Open();
  } else {
    _decalAnimation.Close();
  }
  // A cargo emptied elsewhere (a death) also lands here: the point plays along, with no icons to send.
  if (unlocked && cargoSize == 0 && !_firstCargoChange) {
    PlayCollectEffect();
    if (ParticleEffect* particles = _decalParticles.Get()) particles->Play();
    SendPlanToHUD();
  }
  // The first call only reports the cargo at the start: a level begun with 0 units must not play
  // an unload.
  _firstCargoChange = false;
}

void VaultCollectController::PlayCollectEffect() {
  _visualsSequence.Kill();
  if (VaultEffectController* effect = _vaultEffect.Get()) effect->PlayGooAnimation();
  Transform* visuals = _visuals.Get();
  Tweens* tweens = Tweens::Current();
  if (visuals == nullptr || tweens == nullptr) return;
  const glm::vec2 m = _visualsDeformationMultiplier;
  // Half of the height loss is added to each side axis: a factor of 0.8 gives (1 - 0.8) / 2 + 1 =
  // 1.1 in width and depth at 0.8 in height.
  const glm::vec3 squash((1.0f - m.x) / 2.0f + 1.0f, m.x, (1.0f - m.x) / 2.0f + 1.0f);
  const glm::vec3 stretch(1.0f - (1.0f - m.y) / 2.0f, m.y, 1.0f - (1.0f - m.y) / 2.0f);
  Sequence sequence = tweens->CreateSequence();
  if (_visualsInitialWait > 0.0f) sequence.AppendInterval(_visualsInitialWait);
  // The last step ends at scale 1, so a bounce that cuts off an earlier one still brings the
  // building back to its normal size.
  sequence.Append(DOScale(*visuals, squash, kSquashDuration).SetEase(Ease::InOutSine))
      .Append(DOScale(*visuals, stretch, kStretchDuration).SetEase(Ease::InOutSine))
      .Append(DOScale(*visuals, glm::vec3(1.0f), kSettleDuration).SetEase(Ease::InOutSine));
  sequence.SetTarget(*visuals);
  _visualsSequence = sequence;
}

void VaultCollectController::SendPlanToHUD() {
  _lastIconsSent = 0;
  // Taken out before any early return, so a plan is shown at most once and a later emptying
  // without Interact() finds an empty one.
  VaultIconPlan plan = std::move(_plan);
  _plan = VaultIconPlan();
  if (plan.Empty() || _canvasSystem == nullptr) return;
  MainCanvasController* canvas = _canvasSystem->GetMainCanvasController();
  UiNode* rear = _canvasSystem->HUDRearLayer();
  UiNode* front = _canvasSystem->HUDFrontLayer();
  if (canvas == nullptr || rear == nullptr || front == nullptr) return;
  std::vector<UiNode*> counters;
  for (const UiRef& counter : canvas->_headerResourceViews) {
    if (UiNode* node = counter.Get()) counters.push_back(node);
  }
  if (counters.empty()) return;

  // Positions are relative to a layer, so the hero's place is worked out for both.
  const glm::vec2 rearOrigin = HeroOnLayer(*rear);
  const glm::vec2 frontOrigin = HeroOnLayer(*front);
  if (plan.Total() > 1) SpawnParticles(_burstParticlesTemplate, rearOrigin);
  // With a single entry in the plan the bubble carries no icon of its own.
  const bool showIcons = plan.Entries().size() > 1;
  float iconDelay = 0.0f;
  float bubbleDelay = 0.0f;
  // Header order decides which resource goes first; an entry without a counter of its name sends
  // nothing. The icon delay runs on across resources while bubbles step once per matched counter:
  // with 3 and 2 icons, the icons start at 0, 0.025, 0.05, 0.075 and 0.1 seconds, the bubbles at 0
  // and 0.4.
  for (UiNode* counter : counters) {
    const VaultIconPlanEntry* entry = plan.Find(counter->Name());
    if (entry == nullptr) continue;
    SpawnIcons(*entry, CounterTarget(*counter), rearOrigin, iconDelay);
    SpawnBubble(*entry, showIcons, frontOrigin, bubbleDelay);
    bubbleDelay += BUBBLE_DELAY_STEP;
  }
  SpawnParticles(_sparklesParticlesTemplate, rearOrigin);
}

void VaultCollectController::SpawnIcons(const VaultIconPlanEntry& entry, UiNode& counter, glm::vec2 origin,
                                        float& delay) {
  UiNode* rear = _canvasSystem->HUDRearLayer();
  const glm::vec2 destination = MainCanvasController::GetRelativeAnchorPosition(counter, *rear);
  const UiRef target = counter.Ref();
  for (int32_t i = 0; i < entry.iconCount; ++i) {
    const float start = delay;
    delay += ICON_DELAY_STEP;
    // Counts requests, so an icon whose view turns out to be missing is included.
    ++_lastIconsSent;
    const UiRef layer = rear->Ref();
    // The callback captures values and refs rather than `entry`, which belongs to a plan local to
    // SendPlanToHUD(), and looks the layer up again when the view is made.
    _canvasSystem->InstantiateView(
        _flyingIconTemplate, HudLayer::Rear,
        [layer, target, origin, destination, start, icon = entry.iconAddress](GameObject& made) {
          auto* view = made.GetComponent<ItemHUDView>();
          UiNode* parent = layer.Get();
          if (view == nullptr || parent == nullptr) {
            Debug::LogWarningF("{0}: no flying icon view to show", made.name());
            return;
          }
          view->Place(*parent);
          view->Setup(std::make_unique<ItemHUDViewModel>(icon, origin, destination, target, start));
        });
  }
}

void VaultCollectController::SpawnBubble(const VaultIconPlanEntry& entry, bool showIcon, glm::vec2 origin,
                                         float delay) {
  const UiRef layer = _canvasSystem->HUDFrontLayer()->Ref();
  // The bubble tells what went in; the icons only stand for it.
  _canvasSystem->InstantiateView(
      _detailsBubbleTemplate, HudLayer::Front,
      [layer, origin, delay, showIcon, icon = entry.iconAddress, amount = entry.amount](GameObject& made) {
        auto* view = made.GetComponent<BurstDetailView>();
        UiNode* parent = layer.Get();
        if (view == nullptr || parent == nullptr) {
          Debug::LogWarningF("{0}: no resource bubble view to show", made.name());
          return;
        }
        view->Place(*parent, origin);
        view->Setup(std::make_unique<BurstDetailViewModel>(icon, amount, showIcon, delay));
      });
}

void VaultCollectController::SpawnParticles(const std::string& address, glm::vec2 origin) {
  if (address.empty()) return;
  const UiRef layer = _canvasSystem->HUDRearLayer()->Ref();
  _canvasSystem->InstantiateView(address, HudLayer::Rear, [layer, origin](GameObject& made) {
    UiNode* parent = layer.Get();
    auto* root = made.GetComponent<EffectUiRoot>();
    // A prefab without EffectUiRoot is not placed at the hero, but its particles still play.
    if (root != nullptr && parent != nullptr) root->AttachTo(*parent).Transform().anchoredPosition = origin;
    if (auto* particles = made.GetComponent<ParticleEffect>()) particles->Play();
  });
}

// Falls back step by step: the hero's object, then the position the heroes system reports, and the
// vault's own position when there is no heroes system.
glm::vec3 VaultCollectController::HeroCharacterPosition() const {
  if (_heroesSystem == nullptr) return transform().position();
  const IPlayerManager* player = _heroesSystem->PlayerManager();
  const GameObject* hero = player != nullptr ? player->HeroObject() : nullptr;
  return hero != nullptr ? hero->transform().position() : _heroesSystem->HeroPosition();
}

glm::vec2 VaultCollectController::HeroOnLayer(const UiNode& layer) const {
  const Camera* camera = GameCamera();
  if (camera == nullptr) return glm::vec2(0.0f);
  return MainCanvasController::GetAnchoredPosition(*camera, HeroCharacterPosition(), layer);
}

}  // namespace burrow
