/*
 * Binds level data keys to four HUD components. Numbers, colours, offsets and the arrow's prefab
 * address pass through setters that check the value, then write it and return an empty string; a
 * refused value gives a message and no write. References and icons are plain fields. The templated
 * setters take the member as a template argument, so one body serves several members of the same
 * type.
 */
#include "content/scene_fields/hud_scene_fields.hpp"

#include <cmath>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/level/scene_fields.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/canvas_controller.hpp"
#include "game/poi/poi_controller.hpp"

namespace burrow {
namespace {

// Negative numbers are allowed here, so -2 is stored; only NaN and the infinities are refused. Use
// SetSize for a member that must not go below 0.
template <float POIController::*Member>
std::string SetFinite(POIController& poi, float value) {
  if (!std::isfinite(value)) return "expected a finite number";
  poi.*Member = value;
  return {};
}

template <float POIController::*Member>
std::string SetSize(POIController& poi, float value) {
  // 0 is still a valid size, -1 is not.
  if (!std::isfinite(value) || value < 0.0f) return "expected a finite number of 0 or more";
  poi.*Member = value;
  return {};
}

template <glm::vec4 POIController::*Member>
std::string SetColor(POIController& poi, const glm::vec4& color) {
  for (int i = 0; i < 4; ++i) {
    // Negating the range test makes NaN fail as well, since it compares false with both limits.
    // Colours given as 0 to 255 are refused as soon as a channel exceeds 1.
    if (!(color[i] >= 0.0f && color[i] <= 1.0f)) return "expected four channels from 0 to 1";
  }
  poi.*Member = color;
  return {};
}

std::string SetFollowOffset(POIController& poi, const glm::vec3& offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z)) {
    return "expected finite numbers";
  }
  poi._heroFollowOffset = offset;
  return {};
}

std::string SetArrowPrefab(POIController& poi, const std::string& address) {
  // Only empty text is caught here; whether a prefab exists at the address is not looked up.
  if (address.empty()) return "expected a prefab address";
  poi._arrowPrefab = address;
  return {};
}

std::string SetBaseAspectRatio(CameraAspectRatioController& shape, float ratio) {
  // The ratio must be strictly positive: 1.777 passes, while 0, which SetSize would accept, is
  // refused.
  if (!std::isfinite(ratio) || ratio <= 0.0f) return "expected a ratio above 0";
  shape._baseAspectRatio = ratio;
  return {};
}

std::string SetBillboardOffset(BillboardController& billboard, const glm::vec2& offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return "expected finite numbers";
  // The offset goes in through the billboard's own method, not by writing a member as the other
  // setters here do.
  billboard.SetOffset(offset.x, offset.y);
  return {};
}

}  // namespace

void RegisterHudSceneFields() {
  // The two fade distances use SetFinite and so may be negative, while the off-centre distance and
  // the icon and character sizes use SetSize and may not.
  SceneFields::Register<POIController>("POIController")
      .Property<glm::vec3>("_heroFollowOffset", &SetFollowOffset)
      .Property<float>("_heroOffCenter", &SetSize<&POIController::_heroOffCenter>)
      .Property<float>("_iconSize", &SetSize<&POIController::_iconSize>)
      .Property<float>("_charSize", &SetSize<&POIController::_charSize>)
      .Property<float>("_fadeInStartDist", &SetFinite<&POIController::_fadeInStartDist>)
      .Property<float>("_fadeDist", &SetFinite<&POIController::_fadeDist>)
      .Field("_homeLocation", &POIController::_homeLocation)
      .Field("_homeIcon", &POIController::_homeIcon)
      .Property<glm::vec4>("_homeColor", &SetColor<&POIController::_homeColor>)
      .Field("_dropIcon", &POIController::_dropIcon)
      .Property<glm::vec4>("_dropColor", &SetColor<&POIController::_dropColor>)
      .Property<glm::vec4>("_questColor", &SetColor<&POIController::_questColor>)
      .Property<std::string>("_arrowPrefab", &SetArrowPrefab);
  SceneFields::Register<CameraAspectRatioController>("CameraAspectRatioController")
      .Field("GameSpaceCamera", &CameraAspectRatioController::GameSpaceCamera)
      .Property<float>("_baseAspectRatio", &SetBaseAspectRatio);
  SceneFields::Register<CanvasController>("CanvasController")
      .Field("_canvasScaler", &CanvasController::_canvasScaler);
  SceneFields::Register<BillboardController>("BillboardController")
      .Property<glm::vec2>("_offset", &SetBillboardOffset);
}

}  // namespace burrow
