#pragma once
// What an agent is told (settings) and what it reports back (state).

#include <optional>

#include <glm/vec3.hpp>

#include "engine/navigation/nav_mesh_source.hpp"

namespace burrow {

// How hard an agent works at steering around other agents. None: it neither avoids nor keeps its
// distance from others (they still steer around it).
enum class AvoidanceQuality { None, Low, Medium, Good, High };

struct NavAgentSettings {
  float speed = 3.5f;             // top speed along the path, units per second (>= 0)
  float acceleration = 8.0f;      // units per second squared (>= 0); also how hard it brakes
  float angularSpeed = 120.0f;    // degrees per second when turning to face its movement
  float stoppingDistance = 0.0f;  // stops once the rest of the path is at most this long
  bool autoBraking = true;        // slows down so as to stop at the stopping distance
  float radius = 0.5f;            // footprint for avoidance, units (> 0)
  float height = 2.0f;            // units (> 0)
  float baseOffset = 0.0f;        // height of the object above its mesh point, units
  int areaMask = kNavAllAreas;    // polygons it may stand and walk on
  AvoidanceQuality avoidance = AvoidanceQuality::High;
  bool updateRotation = true;  // turn to face the way it walks (off: the owner turns it)
};

struct NavAgentState {
  // The object's position: the point on the mesh raised by the base offset. Where it was left
  // while the agent is disabled or off the mesh.
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};  // actual velocity of the last update, units per second
  float yawDegrees = 0.0f;   // facing about the up axis (0 = +z, 90 = +x)
  bool enabled = false;
  bool onNavMesh = false;    // enabled and standing on the mesh
  bool hasPath = false;      // has a destination it is walking to (or stands at)
  bool pathPending = false;  // its path is still being searched
  bool pathPartial = false;  // its destination cannot be reached; it walks to the nearest point
  // Length of the rest of the path; infinity while unknown (pending, or the end is beyond the next
  // few corners), 0 without a path.
  float remainingDistance = 0.0f;
  // Has a path, its search is done, and the rest of it is within the stopping distance.
  bool arrived = false;
  // The destination as put on the mesh; nothing without a path.
  std::optional<glm::vec3> destination;
};

}  // namespace burrow
