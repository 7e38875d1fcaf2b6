/*
 * Turns gameplay events into feedback on the HUD and camera. Bubbles and badges take one path: a
 * world position is projected onto a HUD layer, a prefab is spawned by address, and its
 * controller's Setup takes over from there. Damage and healing instead drive the vignette, and
 * damage also the camera shake. SetHudLayers must be called before any bubble or badge can appear,
 * and ServePlayer links this object to the player manager until OnDestroy.
 */
#include "game/effects/player_feedback_controller.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/billboard_anchor.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/bubble_controller.hpp"
#include "game/effects/level_up_controller.hpp"

namespace burrow {
namespace {

// The prefab's component of type T, or null (a warning naming the address) when it has none: the
// object is then destroyed, so a wrong address leaves nothing behind.
template <typename T>
T* Spawn(std::string_view address, std::string_view typeName) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;
  GameObject* object = Assets::Get(*engine).Instantiate(address);
  // A failed instantiation returns null without a warning from here; only a prefab lacking the
  // component is reported below.
  if (object == nullptr) return nullptr;
  T* component = object->GetComponent<T>();
  if (component == nullptr) {
    Debug::LogWarningF("PlayerFeedbackController: prefab '{0}' has no {1}; nothing is shown", address,
                       typeName);
    object->scene().Destroy(*object);
  }
  // Null after the branch above, so callers test one result for every kind of failure.
  return component;
}

}  // namespace

void PlayerFeedbackController::SetHudLayers(UiNode& rearHud, UiNode& frontHud) {
  _rearHud = rearHud.Ref();
  _frontHud = frontHud.Ref();
}

void PlayerFeedbackController::ServePlayer(PlayerManager& playerManager) {
  _playerManager = Ref<PlayerManager>(&playerManager);
  playerManager.SetFeedback(this);
}

// The manager was given a pointer to this object, so it is cleared before the object goes. The
// manager itself may be gone first, hence the handle.
void PlayerFeedbackController::OnDestroy() {
  if (PlayerManager* manager = _playerManager.Get()) manager->SetFeedback(nullptr);
}

void PlayerFeedbackController::ShowDamageBubble(std::string_view text, const glm::vec3& headPosition) {
  ShowBubble(_damageBubbleAddress, text, _damageTextColor, _rearHud, headPosition);
}

void PlayerFeedbackController::ShowExperienceBubble(int32_t xp, const glm::vec3& headPosition) {
  ShowBubble(_experienceBubbleAddress, fmt::format("{0}", xp), _experienceTextColor, _rearHud, headPosition);
}

// Badges go to the front layer, whereas both kinds of bubble go to the rear one.
void PlayerFeedbackController::ShowLevelUpBadge(int32_t level, const glm::vec3& headPosition) {
  UiNode* layer = _frontHud.Get();
  glm::vec2 position;
  // The position is worked out before spawning, so a hero who can't be projected costs no prefab
  // instance.
  if (layer == nullptr || !LayerPosition(*layer, headPosition, position)) return;
  if (auto* badge = Spawn<LevelUpController>(_levelUpBadgeAddress, "LevelUpController"))
    badge->Setup(*layer, position, level);
}

// The two effects are independent: a missing vignette doesn't stop the shake, nor a missing camera
// controller the vignette.
void PlayerFeedbackController::PlayDamageScreen() {
  if (VignetteFxController* vignette = _vignette.Get()) vignette->PlayDamage();
  if (CameraFxController* cameraFx = CameraFx()) cameraFx->ShakeCamera();
}

CameraFxController* PlayerFeedbackController::CameraFx() {
  // Searched again while none is found: blows are rare, and a rig may come after the canvas.
  if (!_cameraFx)
    _cameraFx = Ref<CameraFxController>(gameObject().scene().FindObjectOfType<CameraFxController>());
  // The handle is empty if the search found nothing, so the caller gets null and skips the shake.
  return _cameraFx.Get();
}

void PlayerFeedbackController::PlayHealScreen() {
  if (VignetteFxController* vignette = _vignette.Get()) vignette->PlayHealing();
}

void PlayerFeedbackController::ShowBubble(std::string_view address, std::string_view text,
                                          const UiColor& color, const UiRef& layerRef,
                                          const glm::vec3& headPosition) {
  UiNode* layer = layerRef.Get();
  glm::vec2 position;
  if (layer == nullptr || !LayerPosition(*layer, headPosition, position)) return;
  auto* bubble = Spawn<BubbleController>(address, "BubbleController");
  if (bubble == nullptr) return;
  bubble->Setup(*layer, position, text);
  // The colour is applied after Setup because that is when the label is made. Setup may also have
  // rejected the bubble for a missing label, so node and widget are both tested again.
  UiNode* labelNode = bubble->_label.Get();
  if (auto* label = labelNode != nullptr ? labelNode->GetComponent<TextLabel>() : nullptr)
    label->SetColor(color);
}

// The camera set on this component wins; the scene's main camera is the fallback, looked up on
// each call. Null means there is neither, and LayerPosition then fails.
const Camera* PlayerFeedbackController::ProjectingCamera() const {
  if (const SceneCamera* camera = _gameCamera.Get()) return &camera->camera();
  const SceneCamera* main = SceneCamera::Main(gameObject().scene());
  return main != nullptr ? &main->camera() : nullptr;
}

// Writes `position` only when it returns true; callers leave it uninitialised and must not read it
// otherwise. The depth test is written as a negated comparison, so a NaN depth is refused along
// with zero and negative ones.
bool PlayerFeedbackController::LayerPosition(const UiNode& layer, const glm::vec3& world,
                                             glm::vec2& position) const {
  const Camera* camera = ProjectingCamera();
  if (camera == nullptr) return false;
  const glm::vec3 viewport = camera->WorldToViewportPoint(world);
  // Behind the camera the projection means nothing; the hero is off screen anyway.
  if (!(viewport.z > 0.0f)) return false;
  position = ViewportToLayerPosition(viewport, layer);
  return true;
}

}  // namespace burrow
