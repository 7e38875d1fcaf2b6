#pragma once
// A running level with real saves, the resources system (Scrap is cargo) and a canvas system over
// a main canvas, a hero at the origin and a point-of-interest controller around him whose home is
// `home`. The ring: off-centre 1.5, icon 0.3, 0.2 per character; arrows fade in from 3 over 2.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/poi/poi_controller.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

class POIFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  POIFixture() {
    GameObject& canvasObject = engine.scene().CreateGameObject("MainCanvas");
    canvasObject.AddComponent<SceneCanvas>();
    auto& mainCanvas = canvasObject.AddComponent<MainCanvasController>();
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<ResourcesSystem>(
            ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 500, "Unload", "Icons/Scrap"}})))
        .Add(std::make_unique<CanvasSystem>(&mainCanvas))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    resources = context.GetInstanceByType<ResourcesSystem>();
    hero = &engine.scene().CreateGameObject("Hero").transform();
    home = &engine.scene().CreateGameObject("Home").transform();
    home->setPosition({0.0f, 0.0f, 20.0f});
  }
  // The scene goes first: its controllers let go of the systems' models while they still exist.
  ~POIFixture() override {
    engine.Quit();
    levelContext->Release();
  }

  // Makes the controller (with a home when `withHome`) and lets it start.
  POIController& Start(bool withHome = true) {
    GameObject& go = engine.scene().CreateGameObject("POIController");
    poi = &go.AddComponent<POIController>();
    poi->_heroFollowOffset = glm::vec3(0.0f);
    poi->_heroOffCenter = 1.5f;
    poi->_iconSize = 0.3f;
    poi->_charSize = 0.2f;
    poi->_fadeInStartDist = 3.0f;
    poi->_fadeDist = 2.0f;
    poi->_dropIcon = "Icons/Drop";
    if (withHome) poi->_homeLocation = Ref<Transform>(home);
    poi->SetHeroTransform(hero);
    Frame();
    return *poi;
  }

  Transform& Place(const char* name, glm::vec3 position) {
    Transform& made = engine.scene().CreateGameObject(name).transform();
    made.setPosition(position);
    return made;
  }

  void Frame() { engine.Tick(kFrame); }

  Engine engine;
  TempDir dir;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  ResourcesSystem* resources = nullptr;
  Transform* hero = nullptr;
  Transform* home = nullptr;
  POIController* poi = nullptr;
};

}  // namespace burrow::test
