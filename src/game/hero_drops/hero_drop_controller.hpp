#pragma once
// A hero drop's scene object: the pile of cargo the hero left where he died, with its countdown
// floating over it. Standing on it (its interaction zone) bursts the cargo out as ordinary loot to
// be picked up again; the drop system takes the pile away on its next frame.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/frame/injector.hpp"
#include "game/hero_drops/i_hero_drop_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/triggers/i_interactable.hpp"

namespace burrow {

class CanvasSystem;
class Context;
class LootSystem;

class HeroDropController final : public Behaviour, public IInteractable {
 public:
  static constexpr std::string_view kDefaultViewAddress = "UI/HeroDropView";

  // Scene value: the address of the countdown view, made on the rear HUD layer.
  std::string _heroDropViewTemplate{kDefaultViewAddress};

  void Inject(Injector& in);

  // Shows `model` (which must outlive this set-up: the drop system pools the object before it lets
  // the model go) and takes the canvas and loot systems from `context`. A pooled drop is set up
  // again for each new model.
  void Setup(IHeroDropModel& model, Context& context);
  // Hands the view back and lets go of the model: the level ends while the drop lies in the world.
  void Release();
  IHeroDropModel* Model() const { return _model; }
  // The countdown view while it is shown (it arrives a frame or more after Setup).
  GameObject* HeroDropView() const { return _heroDropView.Get(); }

  IObservableValue<bool>& ShowBadge() override { return _showBadge; }
  // Frees the drop and throws its loot around it; a drop already freed gives nothing more.
  void Interact() override;
  bool CanInteract() const override { return true; }

 protected:
  void OnDisable() override;

 private:
  void OnViewReady(uint32_t request, GameObject& view);
  void ReleaseView();

  CanvasSystem* _canvasSystem = nullptr;
  LootSystem* _lootSystem = nullptr;
  IHeroDropModel* _model = nullptr;
  Ref<GameObject> _heroDropView;
  // Counts view requests, so a view that arrives for an earlier set-up goes straight back.
  uint32_t _viewRequest = 0;
  ObservableValue<bool> _showBadge{false};
};

}  // namespace burrow
