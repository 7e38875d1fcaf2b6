/*
 * Opens each registered window through the windows system and checks its look, its buttons and
 * that closing it cleans up the canvas. The fixture instantiates the windows controller, takes the
 * canvas from the same object and publishes a context holding the windows system. Checks shared by
 * the confirmation, options and cheat windows run as one parameterised test, and the rest cover
 * what is particular to a window. Opening and closing are animated, so the tests tick frames
 * between presenting, tapping and checking that a window has gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/window_prefabs.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/cheats/cheat_system.hpp"
#include "game/cheats/cheat_window_view.hpp"
#include "game/cheats/i_cheat_system.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/ui/confirmation_window_view.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/options_list_window_view.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// The shipped windows controller and windows, in a running engine with a published context.
class WindowPrefabsTest : public ::testing::Test {
 protected:
  WindowPrefabsTest() {
    Assets& assets = Assets::Get(engine);
    Scheduler::Get(engine);
    Tweens::Get(engine);
    // Registration has to come before the controller is instantiated by its address.
    RegisterWindowPrefabs(assets);
    GameObject* go = assets.Instantiate(kWindowsControllerAddress);
    controller = go->GetComponent<WindowsController>();
    // The controller's object also carries the canvas its windows appear on, so node counts and
    // layer checks read the same tree the windows system fills.
    canvas = &go->GetComponent<SceneCanvas>()->canvas();
    context.Add(std::make_unique<WindowsSystem>(controller)).Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    windows = context.GetInstanceByType<WindowsSystem>();
    engine.Tick(1.0f / 60.0f);
  }
  // Released here, in the destructor body, while the context and the engine are both still alive.
  ~WindowPrefabsTest() override { levelContext->Release(); }

  // Runs the nearest whole number of frames at 60 per second: 0.7 seconds is 42 ticks, 1.1 seconds
  // is 66.
  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames)
      engine.Tick(1.0f / 60.0f);
  }
  // Counts the node itself and everything below it, so a leaf gives 1 and a root with two leaves
  // gives 3. Comparing two counts shows whether a window left nodes behind.
  static size_t Count(const UiNode& node) {
    size_t count = 1;
    for (size_t i = 0; i < node.ChildCount(); ++i) count += Count(node.Child(i));
    return count;
  }
  // Gives a marker text for a dead reference or a node without a label, so that a comparison fails
  // with a readable message.
  static std::string Text(UiRef node) {
    const UiNode* live = node.Get();
    const TextLabel* label = live != nullptr ? live->GetComponent<TextLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }

  // Declared first and so destroyed last, after the contexts whose systems point into its scene.
  Engine engine;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  WindowsController* controller = nullptr;
  Canvas* canvas = nullptr;
  WindowsSystem* windows = nullptr;
};

// Presents one shipped window; returns the view (as its IWindowView) and the title label it shows.
struct ShippedWindow {
  const char* what;
  // Each view has its own titleLabel and the test only sees the IWindowView, so the function
  // copies the label out while the concrete type is still known.
  std::function<IWindowView*(WindowsSystem&, UiRef& title)> present;
  const char* title;
};

// The fixture is built afresh for each parameter, so every window opens on a canvas with no other
// window on it.
class ShippedWindowTest : public WindowPrefabsTest, public ::testing::WithParamInterface<ShippedWindow> {};

TEST_P(ShippedWindowTest, OpensOnTheWindowsLayerAsADarkPanelWithWhiteTextAndClosesWithoutATrace) {
  // Starts capturing before the window is presented, so that anything logged while it is being
  // built is counted.
  LogCapture log;
  // The baseline is taken before presenting; the count after closing must come back to exactly
  // this number.
  const size_t nodes = Count(canvas->Root());
  bool lastClosed = false;
  // The event carries true for an opening and false for a closing. The flag starts out false, so
  // only a close reported last can leave it true.
  auto onOpened =
      Callback<void(const bool&)>::Bind(this, [&lastClosed](const bool& open) { lastClosed = !open; });
  controller->WindowOpened().Observe(onOpened);

  UiRef title;
  IWindowView* view = GetParam().present(*windows, title);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(Text(title), GetParam().title);
  EXPECT_EQ(title.Get()->GetComponent<TextLabel>()->Color(), kUiWhite);
  UiNode* windowsLayer = canvas->Layer(Canvas::kWindowsLayer);
  ASSERT_EQ(windowsLayer->ChildCount(), 1u);
  // Lets the opening animation finish, so the panel's scale can be checked at its resting value of
  // 1.
  Seconds(1.1f);
  auto* animation = view->WindowObject().GetComponent<DefaultWindowAnimation>();
  ASSERT_NE(animation, nullptr);
  // The animated wrapper is also the panel that carries the background image, so colour and scale
  // are read from one node.
  const UiNode* panel = animation->contentWrapper.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsChildOf(*windowsLayer));
  const UiColor color = panel->GetComponent<Image>()->Color();
  // The expected colour is written as hex bytes: 0x1E is 30, and 30 / 255 is about 0.118.
  EXPECT_NEAR(color.r, 0x1E / 255.0f, 1e-6f);
  EXPECT_NEAR(color.g, 0x22 / 255.0f, 1e-6f);
  EXPECT_NEAR(color.b, 0x30 / 255.0f, 1e-6f);
  EXPECT_NEAR(color.a, 0.85f, 1e-6f);
  EXPECT_FLOAT_EQ(panel->Transform().localScale.x, 1.0f);

  // Only starts the closing; the window goes away during the following 42 frames, so the view and
  // panel pointers are not used after them.
  view->PlayOnClose();
  Seconds(0.7f);
  EXPECT_FALSE(windows->AnyWindow().Value());
  EXPECT_TRUE(lastClosed);
  EXPECT_EQ(Count(canvas->Root()), nodes);
  EXPECT_EQ(controller->OpenWindowCount(), 0);
  // The callback refers to a local variable while the controller lives on until the fixture is
  // torn down, so it has to be removed before the test returns.
  controller->WindowOpened().RemoveObservation(onOpened);
}

// The windows get null callbacks or an empty view model, because this test closes them without
// answering.
INSTANTIATE_TEST_SUITE_P(
    Windows, ShippedWindowTest,
    ::testing::Values(ShippedWindow{"confirm window",
                                    [](WindowsSystem& windows, UiRef& title) -> IWindowView* {
                                      auto* view = windows.Present<ConfirmationWindowView>(
                                          ConfirmationWindowView::VIEW_NAME,
                                          std::make_unique<ConfirmationWindowViewModel>(
                                              "Reset?", "All progress goes", "Reset", "Keep", nullptr));
                                      // A failed present leaves the title empty and returns null,
                                      // which the test's first assertion reports.
                                      if (view != nullptr) title = view->titleLabel;
                                      return view;
                                    },
                                    "Reset?"},
                      ShippedWindow{"options list",
                                    [](WindowsSystem& windows, UiRef& title) -> IWindowView* {
                                      auto* view = windows.Present<OptionsListWindowView>(
                                          OptionsListWindowView::VIEW_NAME,
                                          std::make_unique<OptionsListWindowViewModel>(
                                              "Teleport", std::vector<std::string>{"vault", "farm"},
                                              nullptr));
                                      if (view != nullptr) title = view->titleLabel;
                                      return view;
                                    },
                                    "Teleport"},
                      ShippedWindow{"cheat window",
                                    [](WindowsSystem& windows, UiRef& title) -> IWindowView* {
                                      auto* view = windows.Present<CheatWindowView>(
                                          CheatWindowView::VIEW_NAME,
                                          std::make_unique<CheatWindowViewModel>());
                                      if (view != nullptr) title = view->titleLabel;
                                      return view;
                                    },
                                    "Cheats"}),
    test::NameFromWhat{});

TEST_F(WindowPrefabsTest, OptionsListLaysOneTappableCellPerOptionAndClosesOnAChoice) {
  std::string chosen;
  auto* view = windows->Present<OptionsListWindowView>(
      OptionsListWindowView::VIEW_NAME, std::make_unique<OptionsListWindowViewModel>(
                                            "Teleport", std::vector<std::string>{"vault", "farm", "gate"},
                                            [&chosen](const std::string& option) { chosen = option; }));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->CellCount(), 3u);
  // Cells keep the order of the options, so the last of the three is "gate".
  EXPECT_EQ(Text(view->Cell(2).label), "gate");
  // The y axis points up, so an earlier cell has the larger y.
  EXPECT_GT(view->Cell(0).button.Get()->Transform().anchoredPosition.y,
            view->Cell(1).button.Get()->Transform().anchoredPosition.y)
      << "cells stack downwards";
  Seconds(1.0f);
  ASSERT_TRUE(view->Cell(1).button.Get()->GetComponent<Button>()->Click());
  // The choice arrives during the click itself, before any frame; only the closing needs time.
  EXPECT_EQ(chosen, "farm");
  Seconds(0.7f);
  EXPECT_FALSE(windows->IsOpen(OptionsListWindowView::VIEW_NAME));
}

TEST_F(WindowPrefabsTest, TheCheatWindowOffersAnEmptyListAndACloseButton) {
  // A view model made without a cheat system has nothing to list, so the container must exist and
  // stay empty.
  auto* view =
      windows->Present<CheatWindowView>(CheatWindowView::VIEW_NAME, std::make_unique<CheatWindowViewModel>());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->listContainer.Get(), nullptr);
  EXPECT_EQ(view->listContainer.Get()->ChildCount(), 0u);
  Seconds(1.0f);
  ASSERT_TRUE(view->closeButton.Get()->GetComponent<Button>()->Click());
  Seconds(0.7f);
  EXPECT_FALSE(windows->IsOpen(CheatWindowView::VIEW_NAME));
}

// A system offering one group of two cheats, each counting its runs.
class CountingCheats final : public BaseSystem, public ICheatSystem {
 public:
  // One heading followed by two cheats gives three rows, in this order: row 0 is the heading, row
  // 1 counts a and row 2 counts b. The lambdas capture this object, so it has to outlive the
  // entries.
  std::vector<ICheatListEntry> PrepareCheats() override {
    return {CheatTitle{"TestCheats"}, CheatEntry{"Count A", "Counts A.", [this](ICheatUIManager&) { ++a; }},
            CheatEntry{"Count B", "Counts B.", [this](ICheatUIManager&) { ++b; }}};
  }
  int a = 0;
  int b = 0;
};

TEST_F(WindowPrefabsTest, TheCheatWindowShowsOneRowPerHeadingAndCheatAndATapRunsThatCheat) {
  // The cheat systems get a context of their own, while the window is still presented through the
  // fixture's windows system.
  Context cheatsContext;
  cheatsContext.Add(std::make_unique<CountingCheats>()).Add(std::make_unique<CheatSystem>(true)).Initialize();
  auto& counting = *cheatsContext.GetInstanceByType<CountingCheats>();
  auto* view = windows->Present<CheatWindowView>(
      CheatWindowView::VIEW_NAME,
      std::make_unique<CheatWindowViewModel>(*cheatsContext.GetInstanceByType<CheatSystem>()));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->CellCount(), 3u);
  EXPECT_EQ(view->listContainer.Get()->ChildCount(), 3u);
  // Headings and cheats share one set of widgets, and a row switches off the parts it does not
  // use. A heading shows its title alone; a cheat hides the title and shows the button.
  const CheatCellWidgets& heading = view->Cell(0);
  EXPECT_EQ(Text(heading.titleLabel), "TestCheats");
  EXPECT_TRUE(heading.titleLabel.Get()->ActiveSelf());
  EXPECT_FALSE(heading.button.Get()->ActiveSelf());
  EXPECT_FALSE(heading.tooltipLabel.Get()->ActiveSelf());
  const CheatCellWidgets& cheatB = view->Cell(2);
  EXPECT_FALSE(cheatB.titleLabel.Get()->ActiveSelf());
  EXPECT_TRUE(cheatB.button.Get()->ActiveSelf());
  EXPECT_EQ(Text(cheatB.nameLabel), "Count B");
  EXPECT_EQ(Text(cheatB.tooltipLabel), "Counts B.");
  EXPECT_GT(view->Cell(1).root.Get()->Transform().anchoredPosition.y,
            cheatB.root.Get()->Transform().anchoredPosition.y)
      << "rows stack downwards";
  Seconds(1.0f);
  ASSERT_TRUE(cheatB.button.Get()->GetComponent<Button>()->Click());
  // The other counter staying at 0 shows that the tap ran its own row's cheat and no other.
  EXPECT_EQ(counting.a, 0);
  EXPECT_EQ(counting.b, 1);
  EXPECT_TRUE(windows->IsOpen(CheatWindowView::VIEW_NAME)) << "the list stays open for the next cheat";
  cheatsContext.Clean();
}

// The cheat system asks through the shipped windows: a list selection sorted in the options list, a
// confirmation in the confirmation window, each answer reaching the cheat.
TEST_F(WindowPrefabsTest, CheatQuestionsOpenTheOptionsListAndTheConfirmationWindow) {
  Context cheatsContext(&context);  // the windows system comes from the level's context
  cheatsContext.Add(std::make_unique<CheatSystem>(true)).Initialize();
  CheatSystem& cheats = *cheatsContext.GetInstanceByType<CheatSystem>();
  std::vector<std::string> options{"vault", "farm", "gate"};
  std::string chosen;
  // The list is sorted in the caller's own vector, so "vault", first before the call, ends up in
  // cell 2.
  cheats.ShowStringListSelection(
      "Pick", options, [&chosen](const std::string& o) { chosen = o; }, false, true);
  EXPECT_EQ(options, (std::vector<std::string>{"farm", "gate", "vault"})) << "sorted in place";
  // The cheat system does not hand back the window it opened, so it is looked up by name.
  auto* list = windows->GetWindow<OptionsListWindowView>(OptionsListWindowView::VIEW_NAME);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->CellCount(), 3u);
  EXPECT_EQ(Text(list->Cell(0).label), "farm");
  Seconds(1.0f);
  ASSERT_TRUE(list->Cell(2).button.Get()->GetComponent<Button>()->Click());
  EXPECT_EQ(chosen, "vault");

  bool confirmed = false;
  // No frame has run since the choice, so this question is asked before the options list has had
  // time to finish closing.
  cheats.ShowConfirmationDialog("Are you sure?", "Really.", "Yup!", "Cancel",
                                [&confirmed] { confirmed = true; });
  auto* confirm = windows->GetWindow<ConfirmationWindowView>(ConfirmationWindowView::VIEW_NAME);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(Text(confirm->confirmLabel), "Yup!");
  Seconds(1.0f);
  // The confirmation reaches the cheat within the click, so the flag is checked without another
  // tick.
  ASSERT_TRUE(confirm->confirmButton.Get()->GetComponent<Button>()->Click());
  EXPECT_TRUE(confirmed);
  cheatsContext.Clean();
}

}  // namespace
}  // namespace burrow
