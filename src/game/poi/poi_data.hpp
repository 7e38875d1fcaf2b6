#pragma once
// One arrow as the point-of-interest controller keeps it: what it shows, the arrow object that
// shows it and the place it points at.

#include <memory>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/poi/poi_view.hpp"
#include "game/poi/poi_view_model.hpp"

namespace burrow {

struct POIData {
  std::unique_ptr<POIViewModel> Model;
  Ref<POIView> View;
  Ref<Transform> ViewTransform;
  Ref<Transform> TrackingPoint;
};

}  // namespace burrow
