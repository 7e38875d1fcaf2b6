#pragma once
// What the player sees around the hero when something happens to him: damage and experience numbers
// rising from his head (rear HUD), the "Lv." badge of a new level (front HUD), the red vignette and
// the camera shake of a blow, the green vignette of healing. The player manager calls it through
// IPlayerFeedback; whoever composes the main canvas hands it the HUD layers and connects it:
//
//   auto& feedback = hud.AddComponent<PlayerFeedbackController>();
//   feedback.SetHudLayers(*canvas.Layer(Canvas::kRearHudLayer), *canvas.Layer(Canvas::kFrontHudLayer));
//   feedback._vignette = Ref<VignetteFxController>(&AddScreenVignette(hud, *canvas.Layer(...)));
//   feedback._cameraFx = Ref<CameraFxController>(&rigShake);  // or left unset: see below
//   feedback.ServePlayer(playerManager);
//
// A level builds its canvas before its camera rig, so an unset camera shake is looked up in the scene
// on the first blow that needs it. Anything missing (a layer, the camera, a prefab, the vignette, the
// shake) only leaves that piece out.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/effects/camera_fx_controller.hpp"
#include "game/effects/vignette_fx_controller.hpp"
#include "game/heroes/i_player_feedback.hpp"
#include "game/heroes/player_manager.hpp"

namespace burrow {

class UiNode;

class PlayerFeedbackController final : public Behaviour, public IPlayerFeedback {
 public:
  // Scene values, in declaration order. Without a camera set, the scene's main camera projects.
  Ref<SceneCamera> _gameCamera;
  Ref<VignetteFxController> _vignette;
  Ref<CameraFxController> _cameraFx;
  std::string _damageBubbleAddress = "UI/Bubble";
  std::string _experienceBubbleAddress = "UI/Bubble";
  std::string _levelUpBadgeAddress = "UI/LevelUpBadge";
  UiColor _damageTextColor{0.898f, 0.282f, 0.302f, 1.0f};
  UiColor _experienceTextColor{0.0f, 1.0f, 0.008f, 1.0f};

  // Where the numbers and the badge appear: the rear and front HUD layers of the main canvas.
  void SetHudLayers(UiNode& rearHud, UiNode& frontHud);
  // Becomes the manager's feedback, and stops being it when this component goes first.
  void ServePlayer(PlayerManager& playerManager);

  void ShowDamageBubble(std::string_view text, const glm::vec3& headPosition) override;
  void ShowExperienceBubble(int32_t xp, const glm::vec3& headPosition) override;
  void ShowLevelUpBadge(int32_t level, const glm::vec3& headPosition) override;
  void PlayDamageScreen() override;
  void PlayHealScreen() override;

 protected:
  void OnDestroy() override;

 private:
  void ShowBubble(std::string_view address, std::string_view text, const UiColor& color, const UiRef& layer,
                  const glm::vec3& headPosition);
  // The anchored position in `layer` over the world point; none when the point is behind the camera or
  // there is no camera.
  bool LayerPosition(const UiNode& layer, const glm::vec3& world, glm::vec2& position) const;
  const Camera* ProjectingCamera() const;
  CameraFxController* CameraFx();

  UiRef _rearHud;
  UiRef _frontHud;
  Ref<PlayerManager> _playerManager;
};

}  // namespace burrow
