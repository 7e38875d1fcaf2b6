#pragma once
// A small level for camera tests: a level controller with the navigation system (late-frame
// dispatch as in the game), a camera rig looking down at the ground, a player stand-in that gives the
// look-at point, and targets to show. Time runs in fixed frames of FRAME seconds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/camera_follow_controller.hpp"
#include "game/camera/i_camera_follow_target.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/level/base_level_controller.hpp"

namespace burrow::test {

inline constexpr float FRAME = 0.05f;

class NavigationLevelController final : public BaseLevelController {
 protected:
  void InternalPreContextLoad(Stopwatch&) override {}
  std::unique_ptr<Context> InternalContextLoad(Stopwatch&) override {
    auto context = std::make_unique<Context>();
    context->Add(std::make_unique<NavigationSystem>());
    return context;
  }
  void InternalPostContextLoad(Stopwatch&, Context&) override {}
};

// Stands in for the player manager: a point the camera follows.
class FollowedPoint final : public Behaviour, public ICameraFollowTarget {
 public:
  glm::vec3 point{0.0f};
  glm::vec3 CameraTarget() const override { return point; }
};

// Every navigation change and every request handed to the camera, in order.
class NavigationJournal {
 public:
  explicit NavigationJournal(NavigationSystem& system) : _system(system) {
    system.OnNavigationChanged().Observe(Changed());
    system.OnNavigateTo().Observe(Handed());
  }
  ~NavigationJournal() {
    _system.OnNavigationChanged().RemoveObservation(Changed());
    _system.OnNavigateTo().RemoveObservation(Handed());
  }
  NavigationJournal(const NavigationJournal&) = delete;
  NavigationJournal& operator=(const NavigationJournal&) = delete;
  std::vector<bool> changes;
  std::vector<std::string> shown;  // target object names

 private:
  Callback<void(const bool&)> Changed() {
    return Callback<void(const bool&)>::Bind<&NavigationJournal::OnChanged>(this);
  }
  Callback<void(const NavigateToEventPtr&)> Handed() {
    return Callback<void(const NavigateToEventPtr&)>::Bind<&NavigationJournal::OnNavigateTo>(this);
  }
  void OnChanged(const bool& active) { changes.push_back(active); }
  void OnNavigateTo(const NavigateToEventPtr& event) {
    shown.push_back(event->GetTransform()->gameObject().name());
  }
  NavigationSystem& _system;
};

inline glm::quat LookDown(float pitchDegrees, float yawDegrees = 0.0f) {
  return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

class CameraRigTest : public ::testing::Test {
 protected:
  static constexpr float PITCH = 50.0f;
  static constexpr float HEIGHT = 12.0f;

  CameraRigTest() {
    Screen::Reset();
    Scheduler::Get(engine);
    Tweens::Get(engine);
    level = &engine.scene().CreateGameObject("Level").AddComponent<NavigationLevelController>();
    navigation = level->GetLevelContext()->GetInstanceByType<NavigationSystem>();
  }

  // The rig at the origin with its camera on a child; the player stand-in at the origin.
  CameraFollowController& MakeRig(float pitch = PITCH) {
    GameObject& rigObject = engine.scene().CreateGameObject("CameraRig");
    GameObject& cameraObject = engine.scene().CreateGameObject("Camera", &rigObject.transform());
    cameraObject.transform().setRotation(LookDown(pitch));
    camera = &cameraObject.AddComponent<SceneCamera>();
    rig = &rigObject.AddComponent<CameraFollowController>();
    rig->_offset = glm::vec3(0.0f, HEIGHT, 0.0f);
    player = &engine.scene().CreateGameObject("Player").AddComponent<FollowedPoint>();
    rig->SetPlayer(*player);
    return *rig;
  }

  Transform& MakeTarget(const std::string& name, glm::vec3 position) {
    GameObject& object = engine.scene().CreateGameObject(name);
    object.transform().setPosition(position);
    return object.transform();
  }

  void RunFor(float seconds) { engine.Run(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }
  // Frames until `done` holds (at most `seconds`); returns whether it did.
  template <typename Done>
  bool RunUntil(Done done, float seconds = 20.0f) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME) && !done(); ++i) engine.Tick(FRAME);
    return done();
  }
  float Now() const { return static_cast<float>(engine.time().time()); }
  glm::vec2 ViewportOf(glm::vec3 world) const {
    return glm::vec2(camera->camera().WorldToViewportPoint(world));
  }

  Engine engine;
  NavigationLevelController* level = nullptr;
  NavigationSystem* navigation = nullptr;
  CameraFollowController* rig = nullptr;
  SceneCamera* camera = nullptr;
  FollowedPoint* player = nullptr;
};

}  // namespace burrow::test
