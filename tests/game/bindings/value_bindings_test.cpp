/*
 * Checks the bindings that carry one value, signal or click between game code and a widget, using
 * real widgets on a HUD canvas. The shared life cycle is the main theme: Enable subscribes if
 * needed and pushes the current value, Disable unsubscribes, and Destroy ends the binding for
 * good. Listener and write counters show what the visible result can't, such as a doubled
 * subscription or a needless write to a label. Image addresses load asynchronously, so those tests
 * step a frame between asking for a picture and expecting it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/action_signal_binding.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/filled_image_binding.hpp"
#include "game/bindings/image_binding.hpp"
#include "game/bindings/set_active_binding.hpp"
#include "game/bindings/tmp_text_binding.hpp"
#include "game/bindings/truncated_tmp_text_binding.hpp"
#include "game/entities/i_command.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "support/case_name.hpp"

namespace burrow {
namespace {

// A running game with a HUD canvas; widgets are made on its front layer and tapped like a finger.
class BindingTest : public ::testing::Test {
 protected:
  void Tick() { engine.Tick(1.0f / 60.0f); }
  UiNode& Widget(std::string_view name) { return layer.CreateChild(name); }

  // The HUD and its layer are made from the engine, so the order of these three members matters.
  // Bindings and observables are locals of the tests and are gone before the widgets they point
  // to.
  Engine engine;
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
  UiNode& layer = *hud.canvas().Layer(Canvas::kFrontHudLayer);
};

TEST_F(BindingTest, AValueBindingFollowsItsObservableOnlyWhileEnabled) {
  ObservableValue<std::string> title("Vault");
  TextLabel& label = Widget("Title").AddComponent<TextLabel>();
  TmpTextBinding binding(title, label);
  EXPECT_EQ(title.Count(), 1u) << "subscribed when built, before any enable";
  EXPECT_EQ(label.Text(), "") << "but shows nothing until enabled";

  binding.Enable();
  // A repeated Enable has to be harmless: a second subscription would raise the count to 2 and
  // deliver each change twice.
  binding.Enable();
  EXPECT_EQ(title.Count(), 1u);
  EXPECT_EQ(label.Text(), "Vault");
  title.Setup("Farm");
  EXPECT_EQ(label.Text(), "Farm");

  binding.Disable();
  EXPECT_EQ(title.Count(), 0u);
  // With no subscription left, this change reaches nobody; the label catches up only because
  // Enable reads the observable again.
  title.Setup("Gate");
  EXPECT_EQ(label.Text(), "Farm");
  binding.Enable();
  EXPECT_EQ(label.Text(), "Gate") << "enabling shows the current value at once";

  binding.Destroy();
  EXPECT_EQ(title.Count(), 0u);
  binding.Enable();  // destroyed for good
  EXPECT_EQ(title.Count(), 0u);
}

TEST_F(BindingTest, ATextBindingLeavesTheLabelAloneWhenTheTextIsUnchanged) {
  TextLabel& label = Widget("Name").AddComponent<TextLabel>("Rider");
  ObservableValue<std::string> name("Rider");
  TmpTextBinding binding(name, label);
  binding.Enable();
  // The label was built with the same text the observable holds, so even the push on Enable causes
  // no write.
  EXPECT_EQ(label.TextWrites(), 0u);
  name.Setup("Worm");
  EXPECT_EQ(label.TextWrites(), 1u);
  binding.Disable();
  // Enabling pushes "Worm" again, and the comparison with the label's text keeps the counter at 1.
  binding.Enable();
  EXPECT_EQ(label.TextWrites(), 1u);

  TextLabel& fixed = Widget("Fixed").AddComponent<TextLabel>();
  // A binding can also be built from a plain string. There is nothing to subscribe to then, and
  // the text appears on Enable.
  TmpTextBinding fixedBinding(std::string("Upgrade"), fixed);
  fixedBinding.Enable();
  EXPECT_EQ(fixed.Text(), "Upgrade");
}

TEST_F(BindingTest, ACounterShowsTheShortenedAmount) {
  TextLabel& label = Widget("Coins").AddComponent<TextLabel>();
  ObservableValue<int32_t> coins(999);
  TruncatedTmpTextBinding binding(coins, label);
  binding.Enable();
  EXPECT_EQ(label.Text(), "999");
  coins.Setup(12345);
  EXPECT_EQ(label.Text(), "12.3k");
  coins.Setup(12349);  // the same text: the label is not written again
  // The two writes are "999" and "12.3k". 12345 and 12349 differ as numbers but shorten to the
  // same text, so the comparison has to be made on the text.
  EXPECT_EQ(label.TextWrites(), 2u);
}

struct ActiveCase {
  std::string what;
  bool value;
  bool isInverted;
  bool shown;
};

class SetActiveBindingTest : public BindingTest, public ::testing::WithParamInterface<ActiveCase> {};

// The rule is shown = (value != isInverted): a true value with inversion on gives false, so the
// target is hidden.
TEST_P(SetActiveBindingTest, ShowsTheTargetWhileTheValueDiffersFromInverted) {
  const ActiveCase& c = GetParam();
  GameObject& marker = engine.scene().CreateGameObject("Marker");
  UiNode& badge = Widget("Badge");
  // Starting from the opposite value makes the Setup below a real change, so the result comes from
  // the notification and not just from Enable.
  ObservableValue<bool> value(!c.value);
  SetActiveBinding onObject(value, marker, c.isInverted);
  SetActiveBinding onNode(value, badge, c.isInverted);
  onObject.Enable();
  onNode.Enable();
  value.Setup(c.value);
  EXPECT_EQ(marker.activeSelf(), c.shown);
  EXPECT_EQ(badge.ActiveSelf(), c.shown);

  SetActiveBinding fixed(c.value, engine.scene().CreateGameObject("Fixed"), c.isInverted);
  fixed.Enable();
  // Find does not return an inactive object, so a null result means the binding hid it. No
  // reference to the object is needed for that.
  EXPECT_EQ(engine.scene().Find("Fixed") != nullptr, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetActiveBindingTest,
                         ::testing::Values(ActiveCase{"true shows", true, false, true},
                                           ActiveCase{"false hides", false, false, false},
                                           ActiveCase{"inverted true hides", true, true, false},
                                           ActiveCase{"inverted false shows", false, true, true}),
                         test::NameFromWhat{});

TEST_F(BindingTest, ASetActiveBindingLeavesAGoneTargetAlone) {
  ObservableValue<bool> value(true);
  UiNode& badge = Widget("Badge");
  SetActiveBinding binding(value, badge);
  binding.Enable();
  // The weak reference is taken while the node still lives; after the frame it proves that the
  // node is really freed, without which the rest would test nothing.
  const UiRef ref = badge.Ref();
  badge.Destroy();
  Tick();
  ASSERT_FALSE(ref);
  value.Setup(false);  // the node is freed: nothing to hide, nothing to crash on (ASan sees it)
  // The binding stays subscribed after its target has gone. It must check the target on each
  // notification instead of relying on being disabled.
  EXPECT_EQ(value.Count(), 1u);
}

class CountingCommand final : public ICommand {
 public:
  void Execute() override { ++runs; }
  int runs = 0;
};

TEST_F(BindingTest, AButtonRunsItsCommandOncePerClickHoweverOftenItWasEnabled) {
  UiNode& node = Widget("Buy");
  Button& button = node.AddComponent<Button>();
  CountingCommand command;
  // Held by pointer so that it can be destroyed further down while still enabled.
  auto binding = std::make_unique<ButtonBinding>(button, command);
  binding->Enable();
  binding->Disable();
  binding->Enable();
  binding->Enable();
  // Three enables and one disable leave a single listener, and so one run per tap.
  EXPECT_EQ(button.ClickListenerCount(), 1u);
  EXPECT_TRUE(hud.canvas().TapNode(node).clicked);
  EXPECT_EQ(command.runs, 1);

  binding->Disable();
  hud.canvas().TapNode(node);
  EXPECT_EQ(command.runs, 1);
  binding->Enable();
  binding.reset();  // destroyed while enabled: the listener goes too
  EXPECT_EQ(button.ClickListenerCount(), 0u);

  int actions = 0;
  // The second form takes a callable in place of a command and follows the same life cycle.
  ButtonBinding withAction(button, [&] { ++actions; });
  withAction.Enable();
  hud.canvas().TapNode(node);
  EXPECT_EQ(actions, 1);
  withAction.Destroy();
  EXPECT_FALSE(withAction.Subscribed());
  EXPECT_EQ(button.ClickListenerCount(), 0u);
}

TEST_F(BindingTest, ASignalBindingCallsOnEveryNotificationWhileEnabledButNotWhenEnabled) {
  Signal<> opened;
  int calls = 0;
  ActionSignalBinding binding(opened, [&] { ++calls; });
  binding.Enable();
  // A signal carries no value to replay, so enabling calls nothing. This is where it differs from
  // the observable bindings, which push on Enable.
  EXPECT_EQ(calls, 0);
  opened.Notify();
  EXPECT_EQ(calls, 1);
  binding.Disable();
  opened.Notify();
  EXPECT_EQ(calls, 1);
  binding.Destroy();
  EXPECT_EQ(opened.Count(), 0u);
}

TEST_F(BindingTest, AnActionBindingGetsTheCurrentValueOnEnableAndEveryChange) {
  ObservableValue<int> level(3);
  std::vector<int> seen;
  ActionBinding<int> binding(level, [&](const int& v) { seen.push_back(v); });
  binding.Enable();
  level.Setup(4);
  // The 3 comes from Enable and the 4 from the change, in that order and without repeats.
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST_F(BindingTest, ImagesShowTheirFillAndTheirFixedPicture) {
  Image& bar = Widget("Bar").AddComponent<Image>();
  ObservableValue<float> fill(0.25f);
  FilledImageBinding fillBinding(fill, bar);
  fillBinding.Enable();
  EXPECT_EQ(bar.FillAmount(), 0.25f);
  fill.Setup(2.0f);
  EXPECT_EQ(bar.FillAmount(), 1.0f) << "the image clamps";

  Image& icon = Widget("Icon").AddComponent<Image>();
  ImageBinding iconBinding("Icons/Coin", icon);
  EXPECT_EQ(icon.Sprite(), "Icons/Coin") << "set when built";
  // Something else overwrites the picture while the binding is not enabled; Enable has to put the
  // fixed one back.
  icon.SetSprite("Icons/Other");
  iconBinding.Enable();
  EXPECT_EQ(icon.Sprite(), "Icons/Coin") << "and again when enabled";
}

class AddressImageBindingTest : public BindingTest {
 protected:
  // Just these two addresses can load. "Icons/Default" is not registered either, yet the tests
  // expect it to show without a warning of its own.
  void SetUp() override {
    assets.RegisterSprite("Icons/Coin");
    assets.RegisterSprite("Icons/Gem");
  }
  Assets& assets = Assets::Get(engine);
  Image& icon = Widget("Icon").AddComponent<Image>();
  ObservableValue<std::string> address;
  LogCapture log;
};

TEST_F(AddressImageBindingTest, ShowsTheLoadedPictureOnceItArrives) {
  address.Setup("Icons/Coin");
  AddressImageBinding binding(address, "Icons/Default", icon, assets);
  binding.Enable();
  // The request has been made, but the result is delivered during a frame, so the icon keeps its
  // empty start value until then.
  EXPECT_EQ(icon.Sprite(), "") << "loading";
  Tick();
  EXPECT_EQ(icon.Sprite(), "Icons/Coin");
  address.Setup("");
  EXPECT_EQ(icon.Sprite(), "Icons/Default") << "an empty address shows the default at once";
}

TEST_F(AddressImageBindingTest, AnUnregisteredPictureShowsTheDefaultWithOneWarningNamingIt) {
  address.Setup("Icons/Nowhere");
  AddressImageBinding binding(address, "Icons/Default", icon, assets);
  binding.Enable();
  Tick();
  EXPECT_EQ(icon.Sprite(), "Icons/Default");
  // The count covers the default picture too: showing it as a fallback must not add a second
  // message.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Icons/Nowhere"));

  // The window shown again, and a second icon of the same list, ask again: still the one warning.
  binding.Disable();
  binding.Enable();
  Image& other = Widget("Other").AddComponent<Image>();
  AddressImageBinding second(address, "Icons/Default", other, assets);
  // This binding has its own icon and its own request for the same unknown address, so the warning
  // has to be remembered outside the single binding.
  second.Enable();
  Tick();
  EXPECT_EQ(icon.Sprite(), "Icons/Default");
  EXPECT_EQ(other.Sprite(), "Icons/Default");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AddressImageBindingTest, AStaleLoadNeverOverwritesANewerPicture) {
  address.Setup("Icons/Coin");
  AddressImageBinding binding(address, "Icons/Default", icon, assets);
  binding.Enable();
  address.Setup("");  // the default now; the coin must not arrive later
  Tick();
  EXPECT_EQ(icon.Sprite(), "Icons/Default");

  address.Setup("Icons/Nowhere");
  // Both addresses are set within one frame, leaving the first load pending when the second is
  // asked for. Only the latest request may touch the icon or the log.
  address.Setup("Icons/Gem");
  Tick();
  EXPECT_EQ(icon.Sprite(), "Icons/Gem");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "the dropped load of the unknown address said nothing";
}

TEST_F(AddressImageBindingTest, ABindingDestroyedWhileLoadingIsNeverCalledBack) {
  auto binding =
      std::make_unique<AddressImageBinding>(std::string("Icons/Gem"), "Icons/Default", icon, assets);
  binding->Enable();
  // Destroy has to drop the pending load before the memory goes in the next line, since the load
  // would otherwise finish in the coming frame.
  binding->Destroy();
  binding.reset();
  Tick();  // the load would call into the freed binding (ASan sees it)
  EXPECT_EQ(icon.Sprite(), "");
  // Nothing may stay queued either: a load left behind would mean the request outlived the binding
  // that made it.
  EXPECT_EQ(assets.pendingSpriteLoadCount(), 0u);
}

}  // namespace
}  // namespace burrow
