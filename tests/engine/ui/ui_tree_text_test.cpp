#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "ui_test_helpers.hpp"

namespace burrow {
namespace {

// A HUD in miniature: a header with a level label and a filled bar, a faded cargo panel, a hidden
// popup, a label that is switched off and a window on the top layer.
class UiTreeTextTest : public ::testing::Test {
 protected:
  UiTreeTextTest() {
    UiNode& front = *canvas.Layer(Canvas::kFrontHudLayer);
    UiNode& header = front.CreateChild("Header");
    UiNode& level = header.CreateChild("PlayerLevel");
    level.CreateChild("LevelText").AddComponent<TextLabel>("Lv \"7\"\nC:\\saves");
    Image& bar = header.CreateChild("XpBar").AddComponent<Image>("UI/CargoBar");
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    header.CreateChild("Icon").AddComponent<Image>("Icons/Scrap");  // simple: no fill shown

    UiNode& cargo = front.CreateChild("Cargo");
    cargo.AddComponent<CanvasGroup>(0.5f);
    cargo.CreateChild("Count").AddComponent<TextLabel>("3/10");

    UiNode& popup = front.CreateChild("Popup");
    popup.CreateChild("Title").AddComponent<TextLabel>("never seen");
    popup.SetActive(false);
    front.CreateChild("Muted").AddComponent<TextLabel>("off").SetEnabled(false);

    canvas.Layer(Canvas::kWindowsLayer)->CreateChild("Shop").AddComponent<CanvasGroup>(1.0f);
  }

  Canvas canvas{test::kScreen, test::kScreen};
};

TEST_F(UiTreeTextTest, ListsVisibleNodesInDrawOrderWithTheirTextFillAndFade) {
  EXPECT_EQ(UiTreeText::Format(canvas),
            "RearHUD\n"
            "FrontHUD\n"
            "FrontHUD/Header\n"
            "FrontHUD/Header/PlayerLevel\n"
            "FrontHUD/Header/PlayerLevel/LevelText text=\"Lv \\\"7\\\"\\nC:\\\\saves\"\n"
            "FrontHUD/Header/XpBar fill=0.250\n"
            "FrontHUD/Header/Icon\n"
            "FrontHUD/Cargo alpha=0.500\n"
            "FrontHUD/Cargo/Count text=\"3/10\" alpha=0.500\n"
            "FrontHUD/Muted\n"
            "Windows\n"
            "Windows/Shop\n");
}

TEST_F(UiTreeTextTest, FollowsTheTreeAsItChanges) {
  // An emptied label still says so, a drained bar shows 0, and a node shown again is listed.
  UiNode& header = *canvas.Root().Find("FrontHUD/Header");
  header.Find("PlayerLevel/LevelText")->GetComponent<TextLabel>()->SetText("");
  header.Find("XpBar")->GetComponent<Image>()->SetFillAmount(0.0f);
  header.SetActive(false);
  canvas.Root().Find("FrontHUD/Popup")->SetActive(true);
  const std::string text = UiTreeText::Format(canvas);
  EXPECT_EQ(text.find("Header"), std::string::npos) << text;
  EXPECT_NE(text.find("FrontHUD/Popup/Title text=\"never seen\"\n"), std::string::npos) << text;

  header.SetActive(true);
  const std::string shown = UiTreeText::Format(canvas);
  EXPECT_NE(shown.find("FrontHUD/Header/PlayerLevel/LevelText text=\"\"\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("FrontHUD/Header/XpBar fill=0.000\n"), std::string::npos) << shown;
}

}  // namespace
}  // namespace burrow
