/*
 * Drives the asset loader through an Engine to pin down when asynchronous requests answer and what
 * an unknown address does. A request only queues work; its callback runs inside a later
 * Engine::Tick, so the tests ask, tick and then read what the callbacks left behind. Prefab
 * requests hand over a GameObject, while sprite requests report an address and a found flag, which
 * the fixture collects in one list. The callbacks capture locals or the fixture by reference, so
 * these must outlive the tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

class Marker : public Behaviour {
 public:
  void Awake() override { sawChild = transform().childCount() == 1; }
  bool sawChild = false;
};

GameObject& BuildCrate(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Crate");
  // Added before the lid on purpose: if Awake ran right here it would count 0 children and leave
  // sawChild false.
  root.AddComponent<Marker>();
  scene.CreateGameObject("Lid", &root.transform());
  return root;
}

TEST(AssetsTest, AsyncInstantiationCompletesAtTheStartOfTheNextFrame) {
  Engine engine;
  Assets& assets = Assets::Get(engine);
  assets.RegisterPrefab("Props/Crate", BuildCrate);
  Transform& parent = engine.scene().CreateGameObject("Loot").transform();

  GameObject* made = nullptr;
  assets.InstantiateAsync("Props/Crate", &parent, [&](GameObject& go) { made = &go; });
  EXPECT_EQ(made, nullptr);
  engine.Tick(1.0f / 60.0f);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &parent);
  EXPECT_TRUE(made->GetComponent<Marker>()->sawChild);  // woke after the whole prefab existed
  // Get returns the same object for the same engine, so prefabs registered through one reference
  // are known through another.
  EXPECT_EQ(&Assets::Get(engine), &assets);
}

TEST(AssetsTest, UnknownAddressWarnsWithItsNameAndNeverCallsSetUp) {
  Engine engine;
  Assets& assets = Assets::Get(engine);
  LogCapture log;
  bool called = false;
  assets.InstantiateAsync("Enemies/Nope", nullptr, [&](GameObject&) { called = true; });
  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Enemies/Nope"));

  // With a failure callback the address is handed back to the caller, while the set-up callback
  // still stays silent.
  std::string reported;
  assets.InstantiateAsync(
      "Enemies/Nope", nullptr, [&](GameObject&) { called = true; },
      [&](std::string_view address) { reported = address; });
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(reported, "Enemies/Nope");
  EXPECT_FALSE(called);
  // The synchronous call has no callback to fail through, so a null pointer is its answer.
  EXPECT_EQ(assets.Instantiate("Enemies/Nope"), nullptr);
}

// The pictures of icons stream in like prefabs: the answer comes at the start of the next frame.
class SpriteLoadTest : public ::testing::Test {
 protected:
  struct Answer {
    std::string address;
    bool found;
  };
  Assets::SpriteLoaded Record() {
    // The address is copied into a std::string because a string_view owns nothing and the answers
    // are read after the tick.
    return [this](std::string_view address, bool found) { answers.push_back({std::string(address), found}); };
  }
  // Must stay declared before assets: members are initialised in declaration order and Assets::Get
  // needs a finished engine.
  Engine engine;
  Assets& assets = Assets::Get(engine);
  std::vector<Answer> answers;
  LogCapture log;
};

TEST_F(SpriteLoadTest, AnswersAtTheStartOfTheNextFrameAndWarnsOnceNamingAnUnknownAddress) {
  assets.RegisterSprite("Icons/Coin");
  assets.LoadSpriteAsync("Icons/Coin", Record());
  assets.LoadSpriteAsync("Icons/Missing", Record());
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(assets.pendingSpriteLoadCount(), 2u);

  engine.Tick(1.0f / 60.0f);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].address, "Icons/Coin");
  EXPECT_TRUE(answers[0].found);
  EXPECT_EQ(answers[1].address, "Icons/Missing");
  EXPECT_FALSE(answers[1].found);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Icons/Missing"));
}

// Every widget that asks for a missing picture gets the answer, but the log names it only once.
TEST_F(SpriteLoadTest, AnUnknownAddressIsWarnedAboutOnceHoweverOftenItIsAskedFor) {
  // Three requests in the first frame and two in the second make 5 answers. The warnings stay at
  // 2, one for each distinct address, so what was already reported is remembered across frames.
  for (int i = 0; i < 3; ++i) assets.LoadSpriteAsync("Icons/Missing", Record());
  engine.Tick(1.0f / 60.0f);
  assets.LoadSpriteAsync("Icons/Missing", Record());
  assets.LoadSpriteAsync("Icons/Gone", Record());
  engine.Tick(1.0f / 60.0f);
  ASSERT_EQ(answers.size(), 5u);
  for (const Answer& answer : answers) EXPECT_FALSE(answer.found) << answer.address;
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Icons/Gone"));
}

TEST_F(SpriteLoadTest, ACancelledLoadNeverAnswersEvenWhenCancelledByAnEarlierAnswerOfTheSameFrame) {
  assets.RegisterSprite("Icons/Coin");
  // Captured by reference and filled in below, before the tick, so the first callback cancels the
  // real id and not this 0.
  SpriteLoadId second = 0;
  assets.LoadSpriteAsync("Icons/Coin", [&](std::string_view, bool) { assets.CancelSpriteLoad(second); });
  second = assets.LoadSpriteAsync("Icons/Coin", Record());
  const SpriteLoadId third = assets.LoadSpriteAsync("Icons/Missing", Record());
  assets.CancelSpriteLoad(third);
  assets.CancelSpriteLoad(third);  // harmless twice
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a cancelled load of an unknown address says nothing";
  EXPECT_EQ(assets.pendingSpriteLoadCount(), 0u);
}

TEST_F(SpriteLoadTest, ALoadAskedForWhileAnsweringWaitsForTheNextFrame) {
  assets.RegisterSprite("Icons/Coin");
  // The callback queues a new load in the middle of answering. It must not be served in the same
  // pass, or a callback that always asks again would keep the frame from ending.
  assets.LoadSpriteAsync("Icons/Coin",
                         [&](std::string_view, bool) { assets.LoadSpriteAsync("Icons/Coin", Record()); });
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(answers.empty());
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace burrow
