// Per-frame costs of a busy screen: 60 enemy health bars in the rear HUD, a header row of counters
// and a quest window with a 200-cell scrolling list (about 1 500 nodes).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text_label.hpp"

namespace burrow {
namespace {

// Builds one large UI tree and times separate per-frame operations on it: layout, the visit used
// for drawing, a raycast, a tap and a rectangle query on a nested node. Each benchmark constructs
// its own screen before its timed loop, so building the tree is not measured and no state passes
// between benchmarks. The constructor ends with a layout pass, which the benchmarks that never
// call UpdateLayout themselves start from.
struct BusyScreen {
  Canvas canvas{{1080.0f, 2340.0f}, {1080.0f, 1920.0f}};
  // Non-owning pointer into the canvas's tree. Every list cell overwrites it, so it ends at the
  // button label of the 200th cell.
  UiNode* deepest = nullptr;

  BusyScreen() {
    UiNode& rear = *canvas.Layer(Canvas::kRearHudLayer);
    for (int i = 0; i < 60; ++i) {
      UiNode& bar = rear.CreateChild("health bar");
      // Ten bars to a row, 90 apart across and 120 apart vertically. Bar 37 is column 7 of row 3,
      // giving x = 7 * 90 - 400 = 230 and y = 3 * 120 - 300 = 60.
      bar.Transform().anchoredPosition = {static_cast<float>(i % 10) * 90.0f - 400.0f,
                                          static_cast<float>(i / 10) * 120.0f - 300.0f};
      bar.Transform().sizeDelta = {80.0f, 12.0f};
      bar.AddComponent<CanvasGroup>(0.8f);
      bar.AddComponent<Image>("UI/bar_back").SetRaycastTarget(false);
      UiNode& fill = bar.CreateChild("fill");
      fill.Transform().Stretch();
      auto& image = fill.AddComponent<Image>("UI/bar_fill");
      image.SetType(ImageType::Filled);
      image.SetFillAmount(0.5f);
      image.SetRaycastTarget(false);
    }

    UiNode& header = canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("header");
    header.Transform().anchorMin = {0.0f, 1.0f};
    header.Transform().anchorMax = {1.0f, 1.0f};
    header.Transform().pivot = {0.5f, 1.0f};
    header.Transform().sizeDelta = {0.0f, 120.0f};
    header.AddComponent<HorizontalLayoutGroup>().SetSpacing(12.0f);
    for (int i = 0; i < 6; ++i) {
      UiNode& counter = header.CreateChild("counter");
      counter.Transform().sizeDelta = {150.0f, 100.0f};
      counter.AddComponent<Image>("UI/counter");
      counter.CreateChild("label").AddComponent<TextLabel>("1.5k");
    }

    UiNode& window = canvas.Layer(Canvas::kWindowsLayer)->CreateChild("QuestWindow");
    window.Transform().sizeDelta = {900.0f, 1500.0f};
    window.AddComponent<Image>("UI/window");
    UiNode& viewport = window.CreateChild("viewport");
    viewport.Transform().sizeDelta = {860.0f, 1200.0f};
    viewport.AddComponent<RectMask2D>();
    UiNode& content = viewport.CreateChild("content");
    content.Transform().anchorMin = {0.0f, 1.0f};
    content.Transform().anchorMax = {1.0f, 1.0f};
    content.Transform().pivot = {0.5f, 1.0f};
    // Each of the 200 cells takes 100 of height plus 10 of spacing, so the content is 22000 tall
    // inside a 1200 viewport. Change this together with the cell count, cell height or spacing.
    content.Transform().sizeDelta = {0.0f, 200.0f * 110.0f};
    auto& list = content.AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(10.0f);
    list.SetChildControlWidth(true);
    list.SetChildForceExpandWidth(true);
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    for (int i = 0; i < 200; ++i) {
      UiNode& cell = content.CreateChild("cell");
      cell.Transform().sizeDelta = {0.0f, 100.0f};
      cell.AddComponent<Image>("UI/cell");
      cell.CreateChild("icon").AddComponent<Image>("Icons/scrap");
      cell.CreateChild("title").AddComponent<TextLabel>("Kill 5 beetles");
      UiNode& button = cell.CreateChild("go");
      button.Transform().anchorMin = button.Transform().anchorMax = {1.0f, 0.5f};
      // The empty listener keeps handler work out of the tap figure.
      button.AddComponent<Button>().AddClickListener([] {});
      deepest = &button.CreateChild("label");
      deepest->AddComponent<TextLabel>("Go");
    }
    canvas.UpdateLayout();
  }
};

void BM_UpdateLayout(benchmark::State& state) {
  BusyScreen screen;
  // Nothing changes the tree between calls, so this is the cost of a pass over an already laid out
  // screen.
  for (auto _ : state) screen.canvas.UpdateLayout();
}
BENCHMARK(BM_UpdateLayout);

void BM_VisitForDrawing(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    float alpha = 0.0f;
    // Summing the alphas makes the result depend on every visited visual, so the compiler cannot
    // drop the walk.
    screen.canvas.Visit([&alpha](const UiNode&, const UiVisual& visual) { alpha += visual.alpha; });
    benchmark::DoNotOptimize(alpha);
  }
}
BENCHMARK(BM_VisitForDrawing);

void BM_Raycast(benchmark::State& state) {
  BusyScreen screen;
  // The point is half of the canvas's 1080 by 2340, which is the middle of the screen.
  for (auto _ : state) benchmark::DoNotOptimize(screen.canvas.Raycast({540.0f, 1170.0f}));
}
BENCHMARK(BM_Raycast);

void BM_TapWithLayout(benchmark::State& state) {
  BusyScreen screen;
  // Uses the same point as the raycast benchmark, so the two figures can be compared.
  for (auto _ : state) benchmark::DoNotOptimize(screen.canvas.Tap({540.0f, 1170.0f}));
}
BENCHMARK(BM_TapWithLayout);

void BM_CanvasRectOfDeepNode(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(screen.deepest->CanvasRect());
}
BENCHMARK(BM_CanvasRectOfDeepNode);

}  // namespace
}  // namespace burrow
