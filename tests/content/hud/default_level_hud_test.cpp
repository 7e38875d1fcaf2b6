// The default level's heads-up display as the player reads it, checked only through the UI tree
// (the lines `burrow --dump-ui` writes): the header, the hearts, the cargo bar over the hero, the
// home arrow, a level-up, a blow, and a cheat tapped through the cheats window.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/cheats/cheat_switch.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kHomeArrow = "RearHUD/ArrowLabel/Wrapper/Distance";
constexpr const char* kCargoAmount = "RearHUD/CargoView/Amount";

// One dumped line: the attributes after the path.
struct UiLine {
  std::string text;
  std::optional<float> fill;
  float alpha = 1.0f;
};

std::optional<std::string> Attribute(const std::string& rest, const std::string& key, bool quoted) {
  const std::string marker = " " + key + "=" + (quoted ? "\"" : "");
  const size_t at = rest.find(marker);
  if (at == std::string::npos) return std::nullopt;
  const size_t begin = at + marker.size();
  const size_t end = quoted ? rest.find('"', begin) : rest.find(' ', begin);
  return rest.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

class DefaultLevelHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    CheatSwitch::SetRequested(true);
    const LevelSceneResult result = BuildDefaultLevel(engine);
    ASSERT_TRUE(result.loaded);
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    RunFor(0.1f);
    canvas = SceneCanvas::Main(engine.scene());
    ASSERT_NE(canvas, nullptr);
  }
  void TearDown() override {
    engine.Quit();
    CheatSwitch::SetRequested(false);
    PersistentData::SetRoot({});
  }

  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }

  // The visible tree, by path (a later line of the same path wins: cells share names).
  std::map<std::string, UiLine> Tree() const {
    std::map<std::string, UiLine> tree;
    std::istringstream lines(UiTreeText::Format(canvas->canvas()));
    for (std::string line; std::getline(lines, line);) {
      const size_t space = line.find(' ');
      const std::string path = line.substr(0, space);
      const std::string rest = space == std::string::npos ? "" : line.substr(space);
      UiLine parsed;
      parsed.text = Attribute(rest, "text", true).value_or("");
      if (auto fill = Attribute(rest, "fill", false)) parsed.fill = std::stof(*fill);
      if (auto alpha = Attribute(rest, "alpha", false)) parsed.alpha = std::stof(*alpha);
      tree[path] = parsed;
    }
    return tree;
  }
  std::string Text(const std::string& path) const {
    const auto tree = Tree();
    const auto it = tree.find(path);
    return it != tree.end() ? it->second.text : "<not shown: " + path + ">";
  }
  float Fill(const std::string& path) const {
    const auto tree = Tree();
    const auto it = tree.find(path);
    return it != tree.end() && it->second.fill ? *it->second.fill : -1.0f;
  }
  // Shown to the player: in the tree and not faded out.
  bool Visible(const std::string& path) const {
    const auto tree = Tree();
    const auto it = tree.find(path);
    return it != tree.end() && it->second.alpha > 0.0f;
  }

  // Taps a visible node by its path, or the button whose label reads `text`, as a finger would.
  bool TapPath(const std::string& path) {
    UiNode* node = &canvas->canvas().Root();
    std::istringstream parts(path);
    for (std::string name; node != nullptr && std::getline(parts, name, '/');) node = node->FindChild(name);
    return node != nullptr && canvas->canvas().TapNode(*node).clicked;
  }
  bool TapLabelled(const std::string& text) {
    const UiNode* found = nullptr;
    canvas->canvas().Visit([&](const UiNode& node, const UiVisual&) {
      const auto* label = node.GetComponent<TextLabel>();
      if (found == nullptr && label != nullptr && label->Text() == text) found = &node;
    });
    return found != nullptr && found->Parent() != nullptr &&
           canvas->canvas().TapNode(*found->Parent()).clicked;
  }

  test::TempDir dir;
  LogCapture log;
  Engine engine;
  SceneCanvas* canvas = nullptr;
};

TEST_F(DefaultLevelHudTest, TheHudFollowsCargoProgressHealthAndCheats) {
  // A fresh player.
  EXPECT_EQ(Text("FrontHUD/Header/PlayerLevel/LevelText"), "1");
  EXPECT_EQ(Text("FrontHUD/Header/PlayerLevel/XpText"), "0/50 XP");
  EXPECT_EQ(Text("FrontHUD/Header/Vault/Goo/Amount"), "20");
  EXPECT_EQ(Text("FrontHUD/Header/Vault/Scrap/Amount"), "0");
  EXPECT_FLOAT_EQ(Fill("FrontHUD/Health/Hearts/Heart0/Fill"), 1.0f);
  EXPECT_FLOAT_EQ(Fill("FrontHUD/Health/Hearts/Heart1/Fill"), 1.0f);
  EXPECT_FALSE(Tree().contains("FrontHUD/Health/Hearts/Heart2"));
  EXPECT_EQ(Text("FrontHUD/Health/HpText"), "HP: 100/100");
  EXPECT_FALSE(Visible(kCargoAmount));
  EXPECT_FALSE(Visible(kHomeArrow));

  // Scrap in the cargo: the bar pops up over the hero and the arrow points home.
  System<ResourcesSystem>().PlayerCollectResources("Scrap", 3);
  RunFor(0.5f);
  EXPECT_EQ(Text(kCargoAmount), "3/40");
  EXPECT_TRUE(Visible(kCargoAmount));
  EXPECT_TRUE(Visible(kHomeArrow));
  EXPECT_GT(std::stof(Text(kHomeArrow)), 1.0f) << Text(kHomeArrow);

  // Unloaded at the vault: the counter goes up, the bar goes after its delay, the arrow at once.
  System<ResourcesSystem>().LoadUnloadCargo(true);
  RunFor(0.1f);
  EXPECT_EQ(Text("FrontHUD/Header/Vault/Scrap/Amount"), "3");
  EXPECT_FALSE(Visible(kHomeArrow));
  EXPECT_TRUE(Visible(kCargoAmount)) << "the bar lingers before it shrinks away";
  RunFor(2.5f);
  EXPECT_FALSE(Visible(kCargoAmount));

  // Two levels at once, with their Goo rewards.
  System<ProgressSystem>().Receive(100);
  RunFor(0.1f);
  EXPECT_EQ(Text("FrontHUD/Header/PlayerLevel/LevelText"), "3");
  EXPECT_EQ(Text("FrontHUD/Header/PlayerLevel/XpText"), "100/128 XP");
  EXPECT_NEAR(Fill("FrontHUD/Header/PlayerLevel/XpBar"), 0.417f, 0.001f);
  EXPECT_EQ(Text("FrontHUD/Header/Vault/Goo/Amount"), "45");

  // A heavy blow: one and a half hearts gone, and the numbers flash.
  EXPECT_FALSE(Visible("FrontHUD/Health/HpText"));
  System<HeroesSystem>().DealHeroDamage(75.0f);
  RunFor(0.3f);
  EXPECT_NEAR(Fill("FrontHUD/Health/Hearts/Heart0/Fill"), 0.5f, 0.001f);
  EXPECT_NEAR(Fill("FrontHUD/Health/Hearts/Heart1/Fill"), 0.0f, 0.001f);
  EXPECT_EQ(Text("FrontHUD/Health/HpText"), "HP: 25/100");
  EXPECT_TRUE(Visible("FrontHUD/Health/HpText"));

  // The cheats: the button opens the window, a row grants Scrap.
  ASSERT_TRUE(TapPath("FrontHUD/CheatButton"));
  RunFor(1.0f);
  ASSERT_TRUE(TapLabelled("Gain Scrap")) << UiTreeText::Format(canvas->canvas());
  RunFor(0.2f);
  EXPECT_EQ(Text("FrontHUD/Header/Vault/Scrap/Amount"), "10k");

  engine.Quit();
  std::ifstream record(dir.Path() / "LevelSaves" / "vault_resources");
  std::stringstream saved;
  saved << record.rdbuf();
  EXPECT_NE(saved.str().find("10003"), std::string::npos) << saved.str();
}

}  // namespace
}  // namespace burrow
