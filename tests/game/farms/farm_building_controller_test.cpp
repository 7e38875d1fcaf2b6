/*
 * Follows a farm building in a running scene from its permit to the moment it works and its zone
 * object is shown. Each test starts the level, makes the farm and plays a few frames, after which
 * the farm has looked up its model. The level's items and navigation are then driven by hand, and
 * the tests read the farm's applied state and the zone's active flag.
 */
#include "game/farms/farm_building_controller.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "game/gates/world_level.hpp"
#include "game/level/level_context.hpp"

namespace burrow::test {
namespace {

// A running level and one farm building with its zone object.
class FarmSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  // The scene quits before the level context is released, so components can still reach the level
  // while they shut down. The pointer stays null in a test that never started a level.
  ~FarmSceneTest() override {
    engine.Quit();
    if (levelContext) levelContext->Release();
  }

  void StartLevel() { levelContext = std::make_unique<LevelContext>(level.Start()); }

  // The id reaches the farm only as the name of its object. The private fields are filled in
  // before the first tick, and zone points at the zone of the farm made last.
  FarmBuildingController& MakeFarm(const std::string& id) {
    GameObject& go = engine.scene().CreateGameObject(id);
    GameObject& zoneObject = engine.scene().CreateGameObject("Zone", &go.transform());
    auto& farm = go.AddComponent<FarmBuildingController>();
    farm._triggerObject = Ref<GameObject>(&zoneObject);
    farm._buildingName = "Goo Farm";
    farm._upgradeFilter = "WormFarm";
    zone = &zoneObject;
    return farm;
  }

  void Play(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s over 0.02 s could come out just below 5, and a
    // plain cast would then drop a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }

  WorldLevel level;
  std::unique_ptr<LevelContext> levelContext;
  Engine engine;
  GameObject* zone = nullptr;
};

TEST_F(FarmSceneTest, AnInactiveFarmCannotBeUsedUntilItsPermitArrives) {
  StartLevel();
  FarmBuildingController& farm = MakeFarm("farm_goo");
  Play(0.1f);
  ASSERT_NE(farm.Model(), nullptr);
  EXPECT_FALSE(farm.IsApplied());
  EXPECT_FALSE(zone->activeSelf()) << "no zone while the farm does not work";

  std::vector<NavigateToEventPtr> visits;
  // Observing the navigation signal stands in for the camera, and that is what makes the farm wait
  // for a visit.
  level.Navigation().OnNavigateTo().Observe(Callback<void(const NavigateToEventPtr&)>::Bind(
      this, [&visits](const NavigateToEventPtr& visit) { visits.push_back(visit); }));
  level.Items().PlayerCollectItem("farm_permit", 1);
  level.Navigation().OnLateUpdate(0.0f, kFrame);
  ASSERT_EQ(visits.size(), 1u) << "the camera is asked to show the farm";
  EXPECT_FALSE(farm.IsApplied()) << "switches on in view";
  // Reports that the farm is in view; the farm switches on inside this call, with no further tick.
  visits.front()->HandleCameraEntry();
  EXPECT_TRUE(farm.IsApplied());
  EXPECT_TRUE(zone->activeSelf());
}

// Nobody observes the navigation signal here, so the permit alone switches the farm on, without a
// late update in between.
TEST_F(FarmSceneTest, WithoutACameraAFarmSwitchesOnAtOnce) {
  StartLevel();
  FarmBuildingController& farm = MakeFarm("farm_goo");
  Play(0.1f);
  level.Items().PlayerCollectItem("farm_permit", 1);
  EXPECT_TRUE(farm.IsApplied());
  EXPECT_TRUE(zone->activeSelf());
}

TEST_F(FarmSceneTest, AFarmHeldAtStartWorksFromTheStart) {
  StartLevel();
  level.Items().PlayerCollectItem("farm_permit", 1);
  FarmBuildingController& farm = MakeFarm("farm_goo");
  Play(0.1f);
  EXPECT_TRUE(farm.IsApplied());
  EXPECT_TRUE(zone->activeSelf());
  // Without a canvas or windows there is nothing to show: the toggles are harmless.
  farm.ToggleOn();
  farm.PresentWindow();
  farm.ToggleOff();
}

TEST_F(FarmSceneTest, AFarmWithoutARowIsLeftAsPlacedAndReported) {
  StartLevel();
  LogCapture log;
  FarmBuildingController& farm = MakeFarm("farm_moon");
  Play(0.1f);
  EXPECT_EQ(farm.Model(), nullptr);
  EXPECT_TRUE(zone->activeSelf()) << "left as placed";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "object 'farm_moon' names farm 'farm_moon'"));
  // With no model, toggling on must do nothing and must not create a call-to-action view.
  farm.ToggleOn();
  EXPECT_EQ(farm.CtaView().View(), nullptr);
}

}  // namespace
}  // namespace burrow::test
