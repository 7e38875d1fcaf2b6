/*
 * Turns UI nodes into ImGui draw list commands. DrawCanvas builds a Mapper from the target and the
 * canvas scale, then for each visited node that shows something it sets the clip, works out the
 * button shade and hands both image and label to their helpers, which place everything through the
 * Mapper. DrawJoystick and DrawSafeArea start from screen pixels, so they apply only the y flip
 * and pixelsToDraw. No state is kept between calls; what ends up on top follows from the order of
 * calls on the same draw list.
 */
#include "app/shell/ui_drawer.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <imgui.h>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "app/shell/rich_text.hpp"
#include "app/shell/sprite_style.hpp"
#include "content/prefabs/effect_prefabs.hpp"
#include "engine/camera/screen.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"

namespace burrow {
namespace {

// Both shades multiply red, green and blue only, so a pressed or disabled widget gets darker but
// no more transparent.
constexpr float kPressedShade = 0.72f;
constexpr float kDisabledShade = 0.55f;
// How far the vignette reaches in from each edge at density multiplier 1, as a share of the
// rectangle's shorter side.
constexpr float kVignetteReach = 0.3f;

ImU32 ToImColor(glm::vec4 color) {
  color = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
  return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// Converts the engine's screen pixels (origin bottom-left) to ImGui coordinates (origin top-left).
struct Mapper {
  // Held by reference, so a Mapper must not outlive the target it was built from.
  const UiDrawTarget& target;
  float scale;  // screen pixels per canvas unit

  // Scales first, then flips y, because screenHeight is in screen pixels. With scale 2,
  // screenHeight 1000 and pixelsToDraw 0.5, canvas point (100, 50) becomes screen (200, 100) and
  // is drawn at (100, 450).
  ImVec2 Point(glm::vec2 canvasPoint) const {
    const glm::vec2 screen = canvasPoint * scale;
    return ImVec2(screen.x * target.pixelsToDraw, (target.screenHeight - screen.y) * target.pixelsToDraw);
  }
  // Top-left and bottom-right corners of a canvas rectangle.
  ImVec2 TopLeft(const UiRect& rect) const { return Point({rect.min.x, rect.max.y}); }
  ImVec2 BottomRight(const UiRect& rect) const { return Point({rect.max.x, rect.min.y}); }
  float Length(float canvasUnits) const { return canvasUnits * scale * target.pixelsToDraw; }
};

// How a widget's colour changes with the button on the same node.
float ButtonShade(const UiNode& node, UiRef pressedButton) {
  // Only a button on this very node counts, so a label on a child node is not shaded by its
  // parent's button. The interactable test comes first: a disabled button stays at the disabled
  // shade even while it is the pressed one.
  const Button* button = node.GetComponent<Button>();
  if (button == nullptr || !button->IsActiveAndEnabled()) return 1.0f;
  if (!button->IsInteractable()) return kDisabledShade;
  return node.Ref() == pressedButton ? kPressedShade : 1.0f;
}

// Fills a pie slice of the rectangle by drawing wedges of a circle larger than it and letting the
// clip cut them to its edges. The sign of the sweep gives the direction and survives in step; only
// the piece count uses its absolute value.
void DrawRadial(ImDrawList& list, const Mapper& map, const UiRect& rect, const RadialFill& fill,
                ImU32 color) {
  if (std::abs(fill.sweep) <= 1e-4f) return;
  const ImVec2 topLeft = map.TopLeft(rect);
  const ImVec2 bottomRight = map.BottomRight(rect);
  // The last argument intersects with the clip already in force, so a mask around the node still
  // applies.
  list.PushClipRect(topLeft, bottomRight, true);
  const ImVec2 center = map.Point(rect.Center());
  // Half the diagonal reaches the corners, and one unit more covers the flat arc segments: a 60 x
  // 80 rectangle gives 100 / 2 + 1 = 51.
  const float radius = std::hypot(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) * 0.5f + 1.0f;
  // Pieces of at most a quarter turn stay convex; ImGui's y runs down, so angles flip sign.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(fill.sweep) / glm::half_pi<float>())));
  // A sweep of three quarters of a turn makes 3 pieces of a quarter turn each; a tiny sweep still
  // makes one.
  const float step = fill.sweep / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) {
    const float a0 = fill.startAngle + step * static_cast<float>(i);
    // PathFillConvex empties the path, so each wedge has to begin at the centre again.
    list.PathLineTo(center);
    list.PathArcTo(center, radius, -a0, -(a0 + step), 12);
    list.PathFillConvex(color);
  }
  list.PopClipRect();
}

// The screen tint of a blow or a heal: the colour along every edge, fading to clear towards the
// middle. The phone build's picture gets thinner as its pixel density rises; so does this border.
void DrawEdgeGradient(ImDrawList& list, const Mapper& map, const UiRect& rect, float multiplier,
                      glm::vec4 color) {
  const ImVec2 topLeft = map.TopLeft(rect);
  const ImVec2 bottomRight = map.BottomRight(rect);
  const float width = bottomRight.x - topLeft.x;
  const float height = bottomRight.y - topLeft.y;
  // With a shorter side of 200, multiplier 1 reaches 60 and multiplier 2 reaches 30. Multiplier
  // 0.5 would reach 120 but is capped at 100, half the side, so opposite borders meet without
  // crossing.
  const float reach =
      std::min(std::min(width, height) * kVignetteReach / multiplier, std::min(width, height) * 0.5f);
  if (reach < 0.5f) return;
  const ImU32 edge = ToImColor(color);
  // Keeps the same red, green and blue at zero alpha, so the fade changes only opacity and does
  // not drift towards black.
  const ImU32 clear = ToImColor(glm::vec4(glm::vec3(color), 0.0f));
  // Corner colours go clockwise from the top left. The four bands overlap in the corners, where
  // the tint is blended twice and looks stronger.
  list.AddRectFilledMultiColor(topLeft, ImVec2(bottomRight.x, topLeft.y + reach), edge, edge, clear, clear);
  list.AddRectFilledMultiColor(ImVec2(topLeft.x, bottomRight.y - reach), bottomRight, clear, clear, edge,
                               edge);
  list.AddRectFilledMultiColor(topLeft, ImVec2(topLeft.x + reach, bottomRight.y), edge, clear, clear, edge);
  list.AddRectFilledMultiColor(ImVec2(bottomRight.x - reach, topLeft.y), bottomRight, clear, edge, edge,
                               clear);
}

void DrawImage(ImDrawList& list, ImFont* font, const Mapper& map, const Image& image, const UiRect& rect,
               float alpha, float shade) {
  if (image.Sprite() == kVignetteSprite) {
    glm::vec4 color = image.Color();
    color = glm::vec4(glm::vec3(color) * shade, color.a * alpha);
    if (color.a > 0.0f) DrawEdgeGradient(list, map, rect, image.PixelsPerUnitMultiplier(), color);
    return;
  }
  const SpriteStyle style = SpriteStyles::For(image.Sprite());
  glm::vec4 color = image.Color() * style.color;
  color = glm::vec4(glm::vec3(color) * shade, color.a * alpha);
  if (color.a <= 0.0f) return;
  const ImU32 fill = ToImColor(color);
  const bool radial = image.Type() == ImageType::Filled && image.Method() == FillMethod::Radial360;
  if (radial) {
    DrawRadial(list, map, rect, image.RadialSweep(), fill);
  } else {
    // A linear fill shrinks the rectangle. When nothing is left the glyph is skipped too, whereas
    // a radial fill with no sweep still shows its glyph.
    const UiRect filled = image.FilledRect(rect);
    if (filled.Width() <= 0.0f || filled.Height() <= 0.0f) return;
    // Pictures get soft corners so icons read as icons; plain panels stay square.
    const float rounding =
        image.Sprite().empty() ? 0.0f : map.Length(std::min(rect.Width(), rect.Height())) * 0.18f;
    list.AddRectFilled(map.TopLeft(filled), map.BottomRight(filled), fill, rounding);
  }
  if (style.glyph == 0) return;
  // Size and centre come from the whole rectangle, not the filled part, so the letter stays put
  // while a fill moves.
  const float size = map.Length(std::min(rect.Width(), rect.Height())) * 0.62f;
  if (size < 4.0f) return;
  const char text[2] = {style.glyph, 0};
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
  const ImVec2 center = map.Point(rect.Center());
  const float ink = (color.r * 0.3f + color.g * 0.59f + color.b * 0.11f) > 0.55f ? 0.1f : 1.0f;
  list.AddText(font, size, ImVec2(center.x - extent.x * 0.5f, center.y - extent.y * 0.5f),
               ToImColor({ink, ink, ink, color.a * 0.85f}), text);
}

// A stretch of text in one colour within one line; it never holds a newline.
struct Segment {
  std::string text;
  glm::vec4 color;
};

// Lays text out by hand, since each line may mix colours: runs are cut into lines, then each line
// is measured and placed. Lines break only at newlines, so long text runs past the rectangle.
void DrawLabel(ImDrawList& list, ImFont* font, const Mapper& map, const TextLabel& label, const UiRect& rect,
               float alpha, float shade) {
  const float size = map.Length(label.FontSize());
  if (size < 1.0f || label.Text().empty()) return;
  glm::vec4 base = label.Color();
  base = glm::vec4(glm::vec3(base) * shade, base.a * alpha);
  if (base.a <= 0.0f) return;

  // Split the coloured runs into lines.
  std::vector<std::vector<Segment>> lines(1);
  for (const RichTextRun& run : RichText::Parse(label.Text())) {
    glm::vec4 color = run.color ? *run.color : base;
    // A run's own colour replaces the label's, but base.a already includes the label's and the
    // node's alpha, so coloured runs fade with the rest.
    if (run.color) color = glm::vec4(glm::vec3(color) * shade, color.a * base.a);
    size_t start = 0;
    // The test allows start to equal the length, so a trailing newline ends in an empty last
    // piece. Empty pieces add no segment but their line remains: "a\n\nb" gives three lines, the
    // middle one blank yet keeping its height.
    while (start <= run.text.size()) {
      const size_t end = run.text.find('\n', start);
      const std::string piece =
          run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!piece.empty()) lines.back().push_back(Segment{piece, color});
      if (end == std::string::npos) break;
      lines.emplace_back();
      start = end + 1;
    }
  }

  // Relies on the enum running row by row, three columns each: value 5 is column 2, row 1, so
  // middle right.
  const int alignment = static_cast<int>(label.Alignment());
  const int column = alignment % 3;  // left, centre, right
  const int row = alignment / 3;     // upper, middle, lower
  const ImVec2 topLeft = map.TopLeft(rect);
  const ImVec2 bottomRight = map.BottomRight(rect);
  const float lineHeight = size * 1.1f;
  // Three lines at size 20 make a block of 66; centred in a rectangle 100 high, it starts 17 below
  // the top.
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float y = topLeft.y;
  if (row == 1) y = (topLeft.y + bottomRight.y - blockHeight) * 0.5f;
  if (row == 2) y = bottomRight.y - blockHeight;
  for (const std::vector<Segment>& line : lines) {
    float width = 0.0f;
    for (const Segment& segment : line)
      width += font->CalcTextSizeA(size, FLT_MAX, 0.0f, segment.text.c_str()).x;
    float x = topLeft.x;
    if (column == 1) x = (topLeft.x + bottomRight.x - width) * 0.5f;
    if (column == 2) x = bottomRight.x - width;
    for (const Segment& segment : line) {
      // A thin dark outline keeps HUD numbers readable over the bright ground.
      const ImU32 shadow = ToImColor({0.0f, 0.0f, 0.0f, segment.color.a * 0.6f});
      const float offset = std::max(1.0f, size * 0.05f);
      list.AddText(font, size, ImVec2(x + offset, y + offset), shadow, segment.text.c_str());
      list.AddText(font, size, ImVec2(x, y), ToImColor(segment.color), segment.text.c_str());
      x += font->CalcTextSizeA(size, FLT_MAX, 0.0f, segment.text.c_str()).x;
    }
    y += lineHeight;
  }
}

}  // namespace

void UiDrawer::DrawCanvas(const Canvas& canvas, const UiDrawTarget& target, UiRef pressedButton) {
  if (target.drawList == nullptr) return;
  ImDrawList& list = *target.drawList;
  ImFont* font = target.font != nullptr ? target.font : ImGui::GetFont();
  const Mapper map{target, canvas.ScaleFactor()};
  canvas.Visit([&](const UiNode& node, const UiVisual& visual) {
    if (visual.alpha <= 0.0f) return;
    const Image* image = node.GetComponent<Image>();
    const TextLabel* label = node.GetComponent<TextLabel>();
    if ((image == nullptr || !image->IsActiveAndEnabled()) &&
        (label == nullptr || !label->IsActiveAndEnabled())) {
      return;
    }
    if (visual.clip) {
      // An empty clip leaves before anything is pushed. Past this point the lambda must not return
      // early, or the push would lack its pop; early returns inside the helpers are harmless to
      // that pairing.
      if (visual.clip->Width() <= 0.0f || visual.clip->Height() <= 0.0f) return;
      list.PushClipRect(map.TopLeft(*visual.clip), map.BottomRight(*visual.clip), true);
    }
    const float shade = ButtonShade(node, pressedButton);
    // The image goes first so that a label on the same node lies over it.
    if (image != nullptr && image->IsActiveAndEnabled()) {
      DrawImage(list, font, map, *image, visual.rect, visual.alpha, shade);
    }
    if (label != nullptr && label->IsActiveAndEnabled()) {
      DrawLabel(list, font, map, *label, visual.rect, visual.alpha, shade);
    }
    if (visual.clip) list.PopClipRect();
  });
}

void UiDrawer::DrawJoystick(const DynamicJoystick& joystick, const UiDrawTarget& target) {
  if (target.drawList == nullptr || !joystick.pointerDown()) return;
  ImDrawList& list = *target.drawList;
  const auto toDraw = [&](glm::vec2 screen) {
    return ImVec2(screen.x * target.pixelsToDraw, (target.screenHeight - screen.y) * target.pixelsToDraw);
  };
  // The handle radius sizes the base ring, and the knob is 0.42 of it. These are screen pixels, so
  // no canvas scale applies.
  const float radius = joystick.handleRadius() * target.pixelsToDraw;
  const ImVec2 base = toDraw(joystick.basePosition());
  list.AddCircleFilled(base, radius, ToImColor({0.0f, 0.0f, 0.0f, 0.25f}), 48);
  list.AddCircle(base, radius, ToImColor({1.0f, 1.0f, 1.0f, 0.55f}), 48, 3.0f);
  list.AddCircleFilled(toDraw(joystick.handlePosition()), radius * 0.42f, ToImColor({1.0f, 1.0f, 1.0f, 0.8f}),
                       32);
}

void UiDrawer::DrawSafeArea(const UiDrawTarget& target) {
  if (target.drawList == nullptr) return;
  const ScreenRect& safe = Screen::safeArea();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (safe.x <= 0.0f && safe.y <= 0.0f && safe.width >= w && safe.height >= h) return;
  const ImU32 black = ToImColor({0.0f, 0.0f, 0.0f, 1.0f});
  const float s = target.pixelsToDraw;
  // The safe area counts y from the bottom: with height 1000, safe.y 50, safe.height 900 and s 1,
  // top is 50 and bottom is 950.
  const float top = (h - (safe.y + safe.height)) * s;
  const float bottom = (h - safe.y) * s;
  ImDrawList& list = *target.drawList;
  // Only the edges that lose something: a bar of no size would still cost vertices every frame.
  const auto bar = [&](ImVec2 min, ImVec2 max) {
    if (max.x > min.x && max.y > min.y) list.AddRectFilled(min, max, black);
  };
  bar(ImVec2(0.0f, 0.0f), ImVec2(w * s, top));
  bar(ImVec2(0.0f, bottom), ImVec2(w * s, h * s));
  // The side bars span only top to bottom, since the full-width bars already cover the corners.
  bar(ImVec2(0.0f, top), ImVec2(safe.x * s, bottom));
  bar(ImVec2((safe.x + safe.width) * s, top), ImVec2(w * s, bottom));
}

}  // namespace burrow
