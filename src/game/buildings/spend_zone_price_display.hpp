#pragma once
// Shows a spend zone's price over it: the price view (from its template, on the HUD's rear layer)
// follows the zone and counts down as the hero pays. Add it to the zone's object before the
// TestSpendableEntity, so the view lets go of the zone's price before the zone does.
//
// An empty or unknown template leaves the zone without its price on screen (with a warning naming
// it); paying works on.

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class CanvasSystem;

class SpendZonePriceDisplay final : public BaseGameEntityController {
 public:
  // Scene values. The anchor defaults to the zone itself.
  std::string _priceViewTemplate;
  Ref<Transform> _anchor;

  void Inject(Injector& in) override;

  // The price view shown now; null until it arrived, or without one.
  GameObject* View() const { return _view.Get(); }

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;
  void OnApplicationQuit() override;

 private:
  void OnViewReady(GameObject& view);
  void Release();

  CanvasSystem* _canvasSystem = nullptr;
  Ref<GameObject> _view;
  bool _wanted = false;
};

}  // namespace burrow
