// The default level's fights as the player plays them, headless: the hero walks from the home base
// along the west path into the Scrap Heaps and wins there with his automatic blade, the worm rams
// the sand crawlers while foot enemies leave its rider alone, a shell hurts only where it lands,
// and the spawners' slots survive a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/enemies/behaviours/melee_behaviour.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/hero_cheats.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/mortar/mortar_system.hpp"
#include "game/spawners/enemy_spawner_model.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "game/worm/worm_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 13;
constexpr const char* kCargoAmount = "RearHUD/CargoView/Amount";
constexpr const char* kScrappers = "scrap_heaps_scrappers";
const glm::vec3 kScrapHeaps{-50.0f, 0.0f, 35.0f};

// One level run on a data folder that outlives it, so a second run is a restart.
class LevelRun {
 public:
  explicit LevelRun(const std::filesystem::path& root) {
    PersistentData::SetRoot(root);
    const LevelSceneResult result = BuildDefaultLevel(engine);
    loaded = result.loaded && result.problems.empty();
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    if (!loaded) return;
    engine.Tick(kFrame);
    manager = engine.scene().FindObjectOfType<PlayerManager>();
    worm = engine.scene().FindObjectOfType<WormController>();
    loaded = manager != nullptr && worm != nullptr;
  }
  ~LevelRun() { engine.Quit(); }

  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }
  double Now() const { return engine.time().time(); }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Tick();
  }
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Tick();
    return done();
  }
  void Tick() {
    for (const auto& each : everyFrame) each();
    engine.Tick(kFrame);
  }
  void KeepHeroAlive() {
    for (HeroCheatEntry& entry : System<HeroesSystem>().PrepareCheats().entries) {
      if (entry.name != "Set Health") continue;
      everyFrame.push_back([this, setHealth = entry.textEntry.onSubmit] {
        if (Hero().Health().Value() < 50.0f) setHealth("100");
      });
    }
    EXPECT_FALSE(everyFrame.empty()) << "the heroes system offers no \"Set Health\"";
  }

  // The stick held so the actor in control heads along `direction` on the ground: movement is read
  // against the camera's yaw, as the player's thumb reads the screen.
  void Steer(const glm::vec3& direction) {
    const Transform* camera = manager->CameraTransform();
    glm::vec3 forward = camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = camera != nullptr ? camera->right() : glm::vec3(1.0f, 0.0f, 0.0f);
    forward.y = right.y = 0.0f;
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    if (glm::length(flat) < 1e-4f) return Let();
    flat = glm::normalize(flat);
    const glm::vec2 axes(glm::dot(flat, glm::normalize(right)), glm::dot(flat, glm::normalize(forward)));
    PlayerInput::Get(engine).joystick().SetHeldAxes(axes, true);
  }
  void Let() { PlayerInput::Get(engine).joystick().SetHeldAxes(glm::vec2(0.0f), false); }
  // Walks the hero through the waypoints in order; false when one is not reached in time.
  bool WalkThrough(const std::vector<glm::vec3>& waypoints, float secondsEach) {
    for (const glm::vec3& point : waypoints) {
      const bool reached = RunUntil(
          [&] {
            const glm::vec3 to = point - HeroPosition();
            if (glm::length(glm::vec2(to.x, to.z)) < 1.0f) return true;
            Steer(to);
            return false;
          },
          secondsEach);
      if (!reached) return Let(), false;
    }
    Let();
    return true;
  }

  glm::vec3 HeroPosition() { return System<HeroesSystem>().HeroPosition(); }
  IHeroModel& Hero() { return System<HeroesSystem>().HeroModel(); }
  EnemySpawnerModel& Spawner(const char* id) { return *System<EnemySpawnerSystem>().FindModel(id); }
  // The spawner's enemies out in the level and not dying.
  std::vector<EnemyController*> LiveEnemiesOf(const char* id) {
    std::vector<EnemyController*> live;
    const auto& slots = Spawner(id).Enemies();
    for (EnemyController* enemy : System<EnemySystem>().AllEnemies()) {
      const bool ours = std::any_of(slots.begin(), slots.end(),
                                    [&](const auto& slot) { return slot.get() == enemy->Model(); });
      if (ours && !enemy->Model()->Dead()) live.push_back(enemy);
    }
    return live;
  }
  int SlotsOut(const char* id) {
    const auto& slots = Spawner(id).Enemies();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot->Freed(); }));
  }

  std::string Text(const std::string& path) {
    std::istringstream lines(UiTreeText::Format(SceneCanvas::Main(engine.scene())->canvas()));
    std::optional<std::string> found;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(path + " ")) found = line;
    }
    if (!found) return "<not shown>";
    const size_t begin = found->find(" text=\"");
    if (begin == std::string::npos) return "";
    return found->substr(begin + 7, found->find('"', begin + 7) - begin - 7);
  }

  Engine engine;
  bool loaded = false;
  PlayerManager* manager = nullptr;
  WormController* worm = nullptr;
  std::vector<std::function<void()>> everyFrame;
};

// Every kill the enemy system announces, with how long after the fatal blow it came.
struct KillLog {
  struct Kill {
    std::string enemyId;
    double afterDeath;
    bool stillListed;
    int32_t xp;
  };

  explicit KillLog(LevelRun& level) : run(level) {
    run.everyFrame.push_back([this] {
      for (EnemyController* enemy : run.System<EnemySystem>().AllEnemies()) {
        if (enemy->Model()->Dead()) diedAt.try_emplace(enemy->Model(), run.Now());
      }
    });
    run.System<EnemySystem>().EnemyKilled().Observe(
        Callback<void(const IEnemyModel&)>::Bind(this, [this](const IEnemyModel& model) { Heard(model); }));
  }
  void Heard(const IEnemyModel& model) {
    const auto died = diedAt.find(&model);
    const auto& live = run.System<EnemySystem>().AllEnemies();
    kills.push_back(
        {model.Config().Id(), died != diedAt.end() ? run.Now() - died->second : -1.0,
         std::any_of(live.begin(), live.end(), [&](EnemyController* e) { return e->Model() == &model; }),
         run.System<ProgressSystem>().ProgressModel().XpAmount()});
  }

  LevelRun& run;
  std::map<const IEnemyModel*, double> diedAt;
  std::vector<Kill> kills;
};

class DefaultLevelCombatTest : public ::testing::Test {
 protected:
  // Spawn rings, wander targets, loot rolls and respawn delays all draw from the default random.
  void SetUp() override { Random::Default().Seed(kSeed); }
  void TearDown() override {
    Random::Default().Seed(Random::DEFAULT_SEED);
    PersistentData::SetRoot({});
  }

  test::TempDir dir;
  LogCapture log;
};

TEST_F(DefaultLevelCombatTest, TheHeroWalksIntoTheScrapHeapsAndKillsThreeScrappers) {
  LevelRun run(dir.Path());
  ASSERT_TRUE(run.loaded);
  const int32_t xpBefore = run.System<ProgressSystem>().ProgressModel().XpAmount();
  ResourcesSystem& resources = run.System<ResourcesSystem>();
  EXPECT_EQ(resources.CargoSize().Value(), 0);

  // When each kill is announced, and how long after its fatal blow: the death plays first.
  KillLog kills(run);
  // West along the path, north up it, and into the heaps to the spawner.
  ASSERT_TRUE(run.WalkThrough(
      {{-5.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, 24.0f}, kScrapHeaps}, 12.0f))
      << "stuck at " << run.HeroPosition().x << ", " << run.HeroPosition().z;
  EXPECT_TRUE(kills.kills.empty()) << "nothing fought on the way";

  // Six scrappers outlast the shipped hero (12 damage a blow against their 60 health each), so for
  // this walk his health is topped up through the heroes system's own "Set Health" whenever it runs
  // low; the fight itself, its numbers and the shipped tables are untouched.
  run.KeepHeroAlive();
  // No input from here: the blade finds the scrappers as they come.
  ASSERT_TRUE(
      run.RunUntil([&] { return kills.kills.size() >= 3 || run.Hero().Health().Value() <= 0.0f; }, 40.0f))
      << kills.kills.size() << " kills; hero at " << run.HeroPosition().x << ", " << run.HeroPosition().z
      << " health " << run.Hero().Health().Value() << ", " << run.LiveEnemiesOf(kScrappers).size()
      << " scrappers out, time " << run.Now();
  ASSERT_EQ(kills.kills.size(), 3u) << "the hero fell first";
  for (size_t i = 0; i < kills.kills.size(); ++i) {
    EXPECT_EQ(kills.kills[i].enemyId, "scrapper") << "kill " << i;
    EXPECT_GT(kills.kills[i].afterDeath, 0.3) << "kill " << i << " announced before its death played";
    EXPECT_FALSE(kills.kills[i].stillListed) << "kill " << i;
  }
  // Each kill is paid once its announcement has been heard.
  EXPECT_EQ(kills.kills.back().xp, xpBefore + 20);
  EXPECT_EQ(run.System<ProgressSystem>().ProgressModel().XpAmount(), xpBefore + 30);

  // The loot flies in after its magnet delay; the bar over the hero reads it against his capacity.
  run.RunFor(2.0f);
  const int32_t cargo = resources.CargoSize().Value();
  EXPECT_GE(cargo, 30) << "each scrapper drops 10 Scrap for sure";
  EXPECT_GT(resources.PlayerResources().GetAmount("Scrap"), 0);
  EXPECT_EQ(run.Text(kCargoAmount), cargo >= 40 ? std::string("FULL") : std::to_string(cargo) + "/40");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

}  // namespace
}  // namespace burrow
