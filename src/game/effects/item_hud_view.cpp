/*
 * Flies a resource icon from its origin to a HUD counter, then hands over to CounterPulse. Place
 * attaches the widgets to the layer, after which OnSetup checks the values, binds the picture and
 * lays out the whole flight as one sequence. Completion pulses the counter and destroys the
 * object; OnDestroyImpl kills a flight that is cut off.
 */
#include "game/effects/item_hud_view.hpp"

#include <memory>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/address_image_binding.hpp"
#include "game/effects/counter_pulse.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {

// The root sits at the layer's centre with no offset, so the model's origin and destination can be
// used on the icon node unchanged.
void ItemHUDView::Place(UiNode& hudLayer) {
  auto* root = gameObject().GetComponent<EffectUiRoot>();
  if (root == nullptr) return;
  root->AttachTo(hudLayer).Transform().anchoredPosition = glm::vec2(0.0f);
}

void ItemHUDView::OnSetup(ItemHUDViewModel& viewModel) {
  GameObject& object = gameObject();
  Engine* engine = Engine::Current();
  Tweens* tweens = Tweens::Current();
  // The radius need only be finite: zero is valid and makes the icon pop without spreading. Zero
  // durations pass as well.
  const bool valid = EffectValues(*this, "ItemHUDView", "flying resource icon")
                         .Widget<Image>("_icon", _icon)
                         .Finite("spawnRadiusRange", spawnRadiusRange)
                         .Duration("presentDuration", presentDuration)
                         .Duration("dismissDuration", dismissDuration)
                         .Duration("Delay", viewModel.Delay())
                         .Ok();
  if (!valid || engine == nullptr || tweens == nullptr) {
    object.scene().Destroy(object);
    return;
  }
  UiNode& iconNode = *_icon.Get();
  Image& icon = *iconNode.GetComponent<Image>();
  Bind(std::make_unique<AddressImageBinding>(viewModel.IconAddress(), icon.Sprite(), icon,
                                             Assets::Get(*engine)));
  iconNode.Transform().anchoredPosition = viewModel.Origin();
  iconNode.Transform().localScale = glm::vec3(0.0f);

  const float delay = viewModel.Delay();
  const float flyAt = presentDuration + delay;
  // The seeded generator, so a replayed run scatters its icons the same way.
  const glm::vec2 spread = viewModel.Origin() + tweens->random().InsideUnitCircle() * spawnRadiusRange;
  const Ref<GameObject> self(&object);
  // The counter's handle is copied so that the completion callback needs nothing from the view
  // model.
  const UiRef goTo = viewModel.GoTo();
  _sequence.Kill();
  _sequence = tweens->CreateSequence().SetTarget(object);
  // With the default durations and a delay of 0.2 s, the icon pops until 0.45 s, spreads until 0.5
  // s, hangs until 0.8 s and lands at 1.25 s. The fade takes the last 5% of the flight, from about
  // 1.23 s.
  _sequence.Insert(delay, DOScale(iconNode, 1.0f, POP_DURATION).SetEase(Ease::OutBack))
      .Insert(delay, DOAnchorPos(iconNode, spread, presentDuration * SPREAD_SHARE).SetEase(Ease::OutQuad))
      .Insert(flyAt, DOAnchorPos(iconNode, viewModel.Destination(), dismissDuration).SetEase(Ease::InCubic))
      .Insert(flyAt + dismissDuration * FADE_START_SHARE,
              DOFade(icon, 0.0f, dismissDuration * (1.0f - FADE_START_SHARE)))
      .OnComplete([self, goTo] {
        // Either handle may be empty by now: a counter that is gone costs only the pulse, and the
        // icon's object is still destroyed.
        if (UiNode* counter = goTo.Get()) CounterPulse::Play(*counter);
        if (GameObject* done = self.Get()) done->scene().Destroy(*done);
      });
}

void ItemHUDView::OnDestroyImpl() {
  _sequence.Kill();
}

}  // namespace burrow
