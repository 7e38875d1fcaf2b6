/*
 * Plays a damage zone frame by frame against a running level and checks when blows land, whom they
 * count for and what they cost. The fixture starts the economy and hero systems, instantiates the
 * zone's prefab and places two bodies far away. A fake player manager says which body is in
 * control; tests switch it and move the bodies, then tick the engine and read the zone's blow
 * count and the hero's health. Further tests cover the level values, the setters and the prefab's
 * look.
 */
#include "content/test_level/test_damage_source.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/level/default_level.hpp"
#include "content/prefabs/test_level_prefabs.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// Sixty frames make a second, so an interval in seconds times 60 gives the frames between blows:
// 0.5 s is 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Which scene object is the actor in control; the blows themselves are read from the hero model.
class FakePlayerManager final : public IPlayerManager {
 public:
  bool IsMounted() const override { return mounted; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return worm; }
  glm::vec3 ActorInControlPosition() const override { return {}; }
  bool HasLockedOnTarget() const override { return false; }
  bool IsWormUnderground() const override { return false; }
  void RespawnHero() override {}
  // Keeps the amounts in order, so a test can check both how many blows were reported and how
  // large each was.
  void OnDamaged(float amount) override { damaged.push_back(amount); }
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}

  bool mounted = false;
  const GameObject* hero = nullptr;
  const GameObject* worm = nullptr;
  std::vector<float> damaged;
};

// The stat named here has to match an id in the attribute table: "HeroMaxHealth" leads to the 1000
// points the hero starts with.
HeroConfigEntry Row(const char* id, const char* maxHealthStat) {
  HeroConfigEntry row(id);
  EXPECT_TRUE(row.SetStat("MaxHealthStat", maxHealthStat));
  return row;
}

// A running level with the heroes system, the zone's prefab at the origin (radius 2), and the hero
// and the worm as bodies far outside it; tests walk them in and out and play frames.
class TestDamageSourceTest : public ::testing::Test {
 protected:
  // The level's systems come first, then the context built on them, and only then the prefab. A
  // fatal assertion cannot be used in a constructor, so a failed Instantiate just returns early
  // with `zone` still null; that is why the tests begin by asserting on `zone`.
  TestDamageSourceTest() {
    Context& context = level.Start(
        std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})),
        std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
        std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "1000"}, {"WormMaxHealth", "500"}})),
        std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{
                                           Row("Rider", "HeroMaxHealth"), Row("Worm", "WormMaxHealth")}),
                                       &manager));
    levelContext = std::make_unique<LevelContext>(context);
    PrepareEngine(engine);
    zoneObject = Assets::Get(engine).Instantiate("Level/TestDamageSource");
    if (zoneObject == nullptr) return;
    zone = zoneObject->GetComponent<TestDamageSource>();
    hero = &Body("Hero");
    worm = &Body("Worm");
    manager.hero = hero;
    manager.worm = worm;
  }

  // Bodies start outside the zone, so a test decides when the entry happens by calling Place.
  GameObject& Body(const char* name) {
    GameObject& body = engine.scene().CreateGameObject(name);
    body.AddComponent<SphereCollider>(0.5f);
    body.transform().setPosition(kFarAway);
    return body;
  }
  static void Place(GameObject* body, const glm::vec3& position) { body->transform().setPosition(position); }
  float HeroHealth() { return level.Get<HeroesSystem>().HeroModel().Health().Value(); }
  // Plays `frames` frames; returns the ones (counted from `first`) in which a blow landed.
  std::vector<int> Play(int frames, int first = 0) {
    std::vector<int> blowFrames;
    for (int i = 0; i < frames; ++i) {
      const int before = zone->blows();
      engine.Tick(kFrame);
      if (zone->blows() > before) blowFrames.push_back(first + i);
    }
    return blowFrames;
  }

  static constexpr glm::vec3 kFarAway{50.0f, 0.0f, 0.0f};
  // About 1.12 from the center, so even with its 0.5 radius the body reaches only 1.62 and lies
  // wholly within the zone's radius of 2.
  static constexpr glm::vec3 kInside{1.0f, 0.0f, 0.5f};

  test::SavedLevel level;
  FakePlayerManager manager;
  // Declared after `level`, whose context it is built on, so it is destroyed first.
  std::unique_ptr<LevelContext> levelContext;
  Engine engine;
  GameObject* zoneObject = nullptr;
  TestDamageSource* zone = nullptr;
  GameObject* hero = nullptr;
  GameObject* worm = nullptr;
};

TEST_F(TestDamageSourceTest, TheHeroInsideTakesABlowAtOnceThenOneEveryInterval) {
  ASSERT_NE(zone, nullptr);
  ASSERT_EQ(zone->setDamage(25.0f), "");
  ASSERT_EQ(zone->setInterval(0.5f), "");
  Place(hero, kInside);
  const std::vector<int> blows = Play(100);
  ASSERT_EQ(blows.size(), 4u) << "100 frames: at once, then after 0.5, 1 and 1.5 s";
  EXPECT_LE(blows[0], 2) << "the first blow lands as soon as the zone sees the hero";
  // Gaps are measured from the first blow, not from frame 0, since that blow may land up to two
  // frames late. With a start at frame 1 the others fall on 31, 61 and 91, and a fifth at 121
  // would be past the 100 frames played.
  for (size_t i = 1; i < blows.size(); ++i) EXPECT_EQ(blows[i] - blows[0], 30 * static_cast<int>(i)) << i;
  // Four blows of 25 take 100 from the starting 1000.
  EXPECT_FLOAT_EQ(HeroHealth(), 900.0f);
  EXPECT_EQ(manager.damaged, (std::vector<float>{25.0f, 25.0f, 25.0f, 25.0f})) << "feedback for every blow";
}

// Leaving stops the blows; coming back soon waits out the interval, coming back late hits at once.
TEST_F(TestDamageSourceTest, BlowsStopOutsideAndNeverComeFasterThanTheInterval) {
  ASSERT_NE(zone, nullptr);
  ASSERT_EQ(zone->setInterval(1.0f), "");
  EXPECT_TRUE(Play(30).empty()) << "nobody inside";
  EXPECT_FALSE(zone->PlayerInside());

  Place(hero, kInside);
  // Thirty frames have been played, so numbering goes on from 30. Twelve frames are a fifth of the
  // interval, which leaves room for one blow only.
  const std::vector<int> first = Play(12, 30);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(zone->PlayerInside());

  Place(hero, kFarAway);
  EXPECT_TRUE(Play(6, 42).empty());
  EXPECT_FALSE(zone->PlayerInside());
  Place(hero, kInside);  // back in well within the second
  // The wait runs from the last blow, not from the return. If the first blow came at frame 31, the
  // next is due at 91, inside the 48 to 117 played here, and the one after at 151 is not.
  EXPECT_EQ(Play(70, 48), std::vector<int>{first[0] + 60});

  Place(hero, kFarAway);
  // Two seconds outside, twice the interval, so the wait has run out before the hero returns.
  Play(120);
  Place(hero, kInside);
  EXPECT_EQ(Play(3).size(), 1u) << "long gone: the next blow is due on entering";
  EXPECT_EQ(zone->blows(), 3);
}

// Triggers react to the actor in control only: the worm's body while the hero rides it.
TEST_F(TestDamageSourceTest, OnlyTheActorInControlIsHurt) {
  ASSERT_NE(zone, nullptr);
  manager.mounted = true;
  Place(hero, kInside);  // the rider's own body does not count while mounted
  EXPECT_TRUE(Play(30).empty());

  Place(worm, kInside);
  // Half a second is shorter than the default interval of 1 s, so exactly one blow fits.
  EXPECT_EQ(Play(30).size(), 1u);
  EXPECT_FLOAT_EQ(HeroHealth(), 1000.0f - TestDamageSource::kDefaultDamage)
      << "the hero takes it, mounted or not";

  Place(hero, kFarAway);
  manager.mounted = false;  // dismounted with the worm still lying in the zone
  // Two full intervals, so the silence cannot be put down to waiting for the next blow.
  EXPECT_TRUE(Play(120).empty());
  EXPECT_FALSE(zone->PlayerInside());
}

// A body that is not the player, or a player body destroyed inside, never makes a blow.
TEST_F(TestDamageSourceTest, OtherBodiesAndDestroyedOnesDoNotCount) {
  ASSERT_NE(zone, nullptr);
  GameObject& crate = Body("Crate");
  // The crate is built just like the hero's body and stands in the same spot; the one difference
  // is that the manager does not name it as the player.
  crate.transform().setPosition(kInside);
  EXPECT_TRUE(Play(90).empty());

  Place(hero, kInside);
  EXPECT_EQ(Play(2).size(), 1u);
  engine.scene().Destroy(*hero);
  manager.hero = nullptr;  // as the player manager forgets a body that is gone
  // Played for two default intervals: a zone still counting the destroyed body would have had
  // another blow due in that time.
  EXPECT_TRUE(Play(120).empty());
}

// One level value and the state expected after it. `accepted` and `warned` are separate because a
// value can pass without an error and still be replaced with a warning.
struct FieldCase {
  const char* what;
  const char* field;
  nlohmann::json value;
  bool accepted;
  float damage;    // afterwards
  float interval;  // afterwards
  bool warned;
};

// Takes the whole running level from the base fixture, so every case gets a fresh zone with
// default values.
class TestDamageSourceFieldTest : public TestDamageSourceTest,
                                  public ::testing::WithParamInterface<FieldCase> {};

// The values a level file sets, read the way the level loader reads them.
TEST_P(TestDamageSourceFieldTest, LevelValuesAreCheckedOnTheWayIn) {
  ASSERT_NE(zone, nullptr);
  const FieldCase& c = GetParam();
  const SceneFields::ComponentEntry* entry = SceneFields::Find("TestDamageSource");
  ASSERT_NE(entry, nullptr);
  // Capturing starts before the setter runs, so that a warning it logs is seen.
  LogCapture log;
  SceneValueContext context([this](const std::string& path) { return engine.scene().Find(path); });
  const std::string error = entry->fields.at(c.field)(*zone, c.value, context);
  EXPECT_EQ(error.empty(), c.accepted) << error;
  EXPECT_FLOAT_EQ(zone->damage(), c.damage);
  EXPECT_FLOAT_EQ(zone->interval(), c.interval);
  EXPECT_EQ(log.Contains(LogLevel::Warning, "TestDamageSource on 'TestDamageSource': _interval"), c.warned);
}

// A bad interval can end in two ways. Zero and -2 are accepted with a warning and the zone stays
// at 1 s, whereas -1e39 overflows to minus infinity and is refused with an error and no warning.
// Bad damage has one outcome, refusal with 10 kept, and zero damage is valid.
INSTANTIATE_TEST_SUITE_P(
    Fields, TestDamageSourceFieldTest,
    ::testing::Values(FieldCase{"damage", "_damage", 4.5, true, 4.5f, 1.0f, false},
                      FieldCase{"no damage", "_damage", 0, true, 0.0f, 1.0f, false},
                      FieldCase{"negative damage", "_damage", -3, false, 10.0f, 1.0f, false},
                      FieldCase{"damage past the float range", "_damage", 1e39, false, 10.0f, 1.0f, false},
                      FieldCase{"damage as text", "_damage", "lots", false, 10.0f, 1.0f, false},
                      FieldCase{"interval", "_interval", 0.25, true, 10.0f, 0.25f, false},
                      FieldCase{"zero interval", "_interval", 0, true, 10.0f, 1.0f, true},
                      FieldCase{"negative interval", "_interval", -2, true, 10.0f, 1.0f, true},
                      FieldCase{"interval past the float range", "_interval", -1e39, false, 10.0f, 1.0f,
                                false}),
    test::NameFromWhat());

// Calls the setters directly, without the level loader. NaN needs its own case because every
// ordered comparison with it is false, so a plain range check can let it through.
TEST_F(TestDamageSourceTest, CodeCannotSetNonFiniteValuesEither) {
  ASSERT_NE(zone, nullptr);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float bad : {nan, inf, -inf}) {
    EXPECT_NE(zone->setDamage(bad), "") << bad;
    EXPECT_NE(zone->setInterval(bad), "") << bad;
  }
  EXPECT_FLOAT_EQ(zone->damage(), TestDamageSource::kDefaultDamage);
  EXPECT_FLOAT_EQ(zone->interval(), TestDamageSource::kDefaultInterval);
}

// The prefab: a trigger the size of its marking, which is red on the ground.
TEST_F(TestDamageSourceTest, ThePrefabIsATriggerZoneMarkedInRed) {
  ASSERT_NE(zoneObject, nullptr);
  const auto* trigger = zoneObject->GetComponent<SphereCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  // The trigger, the disc and the ring are all checked against one radius constant, so the area
  // that hurts matches the area drawn.
  EXPECT_FLOAT_EQ(trigger->radius(), kTestDamageZoneRadius);
  const auto* disc = zoneObject->GetComponentInChildren<MeshRenderer>();
  const auto* ring = zoneObject->GetComponentInChildren<LineRenderer>();
  ASSERT_NE(disc, nullptr);
  ASSERT_NE(ring, nullptr);
  const glm::vec3 red(229.0f / 255.0f, 72.0f / 255.0f, 77.0f / 255.0f);
  EXPECT_EQ(disc->primitive(), Primitive::Disc);
  // The disc's size is a diameter, hence twice the radius.
  EXPECT_FLOAT_EQ(disc->size().x, 2.0f * kTestDamageZoneRadius);
  // Converting to three components drops the alpha, which is checked separately below.
  EXPECT_EQ(glm::vec3(disc->color()), red);
  EXPECT_LT(disc->color().a, 1.0f) << "the ground shows through";
  EXPECT_TRUE(ring->loop());
  EXPECT_EQ(glm::vec3(ring->startColor()), red);
  // Multiplying by (1, 0, 1) removes the height, so a ring lifted off the ground still measures
  // its flat radius. The length is taken from the world origin, which works because the zone
  // stands there.
  EXPECT_NEAR(glm::length(ring->WorldPosition(7) * glm::vec3(1, 0, 1)), kTestDamageZoneRadius, 1e-5f);
}

}  // namespace
}  // namespace burrow
