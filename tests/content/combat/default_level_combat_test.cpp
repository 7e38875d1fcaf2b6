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
#include <limits>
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
#include "game/enemies/behaviour_data_class.hpp"
#include "game/enemies/behaviours/melee_behaviour.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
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
// On the heaps, a step and a half in from their east edge and the sand beyond it.
const glm::vec3 kHeapsEastSide{-38.5f, 0.0f, 30.0f};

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
    for (const auto& each : everyFrame) {
      if (each) each();
    }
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
  // How far the nearest live scrapper stands from the actor in control.
  float NearestScrapper() {
    float nearest = std::numeric_limits<float>::infinity();
    for (EnemyController* scrapper : LiveEnemiesOf(kScrappers)) {
      const glm::vec3 to = scrapper->transform().position() - HeroPosition();
      nearest = std::min(nearest, glm::length(glm::vec2(to.x, to.z)));
    }
    return nearest;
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
class KillLog {
 public:
  struct Kill {
    std::string enemyId;
    double afterDeath;
    bool pooled;
    bool stillListed;
    int32_t xp;
  };

  explicit KillLog(LevelRun& level) : run(level) {
    run.everyFrame.push_back([this] {
      for (EnemyController* enemy : run.System<EnemySystem>().AllEnemies()) {
        if (enemy->Model()->Dead()) diedAt.try_emplace(enemy->Model(), Death{run.Now(), enemy});
      }
    });
    _frame = run.everyFrame.size() - 1;
    run.System<EnemySystem>().EnemyKilled().Observe(
        Callback<void(const IEnemyModel&)>::Bind<&KillLog::Heard>(this));
  }
  // Heard no more: the level may outlive the log.
  ~KillLog() {
    run.everyFrame[_frame] = nullptr;
    if (!run.engine.hasQuit()) {
      run.System<EnemySystem>().EnemyKilled().RemoveObservation(
          Callback<void(const IEnemyModel&)>::Bind<&KillLog::Heard>(this));
    }
  }
  KillLog(const KillLog&) = delete;
  KillLog& operator=(const KillLog&) = delete;

  void Heard(const IEnemyModel& model) {
    const auto died = diedAt.find(&model);
    const auto& live = run.System<EnemySystem>().AllEnemies();
    kills.push_back(
        {model.Config().Id(), died != diedAt.end() ? run.Now() - died->second.at : -1.0,
         died != diedAt.end() && !died->second.enemy->gameObject().activeSelf(),
         std::any_of(live.begin(), live.end(), [&](EnemyController* e) { return e->Model() == &model; }),
         run.System<ProgressSystem>().ProgressModel().XpAmount()});
  }

  LevelRun& run;
  struct Death {
    double at;
    EnemyController* enemy;
  };
  std::map<const IEnemyModel*, Death> diedAt;
  std::vector<Kill> kills;

 private:
  size_t _frame = 0;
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
  // What the cargo bar reads, each change as it comes.
  std::vector<std::string> readings;
  run.everyFrame.push_back([&] {
    const std::string text = run.Text(kCargoAmount);
    if (readings.empty() || readings.back() != text) readings.push_back(text);
  });
  // No input from here: the blade finds the scrappers as they come.
  ASSERT_TRUE(
      run.RunUntil([&] { return kills.kills.size() >= 3 || run.Hero().Health().Value() <= 0.0f; }, 40.0f))
      << kills.kills.size() << " kills; hero at " << run.HeroPosition().x << ", " << run.HeroPosition().z
      << " health " << run.Hero().Health().Value() << ", " << run.LiveEnemiesOf(kScrappers).size()
      << " scrappers out, time " << run.Now();
  ASSERT_EQ(kills.kills.size(), 3u) << "the hero fell first";
  for (size_t i = 0; i < kills.kills.size(); ++i) {
    EXPECT_EQ(kills.kills[i].enemyId, "scrapper") << "kill " << i;
    EXPECT_GE(kills.kills[i].afterDeath, EnemyVisualController::SCALE_DURATION - kFrame)
        << "kill " << i << " announced before its death played";
    EXPECT_LT(kills.kills[i].afterDeath, EnemyVisualController::SCALE_DURATION + 0.1) << "kill " << i;
    EXPECT_TRUE(kills.kills[i].pooled) << "kill " << i;
    EXPECT_FALSE(kills.kills[i].stillListed) << "kill " << i;
  }
  // Each kill is paid once its announcement has been heard.
  EXPECT_EQ(kills.kills.back().xp, xpBefore + 20);
  EXPECT_EQ(run.System<ProgressSystem>().ProgressModel().XpAmount(), xpBefore + 30);

  // The loot flies in after its magnet delay; the bar over the hero reads it against his capacity of
  // 40 (three scrappers' sure and lucky piles fill it to the brim on this seed).
  run.RunFor(2.0f);
  const int32_t cargo = resources.CargoSize().Value();
  EXPECT_GE(cargo, 30) << "each scrapper drops 10 Scrap for sure";
  EXPECT_GT(resources.PlayerResources().GetAmount("Scrap"), 0);
  const std::string full = cargo >= 40 ? std::string("FULL") : std::to_string(cargo) + "/40";
  EXPECT_EQ(run.Text(kCargoAmount), full);
  // Hidden with the cargo empty, up at the first pile, counting each pile against the capacity.
  ASSERT_GE(readings.size(), 3u) << ::testing::PrintToString(readings);
  EXPECT_EQ(readings.front(), "<not shown>");
  EXPECT_EQ(readings[1], "10/40");
  EXPECT_EQ(readings.back(), full);
  for (size_t i = 1; i + 1 < readings.size(); ++i) {
    EXPECT_TRUE(readings[i].ends_with("/40")) << ::testing::PrintToString(readings);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

TEST_F(DefaultLevelCombatTest, MountedTheWormRamsCrawlersAndFootEnemiesLeaveItsRiderAlone) {
  LevelRun run(dir.Path());
  ASSERT_TRUE(run.loaded);
  // On foot first, at the heaps' east side: the scrappers come for him.
  ASSERT_TRUE(run.WalkThrough(
      {{-5.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, -21.0f}, {-44.0f, 0.0f, 24.0f}, kHeapsEastSide}, 12.0f));
  run.KeepHeroAlive();
  ASSERT_TRUE(run.RunUntil([&] { return run.NearestScrapper() < 2.5f; }, 20.0f)) << "no scrapper came";

  // Then on the worm, on the sand a few steps east: well inside the chase reach of a foot hero.
  run.manager->ChangeNavigationType(NavigationType::Mounted, nullptr, false);
  run.Tick();
  GameObject& ramStart = run.engine.scene().CreateGameObject("RamStart");
  ramStart.transform().setPosition(kHeapsEastSide + glm::vec3(4.0f, 0.0f, 0.0f));
  run.worm->ResetWorm(ramStart.transform());
  run.RunFor(0.1f);
  ASSERT_LT(glm::distance(run.HeroPosition(), ramStart.transform().position()), 1.0f);
  EXPECT_LT(run.NearestScrapper(), 7.0f) << "the table's chase reach is 7..9";
  const float full = run.Hero().Health().Value();
  // Every frame of the ride: no scrapper takes the rider for a target or walks up to the shore.
  float nearest = run.NearestScrapper();
  bool targeted = false;
  run.everyFrame.push_back([&] {
    nearest = std::min(nearest, run.NearestScrapper());
    for (EnemyController* scrapper : run.LiveEnemiesOf(kScrappers)) {
      targeted = targeted || (scrapper->Data() != nullptr && scrapper->Data()->CanTargetHero());
    }
  });
  run.RunFor(3.0f);
  run.everyFrame.pop_back();
  EXPECT_FALSE(targeted);
  EXPECT_GT(nearest, 4.0f) << "a scrapper walked up to the shore after the rider";
  EXPECT_FLOAT_EQ(run.Hero().Health().Value(), full);
  for (EnemyController* scrapper : run.LiveEnemiesOf(kScrappers)) {
    EXPECT_FALSE(static_cast<const MeleeBehaviour*>(scrapper->Behaviours()[0].get())->IsAttacking());
  }

  // South over the sand at whichever crawler is nearest, until the ram lands on one.
  const auto crawlers = [&] {
    std::vector<EnemyController*> all = run.LiveEnemiesOf("sand_crawlers_middle");
    const std::vector<EnemyController*> north = run.LiveEnemiesOf("sand_crawlers_north");
    all.insert(all.end(), north.begin(), north.end());
    return all;
  };
  ASSERT_FALSE(crawlers().empty());
  std::map<IEnemyModel*, float> before;
  for (EnemyController* crawler : crawlers()) before[crawler->Model()] = crawler->Model()->Health().Value();
  IEnemyModel* rammed = nullptr;
  ASSERT_TRUE(run.RunUntil(
      [&] {
        for (auto& [model, health] : before) {
          if (model->Health().Value() < health) rammed = model;
        }
        if (rammed != nullptr) return true;
        const std::vector<EnemyController*> live = crawlers();
        if (live.empty()) return false;
        const glm::vec3 head = run.worm->transform().position();
        const auto nearest =
            std::min_element(live.begin(), live.end(), [&](EnemyController* a, EnemyController* b) {
              return glm::distance(a->transform().position(), head) <
                     glm::distance(b->transform().position(), head);
            });
        run.Steer((*nearest)->transform().position() - head);
        return false;
      },
      15.0f))
      << "no crawler rammed; the worm at " << run.worm->transform().position().x << ", "
      << run.worm->transform().position().z;
  run.Let();
  EXPECT_EQ(rammed->LastDamageSource(), DamageSource::WormRam);
  EXPECT_EQ(rammed->Config().Id(), "crawler");
  const float damage = run.System<HeroesSystem>().WormModel().AttackDamage();
  EXPECT_FLOAT_EQ(rammed->Health().Value(), rammed->Dead() ? 0.0f : before[rammed] - damage);
  EXPECT_FLOAT_EQ(run.Hero().Health().Value(), full) << "the ride was not hurt by foot enemies";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

// A shell of the spitter's tuning lands a step beside the standing hero, then three steps away.
TEST_F(DefaultLevelCombatTest, AShellHurtsTheHeroOnlyInsideItsRadius) {
  LevelRun run(dir.Path());
  ASSERT_TRUE(run.loaded);
  MortarSystem& mortar = run.System<MortarSystem>();
  const float full = run.Hero().Health().Value();
  const glm::vec3 hero = run.HeroPosition();
  struct Case {
    const char* name;
    glm::vec3 offset;
    float lost;
  };
  for (const Case& shot : {Case{"a step away, inside 1.5", {1.0f, 0.0f, 0.0f}, 15.0f},
                           Case{"three steps away, outside 1.5", {0.0f, 0.0f, 3.0f}, 0.0f}}) {
    SCOPED_TRACE(shot.name);
    const float health = run.Hero().Health().Value();
    mortar.Launch("Mortar/Shell", hero + glm::vec3(0.0f, 1.0f, 12.0f), hero + shot.offset, 1.0f, 15.0f, 1.5f);
    run.RunFor(0.9f);
    EXPECT_FLOAT_EQ(run.Hero().Health().Value(), health) << "still in the air";
    run.RunFor(0.4f);
    EXPECT_FLOAT_EQ(run.Hero().Health().Value(), health - shot.lost);
  }
  EXPECT_FLOAT_EQ(run.Hero().Health().Value(), full - 15.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

// Quitting writes every spawner's record; the next start reads them back, and two scrappers killed
// in the first run come back (as one group) when the earlier delay, cut to whole seconds, has run
// out. Two, so the four living slots fill whole groups at once and the killed pair has a group of
// its own: a group takes its slots whether or not each one is due.
TEST_F(DefaultLevelCombatTest, KilledSlotsComeBackOnTimeAfterARestart) {
  std::vector<double> savedWaits;
  {
    LevelRun run(dir.Path());
    ASSERT_TRUE(run.loaded);
    ASSERT_TRUE(run.RunUntil([&] { return run.LiveEnemiesOf(kScrappers).size() == 6u; }, 8.0f));
    KillLog kills(run);
    const std::vector<EnemyController*> live = run.LiveEnemiesOf(kScrappers);
    live[0]->Model()->Damage(1000.0f, DamageSource::Hero);
    live[1]->Model()->Damage(1000.0f, DamageSource::Hero);
    ASSERT_TRUE(run.RunUntil([&] { return kills.kills.size() == 2u; }, 3.0f));
    EnemySpawnerModel& spawner = run.Spawner(kScrappers);
    ASSERT_EQ(spawner.PendingCount(), 2);
    for (const double time : spawner.RespawnTimes()) {
      EXPECT_GE(time - run.Now(), 19.9) << "the row's 20..30 s";
      EXPECT_LE(time - run.Now(), 30.0) << "the row's 20..30 s";
    }
    run.RunFor(1.5f);
    for (const double time : spawner.RespawnTimes()) savedWaits.push_back(time - run.Now());
    std::vector<std::string> ids;
    for (EnemySpawnerModel* model : run.System<EnemySpawnerSystem>().Models().Value())
      ids.push_back(model->Id());
    run.engine.Quit();

    // One record per spawner the level places.
    std::ifstream file(std::filesystem::path(BURROW_ASSETS_DIR) / "levels" / "rustwater_flats.json");
    const nlohmann::json level = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> placed;
    for (const auto& object : level.value("objects", nlohmann::json::array())) {
      if (object.value("prefab", "") == "Enemies/EnemySpawner") placed.push_back(object.value("name", ""));
    }
    std::sort(ids.begin(), ids.end());
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(ids, placed);
    for (const std::string& id : placed) {
      EXPECT_TRUE(std::filesystem::exists(dir.Path() / "LevelSaves" / ("enemy_spawner_" + id))) << id;
    }
    // The scrappers' record: nothing lost for good, the two waits as they stood at quit.
    std::ifstream record(dir.Path() / "LevelSaves" / (std::string("enemy_spawner_") + kScrappers));
    const nlohmann::json saved = nlohmann::json::parse(record, nullptr, false);
    EXPECT_EQ(saved.value("permaKills", -1), 0) << saved.dump();
    const std::vector<float> times = saved.value("respawnTimes", std::vector<float>{});
    ASSERT_EQ(times.size(), 2u) << saved.dump();
    for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(times[i], savedWaits[i], 1e-3) << saved.dump();
  }
  ASSERT_EQ(savedWaits.size(), 2u);

  LevelRun run(dir.Path());
  ASSERT_TRUE(run.loaded);
  EnemySpawnerModel& spawner = run.Spawner(kScrappers);
  // The living slots are due at once, the killed ones after what they had left, in whole seconds.
  ASSERT_GE(spawner.RespawnTimes().size(), 2u);
  const std::vector<double> restored(spawner.RespawnTimes().end() - 2, spawner.RespawnTimes().end());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(restored[i] - run.Now(), std::trunc(savedWaits[i]), kFrame + 1e-3)
        << "saved " << savedWaits[i];
  }
  ASSERT_TRUE(run.RunUntil([&] { return run.LiveEnemiesOf(kScrappers).size() == 4u; }, 8.0f))
      << "the living come back at once";
  run.RunFor(1.0f);
  EXPECT_EQ(run.LiveEnemiesOf(kScrappers).size(), 4u) << "the killed wait";
  ASSERT_TRUE(run.RunUntil([&] { return run.LiveEnemiesOf(kScrappers).size() == 6u; }, 31.0f));
  EXPECT_GE(run.Now(), restored[0]);
  EXPECT_LT(run.Now(), restored[0] + 0.5) << "back as soon as the first is due";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Messages(LogLevel::Error).front();
}

}  // namespace
}  // namespace burrow
