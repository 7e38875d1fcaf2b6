#pragma once
// The splines that belong to a scene object, so that a path lives where the level can point at it
// (the worm's body records its head's track into the first one). The container owns its splines;
// references into them stay valid until splines are added to or removed from the list.

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/splines/spline.hpp"

namespace burrow {

class SplineContainer final : public Component {
 public:
  std::vector<Spline>& splines() { return _splines; }
  const std::vector<Spline>& splines() const { return _splines; }

  // The first spline; an empty one is made first when the container holds none.
  Spline& MainSpline() {
    if (_splines.empty()) _splines.emplace_back();
    return _splines.front();
  }

 private:
  std::vector<Spline> _splines;
};

}  // namespace burrow
