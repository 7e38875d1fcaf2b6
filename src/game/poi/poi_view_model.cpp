/*
 * Merges fade and visibility into one published alpha: with fade 0.4, hiding publishes 0 and
 * showing publishes 0.4 again.
 */
#include "game/poi/poi_view_model.hpp"

#include <utility>

namespace burrow {

POIViewModel::POIViewModel(std::optional<std::string> icon, const glm::vec4& color)
    : _icon(std::move(icon)), _color(color) {}

void POIViewModel::SetAlpha(float alpha) {
  _rawAlpha = alpha;
  PublishAlpha();
}

void POIViewModel::SetVisible(bool visible) {
  _visible = visible;
  PublishAlpha();
}

}  // namespace burrow
