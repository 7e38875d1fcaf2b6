#pragma once
// What the camera follows when it is not showing something else: the player manager gives the point
// ahead of the actor in control (its look-ahead point). The camera only reads it, once per late frame.

#include <glm/vec3.hpp>

namespace burrow {

class ICameraFollowTarget {
 public:
  virtual ~ICameraFollowTarget() = default;

  // World point the camera keeps at the centre of the screen.
  virtual glm::vec3 CameraTarget() const = 0;

 protected:
  ICameraFollowTarget() = default;
  ICameraFollowTarget(const ICameraFollowTarget&) = default;
  ICameraFollowTarget& operator=(const ICameraFollowTarget&) = default;
};

}  // namespace burrow
