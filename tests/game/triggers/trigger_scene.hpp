#pragma once
// A running level (heroes system over real saves) in a headless engine where every frame is one
// physics step of 0.02 s: zones are sphere trigger volumes of radius 2 at the origin with their
// place on the same object, the hero's and the worm's bodies are small spheres that tests walk in
// and out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/triggers/trigger_setting.hpp"
#include "trigger_fakes.hpp"

namespace burrow::test {

template <typename TTrigger, typename TPlace>
struct Zone {
  GameObject* object = nullptr;
  TTrigger* trigger = nullptr;
  TPlace* place = nullptr;
};

class TriggerScene : public ::testing::Test {
 public:
  static constexpr float kFrame = 0.02f;
  static constexpr glm::vec3 kInside{1.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kOutside{40.0f, 0.0f, 0.0f};

  TriggerScene() {
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroMaxHealth");
    HeroConfigEntry wormRow("Worm");
    wormRow.SetStat("MaxHealthStat", "WormMaxHealth");
    Context& context = level.Start(
        std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})),
        std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
        std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "100"}, {"WormMaxHealth", "100"}})),
        std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{rider, wormRow}), &player),
        std::make_unique<CanvasSystem>(nullptr));
    levelContext = std::make_unique<LevelContext>(context);
    hero = &Body("Hero");
    worm = &Body("Worm");
    player.hero = hero;
    player.worm = worm;
  }
  // The scene goes first: its zones let go of the systems while they still exist.
  ~TriggerScene() override {
    engine.Quit();
    levelContext->Release();
  }

  GameObject& Body(const char* name) {
    GameObject& body = engine.scene().CreateGameObject(name);
    body.AddComponent<SphereCollider>(0.25f);
    body.transform().setPosition(kOutside);
    return body;
  }

  // A zone at `position` with its place and trigger; it starts at the next frame.
  template <typename TTrigger, typename TPlace>
  Zone<TTrigger, TPlace> MakeZone(const TriggerSetting& setting, const glm::vec3& position = {},
                                  const char* name = "Zone") {
    GameObject& object = engine.scene().CreateGameObject(name);
    object.transform().setPosition(position);
    object.AddComponent<SphereCollider>(2.0f).setIsTrigger(true);
    Zone<TTrigger, TPlace> zone{&object, nullptr, &object.AddComponent<TPlace>(journal)};
    zone.trigger = &object.AddComponent<TTrigger>();
    zone.trigger->_setting = setting;
    return zone;
  }

  static void Walk(GameObject* body, const glm::vec3& to) { body->transform().setPosition(to); }

  // Plays `frames` frames; returns what the places were asked meanwhile.
  Journal Play(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    Journal taken;
    taken.swap(journal);
    return taken;
  }
  // Frames until the journal first gets `entry` (at most `limit`); -1 when it never did.
  int FramesUntil(const std::string& entry, int limit) {
    for (int i = 1; i <= limit; ++i) {
      const Journal got = Play(1);
      for (const std::string& e : got)
        if (e == entry) return i;
    }
    return -1;
  }

  LogCapture log;
  Journal journal;
  SavedLevel level;
  FakePlayer player;
  std::unique_ptr<LevelContext> levelContext;
  Engine engine;
  GameObject* hero = nullptr;
  GameObject* worm = nullptr;
};

inline TriggerSetting Setting(float delay, float cooldown = 0.0f, bool continuous = false) {
  TriggerSetting setting;
  setting._triggerDelaySeconds = delay;
  setting._triggerCooldown = cooldown;
  setting._continuous = continuous;
  return setting;
}

}  // namespace burrow::test
