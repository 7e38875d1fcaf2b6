/*
 * Checks what the UI drawer emits by reading ImGui's vertices, colours and clip rectangles back
 * from a draw list. The fixture keeps one ImGui frame open for the whole test; canvas tests build
 * nodes and call Draw, while the joystick and safe area tests prepare the same background list by
 * hand. UI positions count y up from the bottom and ImGui counts it down from the top, so expected
 * heights are flipped.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/ui_drawer.hpp"

#include <algorithm>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/camera/screen.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"

namespace burrow {
namespace {

// ImGui without a GPU: draw lists are plain vertex arrays, so what the drawer emitted can be read.
class UiDrawerTest : public ::testing::Test {
 protected:
  // Both canvas sizes, the display and the screen use this one value, so a canvas unit is a pixel
  // and no scaling enters the expected numbers.
  static constexpr float kSize = 1000.0f;

  UiDrawerTest() : _canvas({kSize, kSize}, {kSize, kSize}) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kSize, kSize);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Building the font atlas is the point here, not the pixels: ImGui needs it before NewFrame,
    // and there is no renderer backend to do it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    Screen::SetResolution(static_cast<int>(kSize), static_cast<int>(kSize));
  }
  ~UiDrawerTest() override {
    // The frame must be closed before its context goes. Screen is static and would carry this size
    // into later tests.
    ImGui::EndFrame();
    ImGui::DestroyContext();
    Screen::Reset();
  }

  UiNode& AddImage(glm::vec2 center, glm::vec2 size, UiNode* parent = nullptr) {
    UiNode& node = (parent ? *parent : *_canvas.Layer(Canvas::kFrontHudLayer)).CreateChild("Image");
    // The centre is given from the bottom left corner, but the node is placed from the middle of
    // its parent: (200, 100) becomes (-300, -400).
    node.Transform().anchoredPosition = center - glm::vec2(kSize * 0.5f);
    node.Transform().sizeDelta = size;
    node.AddComponent<Image>();
    return node;
  }

  // Draws the canvas into a fresh list and returns its vertices.
  const ImVector<ImDrawVert>& Draw(UiRef pressed = {}) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // The reset empties the clip and texture stacks, so both must be pushed again before anything
    // is drawn.
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    UiDrawTarget target{&list, nullptr, kSize, 1.0f};
    UiDrawer::DrawCanvas(_canvas, target, pressed);
    // This refers to the shared background list, so the next Draw overwrites it; keep values, not
    // the reference, to compare two draws.
    return list.VtxBuffer;
  }

  // Without vertices the result stays at 1e9, far from any expected corner, so an empty list
  // cannot pass for a match.
  static ImVec2 MinCorner(const ImVector<ImDrawVert>& v) {
    ImVec2 lo(1e9f, 1e9f);
    for (const ImDrawVert& d : v) lo = ImVec2(std::min(lo.x, d.pos.x), std::min(lo.y, d.pos.y));
    return lo;
  }
  static ImVec2 MaxCorner(const ImVector<ImDrawVert>& v) {
    ImVec2 hi(-1e9f, -1e9f);
    for (const ImDrawVert& d : v) hi = ImVec2(std::max(hi.x, d.pos.x), std::max(hi.y, d.pos.y));
    return hi;
  }

  Canvas _canvas;
};

TEST_F(UiDrawerTest, ImagesLandWhereTheTreeSaysWithYFlipped) {
  AddImage({200.0f, 100.0f}, {100.0f, 50.0f});  // near the bottom of the screen
  const auto& vertices = Draw();
  ASSERT_FALSE(vertices.empty());
  EXPECT_NEAR(MinCorner(vertices).x, 150.0f, 1.0f);
  EXPECT_NEAR(MaxCorner(vertices).x, 250.0f, 1.0f);
  // The image spans 75 to 125 from the bottom; flipped, its upper edge at 125 becomes the smaller
  // y, 875.
  EXPECT_NEAR(MinCorner(vertices).y, 1000.0f - 125.0f, 1.0f);
  EXPECT_NEAR(MaxCorner(vertices).y, 1000.0f - 75.0f, 1.0f);
}

TEST_F(UiDrawerTest, HorizontalFillShowsOnlyItsShare) {
  Image& image = *AddImage({500.0f, 500.0f}, {200.0f, 20.0f}).GetComponent<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillAmount(0.25f);
  const auto& vertices = Draw();
  // The image runs from 400 to 600, and a quarter of its 200 pixels is 50, so the fill goes from
  // the left edge to 450.
  EXPECT_NEAR(MinCorner(vertices).x, 400.0f, 1.0f);
  EXPECT_NEAR(MaxCorner(vertices).x, 450.0f, 1.0f);
  image.SetFillAmount(0.0f);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDrawerTest, RadialFillStaysInsideItsRectangle) {
  Image& image = *AddImage({500.0f, 500.0f}, {100.0f, 100.0f}).GetComponent<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillAmount(0.75f);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  Draw();
  ASSERT_FALSE(list.CmdBuffer.empty());
  // Drawn clipped to the image: every command's clip rectangle lies within it.
  bool clipped = false;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    // A change of clip rectangle can leave a command with no elements; it draws nothing, so its
    // rectangle does not matter.
    if (cmd.ElemCount == 0) continue;
    clipped = true;
    // ClipRect holds left, top, right, bottom, so z is the right edge. The image spans 450 to 550,
    // with one pixel of slack.
    EXPECT_GE(cmd.ClipRect.x, 449.0f);
    EXPECT_LE(cmd.ClipRect.z, 551.0f);
  }
  EXPECT_TRUE(clipped);
}

TEST_F(UiDrawerTest, GroupAlphaAndPressedStateChangeTheColour) {
  UiNode& node = AddImage({500.0f, 500.0f}, {100.0f, 100.0f});
  node.AddComponent<Button>();
  const ImU32 normal = Draw()[0].col;
  const ImU32 pressed = Draw(node.Ref())[0].col;
  // The low byte is red in ImGui's default colour packing.
  EXPECT_LT(pressed & 0xFF, normal & 0xFF) << "a pressed button is drawn darker";

  node.AddComponent<CanvasGroup>(0.5f);
  const ImU32 faded = Draw()[0].col;
  // Half of 255 is 127.5, so either rounding passes.
  EXPECT_NEAR(static_cast<int>(faded >> IM_COL32_A_SHIFT), 128, 2);
  node.GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  // At zero alpha nothing is emitted at all, not even transparent vertices.
  EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDrawerTest, InactiveNodesAndDisabledWidgetsAreNotDrawn) {
  UiNode& node = AddImage({500.0f, 500.0f}, {100.0f, 100.0f});
  node.SetActive(false);
  EXPECT_TRUE(Draw().empty());
  // The node is switched back on so that the second empty result can only come from the disabled
  // image.
  node.SetActive(true);
  node.GetComponent<Image>()->SetEnabled(false);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(UiDrawerTest, LabelsUseTheirRichTextColours) {
  UiNode& node = _canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("Label");
  node.Transform().sizeDelta = {400.0f, 100.0f};
  // The label's own colour is red so that text which missed the tag would show up in the check
  // below.
  node.AddComponent<TextLabel>("<color=#00FF00>+5</color>").SetColor({1, 0, 0, 1});
  bool green = false;
  bool red = false;
  for (const ImDrawVert& v : Draw()) {
    // An exact match works because smooth glyph edges come from the font texture, not from the
    // vertex colours.
    green |= v.col == IM_COL32(0, 255, 0, 255);
    red |= v.col == IM_COL32(255, 0, 0, 255);
  }
  EXPECT_TRUE(green);
  EXPECT_FALSE(red) << "the whole text is inside the colour tag";
}

TEST_F(UiDrawerTest, JoystickIsDrawnWhereThePressBegan) {
  DynamicJoystick joystick(50.0f);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  list.PushTextureID(ImGui::GetIO().Fonts->TexID);
  const UiDrawTarget target{&list, nullptr, kSize, 1.0f};
  UiDrawer::DrawJoystick(joystick, target);
  EXPECT_TRUE(list.VtxBuffer.empty()) << "no finger, no stick";
  joystick.PointerDown({300.0f, 200.0f});
  UiDrawer::DrawJoystick(joystick, target);
  ASSERT_FALSE(list.VtxBuffer.empty());
  // The press at (300, 200) with a radius of 50 puts the left edge at 250 and the lowest point at
  // 150, which is 850 from the top.
  EXPECT_NEAR(MinCorner(list.VtxBuffer).x, 250.0f, 3.0f);  // the ring's outline and smoothing
  EXPECT_NEAR(MaxCorner(list.VtxBuffer).y, 1000.0f - 150.0f, 3.0f);
}

TEST_F(UiDrawerTest, AFakedNotchIsCoveredInOpaqueBlackAndNothingElse) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  list.PushTextureID(ImGui::GetIO().Fonts->TexID);
  const UiDrawTarget target{&list, nullptr, kSize, 1.0f};
  UiDrawer::DrawSafeArea(target);
  EXPECT_TRUE(list.VtxBuffer.empty()) << "the whole screen is safe";

  // The safe area starts at the bottom and is 868 high, so the strip left over is the top 132
  // pixels, y 0 to 132 in ImGui's terms.
  Screen::SetSafeArea({0.0f, 0.0f, kSize, kSize - 132.0f});  // a notch at the top
  UiDrawer::DrawSafeArea(target);
  ASSERT_FALSE(list.VtxBuffer.empty());
  for (const ImDrawVert& v : list.VtxBuffer) EXPECT_EQ(v.col, IM_COL32(0, 0, 0, 255));
  EXPECT_EQ(MinCorner(list.VtxBuffer).y, 0.0f);
  EXPECT_EQ(MaxCorner(list.VtxBuffer).y, 132.0f) << "only the strip above the safe area";
  EXPECT_EQ(MaxCorner(list.VtxBuffer).x, kSize);
}

}  // namespace
}  // namespace burrow
#endif
