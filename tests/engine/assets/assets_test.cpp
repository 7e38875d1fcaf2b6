#include <gtest/gtest.h>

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

  std::string reported;
  assets.InstantiateAsync(
      "Enemies/Nope", nullptr, [&](GameObject&) { called = true; },
      [&](std::string_view address) { reported = address; });
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(reported, "Enemies/Nope");
  EXPECT_FALSE(called);
  EXPECT_EQ(assets.Instantiate("Enemies/Nope"), nullptr);
}

}  // namespace
}  // namespace burrow
