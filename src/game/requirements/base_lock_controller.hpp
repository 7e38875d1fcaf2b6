#pragma once
// What level and quest locks share: a scene object kept switched by an unlock flag, a camera visit
// and a list of actions when the lock opens, then the lock removes itself. An object with an
// ILockObject decides itself what being locked means; any other object is simply switched on or off.
//
// The object is active while the lock is open (while it is shut with _reverse). When the camera is
// sent to the object, the switch and the actions wait until the object is in view; without a camera
// they happen at once.

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/requirements/scene_object_action.hpp"

namespace burrow {

class CanvasSystem;
class NavigationSystem;

class BaseLockController : public BaseGameEntityController {
 public:
  // Scene values.
  Ref<GameObject> _objectToOperate;
  std::vector<SceneObjectAction> _operateEvents;
  bool _reverse = false;
  bool _activateOnFirstLoad = true;
  bool _navigateOnFirstLoad = false;
  bool _navigateWhenUnlocked = true;

  // True until the first value of the unlock flag has been handled.
  bool IsFirstLoad() const { return _isFirstLoad; }
  // The label over the object, once it exists (null without one).
  GameObject* LabelView() const { return _labelView.Get(); }

  void Inject(Injector& in) override;

 protected:
  // Subscribes to the unlock flag with an immediate call of OnUnlocked; false when there is no flag.
  virtual bool SubscribeToUnlock() = 0;
  // Whether a label is wanted, its prefab address, and its view model set on the made view.
  virtual bool WantsLabel() const = 0;
  virtual const std::string& LabelAddress() const = 0;
  virtual void SetupLabel(GameObject& view) = 0;
  virtual void ReleaseLabel(GameObject& view) = 0;

  void OnStart() final;
  void OnDestroyImplementation() final;
  // Handles one value of the unlock flag.
  void OnUnlocked(const bool& unlocked);

 private:
  void Switch(bool active);
  void Open();
  void RemoveSelf();
  void CreateLabel();
  void OnLabelReady(GameObject& view);

  NavigationSystem* _navigationSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  bool _isFirstLoad = true;
  bool _removed = false;
  Ref<GameObject> _labelView;
};

}  // namespace burrow
