/*
 * Checks three effect components, each put on a GameObject of a fresh Engine, by reading back
 * their points, bounds, widths and colours. The trail depends on time, so its test moves the
 * object, advances the engine in steps of 0.1 s and counts the points that remain. The line and
 * the decal are read straight after their setters, with no tick in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/math/quaternion.hpp"

namespace burrow {
namespace {

TEST(TrailRendererTest, RecordsWhereTheObjectWentAndForgetsOldPoints) {
  Engine engine;
  GameObject& shell = engine.scene().CreateGameObject("Shell");
  auto& trail = shell.AddComponent<TrailRenderer>();
  trail.setTime(0.5f);
  trail.setMinVertexDistance(0.5f);

  engine.Tick(0.1f);
  EXPECT_EQ(trail.positionCount(), 1);  // the first point comes at once
  shell.transform().setPosition({0.3f, 0, 0});
  engine.Tick(0.1f);
  EXPECT_EQ(trail.positionCount(), 1);  // not far enough
  for (int i = 1; i <= 3; ++i) {
    shell.transform().setPosition({static_cast<float>(i), 0, 0});
    engine.Tick(0.1f);
  }
  // The four points were laid at t = 0.1, 0.3, 0.4 and 0.5. The stop at x = 0.3 left none, since
  // 0.3 is under the minimum distance of 0.5.
  std::vector<glm::vec3> points;
  trail.GetPositions(points);
  EXPECT_EQ(points, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));

  // Standing still: the oldest points fade out one by one, 0.5 s after they were laid.
  engine.Tick(0.1f);  // t = 0.6: the point of t = 0.1 is gone
  EXPECT_EQ(trail.GetPosition(0), glm::vec3(1, 0, 0));
  // Five more ticks reach t = 1.1, past the 0.5 s life of the last point, laid at t = 0.5. The
  // trail is still emitting here, so an object at rest must not get a fresh point when its old
  // ones run out.
  engine.Run(5, 0.1f);
  EXPECT_EQ(trail.positionCount(), 0);

  // Not emitting: nothing new; Clear forgets at once.
  trail.setEmitting(false);
  shell.transform().setPosition({10, 0, 0});
  engine.Tick(0.1f);
  EXPECT_EQ(trail.positionCount(), 0);
  trail.setEmitting(true);
  engine.Tick(0.1f);
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);

  trail.setStartWidth(2.0f);
  trail.setEndWidth(0.0f);
  trail.setWidthMultiplier(0.5f);
  // Halfway from 2 to 0 the width is 1, and the multiplier of 0.5 brings it to 0.5.
  EXPECT_FLOAT_EQ(trail.WidthAt(0.5f), 0.5f);
}

TEST(LineRendererTest, PointsAreSetByIndexOrAllAtOnceWithinTheCount) {
  LogCapture log;
  Engine engine;
  GameObject& hook = engine.scene().CreateGameObject("Rope");
  auto& rope = hook.AddComponent<LineRenderer>();
  rope.setPositionCount(3);
  EXPECT_EQ(rope.GetPosition(2), glm::vec3(0.0f));
  rope.SetPosition(1, {1, 2, 3});
  EXPECT_EQ(rope.GetPosition(1), glm::vec3(1, 2, 3));

  const std::array<glm::vec3, 4> samples{glm::vec3(0, 0, 0), glm::vec3(1, 1, 0), glm::vec3(2, 1, 0),
                                         glm::vec3(3, 0, 0)};
  rope.SetPositions(samples);  // only the first three fit
  std::vector<glm::vec3> points;
  EXPECT_EQ(rope.GetPositions(points), 3);
  EXPECT_EQ(points.back(), glm::vec3(2, 1, 0));

  // Index 3 is one past the end and -1 lies before the start. Neither may grow the line, and the
  // log must hold a single error, the one for index 3.
  rope.SetPosition(3, {9, 9, 9});
  rope.SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(rope.positionCount(), 3);
  EXPECT_EQ(log.Messages(LogLevel::Error),
            std::vector<std::string>{
                "LineRenderer 'Rope': SetPosition index 3 is out of bounds (positionCount is 3)."});

  // Bounds take the width; local points follow the object.
  rope.setWidthMultiplier(0.2f);
  // Half the width of 0.2 pads the box around (0, 0, 0), (1, 1, 0) and (2, 1, 0) by 0.1 on each
  // side, z included.
  EXPECT_LT(glm::distance(rope.bounds().min(), glm::vec3(-0.1f, -0.1f, -0.1f)), 1e-5f);
  EXPECT_LT(glm::distance(rope.bounds().max(), glm::vec3(2.1f, 1.1f, 0.1f)), 1e-5f);
  rope.setUseWorldSpace(false);
  hook.transform().setPosition({0, 5, 0});
  // Point 1 is stored as (1, 1, 0); read as local, it gains the object's offset of (0, 5, 0).
  EXPECT_EQ(rope.WorldPosition(1), glm::vec3(1, 6, 0));
  rope.setPositionCount(-4);
  EXPECT_EQ(rope.positionCount(), 0);
}

TEST(DecalTest, GroundMarkerProjectsDownWithItsSizeAndFade) {
  Engine engine;
  GameObject& marker = engine.scene().CreateGameObject("Marker");
  marker.transform().setPosition({4, 0.1f, 4});
  marker.transform().setRotation(Quaternion::Euler(90, 0, 0));  // forward points down
  auto& decal = marker.AddComponent<Decal>();
  decal.setSize({6, 6, 0.3f});  // width and height = 2 × a radius of 3
  const Bounds bounds = decal.bounds();
  // Extents are half sizes: 6 / 2 = 3 and 0.3 / 2 = 0.15. The quarter turn about x lays the depth
  // along world y and the height along world z.
  EXPECT_NEAR(bounds.extents.x, 3.0f, 1e-5f);
  EXPECT_NEAR(bounds.extents.y, 0.15f, 1e-5f);
  EXPECT_NEAR(bounds.extents.z, 3.0f, 1e-5f);

  // The marker grows from (0, 0, 1) scale: width and height with it, depth kept.
  marker.transform().setLocalScale({0.5f, 0.5f, 1});
  EXPECT_NEAR(decal.bounds().extents.x, 1.5f, 1e-5f);
  EXPECT_NEAR(decal.bounds().extents.y, 0.15f, 1e-5f);

  decal.material().setColor({1, 0.5f, 0, 0.8f});
  decal.setFadeFactor(0.5f);
  // The material's alpha of 0.8 times the fade of 0.5 gives 0.4; a fade above 1 is held at 1.
  EXPECT_FLOAT_EQ(decal.drawColor().a, 0.4f);
  decal.setFadeFactor(3.0f);
  EXPECT_FLOAT_EQ(decal.fadeFactor(), 1.0f);
}

}  // namespace
}  // namespace burrow
