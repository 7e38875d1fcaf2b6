/*
 * Builds a level with three startable quests and lets a test push it forward by kills or by game
 * time. Kills are reported straight to the quests system, while time passes through engine frames,
 * which is what makes a toast expire. The systems are handed over to the saved level, and the time
 * system works on a clock that lives in the engine's scene, so the level has to be stopped while
 * the engine is still there.
 */
#pragma once
// The systems the quest HUD reads, in the game's order, with the game's clock on a running engine:
// the Elder's first quests (kills, Scrap, crystals), all available from the start.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/quest_hud/quests_toast_system.hpp"
#include "game/quests/quests_system.hpp"
#include "game/time/time_controller.hpp"
#include "game/time/time_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow::test {

class QuestHudLevel {
 public:
  static constexpr float kFrame = 0.1f;

  QuestHudLevel() {
    Scheduler::Get(engine);
    auto& clock = engine.scene().CreateGameObject("Time").AddComponent<TimeController>();
    // The second argument of an entry names the row in the requirement table below that says what
    // is counted: r_01 scrapper kills, r_02 Scrap, r_03 crystals. The fourth is the target amount.
    QuestConfigEntry kill("q_01", "r_01", "Elimination", 5, "", "", "Clear the Heaps");
    QuestConfigEntry scrap("q_02", "r_02", "ResourceCollection", 150, "", "", "Bring It Home");
    QuestConfigEntry crystals("q_03", "r_03", "ItemCollection", 3, "", "", "Shiny Things");
    context = &saved.Start(
        std::make_unique<TimeSystem>(clock), std::make_unique<WindowsSystem>(nullptr),
        std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(
            ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 100000, "Unload"}})),
        std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{{"crystal", "Generic"}})),
        std::make_unique<QuestsSystem>(QuestsConfig(
            ConfigTable(std::vector<QuestConfigEntry>{kill, scrap, crystals}),
            ConfigTable(std::vector<QuestRequirementConfigEntry>{
                {"r_01", "scrapper", "", ""}, {"r_02", "", "", "Scrap"}, {"r_03", "", "crystal", ""}}))),
        std::make_unique<QuestsToastSystem>());
  }
  // The systems stop first because the time system was given a clock owned by the engine's scene.
  ~QuestHudLevel() {
    saved.Stop();
    engine.Quit();
  }
  // A copy's context would still point at the original's level.
  QuestHudLevel(const QuestHudLevel&) = delete;
  QuestHudLevel& operator=(const QuestHudLevel&) = delete;

  QuestsSystem& Quests() { return saved.Get<QuestsSystem>(); }
  QuestModel& Quest(const std::string& id) { return *Quests().GetQuest(id); }
  QuestsToastSystem& Toasts() { return saved.Get<QuestsToastSystem>(); }
  void Kill(int count = 1) {
    // Reports one event per kill, so Kill(5) makes five progress steps and not a single step of
    // five.
    for (int i = 0; i < count; ++i) Quests().CheckQuests(QuestType::Elimination, "scrapper", 1);
  }
  // Game seconds, in frames of kFrame.
  void Play(float seconds) { engine.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // The quest of the toast on screen; empty while none is.
  std::string ToastQuest() {
    const auto& toast = Toasts().CurrentToast().Value();
    return toast ? toast->Quest().Config().Id() : std::string();
  }

  // Members are destroyed in reverse order, so the level goes before the engine, and the log
  // capture outlives both.
  LogCapture log;
  Engine engine;
  SavedLevel saved;
  Context* context = nullptr;
};

}  // namespace burrow::test
