/*
 * Builds a small windows setup that tests drive through Present, Tap and Frame. The constructor
 * registers the prefabs, lists them in the controller's settings, wires the systems into a context
 * and ticks once; the tests then work through the raw pointers it leaves behind. A prefab is a
 * factory that makes a scene object, and its widgets are built by a callback given to
 * WindowUiRoot, which also hands the view its references to them. Animations advance only as a
 * test ticks the engine.
 */
#pragma once
// A running engine with a windows controller (on its own canvas), a windows system and a pause
// system in a published level context, and test windows registered as prefabs:
//   "Test/Plain"     a window without animation, with a tappable background;
//   "Test/Animated"  the same with DefaultWindowAnimation (content panel 400 wide);
//   "Test/Confirm"   the confirmation window; "Test/Options" the options list.
// The settings list "QuestWindow" and "UpgradeWindow" (animated), "Plain", "PausingPlain",
// "ConfirmWindow", "OptionsList", and "Broken" (a prefab address nobody registered).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/time/pause_system.hpp"
#include "game/ui/base_window_view.hpp"
#include "game/ui/confirmation_window_view.hpp"
#include "game/ui/default_window_animation.hpp"
#include "game/ui/options_list_window_view.hpp"
#include "game/ui/ui_container.hpp"
#include "game/ui/window_ui_root.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow::test {

// Counts its own destruction, so tests see the window's view model go with it.
class TestWindowViewModel final : public BaseWindowViewModel<TestWindowViewModel> {
 public:
  // The counter belongs to the caller and must outlive the view model; null means nobody is
  // counting.
  explicit TestWindowViewModel(int* destroyed = nullptr) : _destroyed(destroyed) {}

 protected:
  void OnDestroyImplementation() override {
    if (_destroyed != nullptr) ++*_destroyed;
  }

 private:
  int* _destroyed;
};

// Adds nothing to the base; the tests need a concrete type to ask for by template argument.
class TestWindowView final : public BaseWindowView<TestWindowViewModel> {};

// Another kind of window, for asking for a window as the wrong type.
class OtherWindowView final : public BaseWindowView<TestWindowViewModel> {};

class WindowsFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Prefabs and settings are in place before the tick at the end, in which the controller starts,
  // and the context is initialized before the systems are looked up in it.
  WindowsFixture() {
    Assets& assets = Assets::Get(engine);
    Scheduler::Get(engine);
    Tweens::Get(engine);
    RegisterTestWindows(assets);
    GameObject& go = engine.scene().CreateGameObject("Windows");
    go.AddComponent<SceneCanvas>();
    go.AddComponent<UiContainer>();
    controller = &go.AddComponent<WindowsController>();
    // Two names share the animated prefab, so a test can have two such windows open at once under
    // different names.
    controller->settings.SetWindows({
        {"QuestWindow", "Test/Animated"},
        {"UpgradeWindow", "Test/Animated"},
        {"Plain", "Test/Plain"},
        {"PausingPlain", "Test/PausingPlain"},
        {"ConfirmWindow", "Test/Confirm"},
        {"OptionsList", "Test/Options"},
        {"Broken", "Test/NoSuchPrefab"},
    });
    context.Add(std::make_unique<WindowsSystem>(controller))
        .Add(std::make_unique<PauseSystem>())
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    // Borrowed pointers: the context owns both systems, and they are valid only as long as it
    // keeps them.
    windows = context.GetInstanceByType<WindowsSystem>();
    pause = context.GetInstanceByType<PauseSystem>();
    Frame();  // the controller starts
  }
  // Releases the level while the context and the engine still exist; the members are destroyed
  // only after this body.
  ~WindowsFixture() override { levelContext->Release(); }

  void Frame() { engine.Tick(kFrame); }
  // Rounds to the nearest whole frame: 0.65 s is 39 frames and 0.0334 s is 2. The added half keeps
  // a quotient such as 38.999 from being cut down to 38.
  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) Frame();
  }

  Canvas& canvas() { return controller->gameObject().GetComponent<SceneCanvas>()->canvas(); }
  UiNode& windowsLayer() { return *canvas().Layer(Canvas::kWindowsLayer); }
  // Nodes on the whole canvas, the root included.
  size_t NodeCount() {
    size_t count = 0;
    Count(canvas().Root(), count);
    return count;
  }

  // Null means the windows system refused the window. The name must stand for a prefab with a
  // TestWindowView, so the confirmation and options windows are presented directly by their tests.
  TestWindowView* Present(const std::string& name, int* destroyed = nullptr) {
    return windows->Present<TestWindowView>(name, std::make_unique<TestWindowViewModel>(destroyed));
  }

  // False when the node is gone, when it has no button, or when Click itself returns false, so a
  // test can also assert that a tap was not taken.
  static bool Tap(UiRef node) {
    UiNode* live = node.Get();
    Button* button = live != nullptr ? live->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Click();
  }
  // Null for a window without the default animation, since the content node is looked up through
  // that component.
  static UiNode* ContentOf(IWindowView& view) {
    auto* animation = view.WindowObject().GetComponent<DefaultWindowAnimation>();
    return animation != nullptr ? animation->contentWrapper.Get() : nullptr;
  }

  // Declared before the context and the level context, so it is destroyed after them.
  Engine engine;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  WindowsController* controller = nullptr;
  WindowsSystem* windows = nullptr;
  PauseSystem* pause = nullptr;

 private:
  // Counts the node itself and then everything below it, so a leaf adds 1.
  static void Count(const UiNode& node, size_t& count) {
    ++count;
    for (size_t i = 0; i < node.ChildCount(); ++i) Count(node.Child(i), count);
  }

  static UiNode& Background(UiNode& root) {
    UiNode& background = root.CreateChild("Background");
    background.Transform().Stretch();
    // The opening animation fades back to this alpha of 0.5, and a test compares against the
    // number.
    background.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    background.AddComponent<Button>();
    return background;
  }
  static UiNode& Content(UiNode& root) {
    UiNode& content = root.CreateChild("Content");
    RectTransform& rect = content.Transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    // A position other than zero lets a test tell a return to the starting place from a reset to
    // the origin. The width of 400 below is the distance a hidden window slides.
    rect.anchoredPosition = {10.0f, 20.0f};
    rect.sizeDelta = {400.0f, 300.0f};
    return content;
  }
  // The label is the node's first child, and callers rely on that when they fetch it with
  // Child(0).
  static UiNode& ButtonWithLabel(UiNode& parent, const char* name) {
    UiNode& node = parent.CreateChild(name);
    node.AddComponent<Button>();
    node.CreateChild("Label").AddComponent<TextLabel>();
    return node;
  }

  // Registers one prefab. `build` adds what is particular to a kind of window and runs last, when
  // the content node exists and the common references are set.
  template <typename TView, typename Build>
  static void Window(Assets& assets, const std::string& address, bool animated, Build build) {
    // Captures by value, since the factory is kept and runs after this function has returned.
    assets.RegisterPrefab(address, [animated, build](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Window");
      GameObject* object = &go;
      go.AddComponent<WindowUiRoot>([object, build](UiNode& root) {
        // Looked up when the callback runs, because the view and the animation are added below,
        // after WindowUiRoot, and do not exist yet when the callback is made. It must not run
        // before the factory has added them, or `view` would be null.
        auto* view = object->GetComponent<TView>();
        UiNode& background = Background(root);
        UiNode& content = Content(root);
        view->blockerButton = background.Ref();
        // Null for plain windows, which then get only the blocker button.
        if (auto* animation = object->GetComponent<DefaultWindowAnimation>()) {
          animation->contentWrapper = content.Ref();
          animation->backgroundColor = background.Ref();
          animation->backgroundButton = background.Ref();
        }
        build(content, *view);
      });
      go.AddComponent<TView>();
      if (animated) go.AddComponent<DefaultWindowAnimation>();
      return go;
    });
  }

  static void RegisterTestWindows(Assets& assets) {
    Window<TestWindowView>(assets, "Test/Plain", false, [](UiNode&, TestWindowView&) {});
    Window<TestWindowView>(assets, "Test/PausingPlain", false,
                           [](UiNode&, TestWindowView& view) { view.pauseOnOpen = true; });
    Window<TestWindowView>(assets, "Test/Animated", true, [](UiNode&, TestWindowView&) {});
    Window<ConfirmationWindowView>(assets, "Test/Confirm", false,
                                   [](UiNode& content, ConfirmationWindowView& view) {
                                     // Child(0) and Child(1) go by creation order, so the title
                                     // has to be created first and the description second.
                                     view.titleLabel = content.CreateChild("Title").Ref();
                                     content.Child(0).AddComponent<TextLabel>();
                                     view.descriptionLabel = content.CreateChild("Description").Ref();
                                     content.Child(1).AddComponent<TextLabel>();
                                     UiNode& confirm = ButtonWithLabel(content, "Confirm");
                                     UiNode& cancel = ButtonWithLabel(content, "Cancel");
                                     view.confirmButton = confirm.Ref();
                                     view.confirmLabel = confirm.Child(0).Ref();
                                     view.cancelButton = cancel.Ref();
                                     view.cancelLabel = cancel.Child(0).Ref();
                                   });
    Window<OptionsListWindowView>(assets, "Test/Options", false,
                                  [](UiNode& content, OptionsListWindowView& view) {
                                    view.titleLabel = content.CreateChild("Title").Ref();
                                    content.Child(0).AddComponent<TextLabel>();
                                    view.cellContainer = content.CreateChild("Cells").Ref();
                                    // A function rather than a node: each call creates a fresh
                                    // cell under the container and returns references to its
                                    // button and label.
                                    view.cellTemplate = [](UiNode& container) {
                                      UiNode& cell = ButtonWithLabel(container, "Cell");
                                      return OptionsListCellWidgets{cell.Ref(), cell.Child(0).Ref()};
                                    };
                                  });
  }
};

}  // namespace burrow::test
