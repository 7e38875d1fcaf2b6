#pragma once
// A quest giver in the level (the Elder): he offers the first available quest that names him, wears
// a marker over his head while he has one (its badge lit while the quest waits to be started or
// collected), calls the camera over when a quest of his becomes available or is completed, and,
// while the hero stands in his zone (a ToggleTrigger below him), shows the button that opens the
// quest's window.
//
// An empty template leaves that piece out with a warning naming the giver; the rest works on.

#include <optional>
#include <string>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/observable_proxy.hpp"
#include "game/mvvm/signal.hpp"
#include "game/quests/i_quest_model.hpp"
#include "game/triggers/i_togglable_interaction.hpp"
#include "game/triggers/trigger_hud_presenter.hpp"

namespace burrow {

class CanvasSystem;
class HeroesSystem;
class IdComponent;
class NavigationSystem;
class QuestGiverView;
class QuestNavigationSystem;
class QuestsSystem;
class WindowsSystem;

class QuestGiverController final : public BaseGameEntityController, public ITogglableInteraction {
 public:
  // Scene values, in declaration order. With an id component (this one, else one on the object) the
  // giver follows the available quests naming that id; without one, `_questId` is his only quest.
  Ref<IdComponent> _idComponent;
  std::string _questId;
  Ref<QuestGiverView> _view;
  std::string _questCtaTemplate;
  // Where the button floats; the giver himself when unset.
  Ref<Transform> _ctaAnchor;
  std::string _questMarkerTemplate;

  QuestGiverController();
  ~QuestGiverController() override;

  void Inject(Injector& in) override;

  void ToggleOn() override;
  void ToggleOff() override;
  IObservable<>& InteractionDoneSignal() override { return _interactionDoneSignal; }

  // The giver's id; empty without an id component.
  std::string GiverId() const;
  // The quest he offers now, or null.
  IQuestModel* Quest() const { return _quest.Value(); }
  ObservableProxy<IQuestModel>& QuestProxy() { return _quest; }
  // Opens "QuestWindow" on his quest; false when there is none or the windows refused.
  bool PresentWindow();

  // The HUD pieces on screen now (null while not shown or still coming).
  GameObject* Marker() const { return _marker ? _marker->View() : nullptr; }
  GameObject* Cta() const { return _cta ? _cta->View() : nullptr; }

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;
  void OnApplicationQuit() override;

 private:
  void OnActiveQuests(const std::vector<IQuestModel*>& quests);
  void SetupQuest(IQuestModel* quest);
  void OnMarkerFlags(const bool& isActive, const bool& isCollected);
  void OnVisitFlags(const bool& isActive, const bool& isCollected);
  void OnCompleted(const bool& isCompleted);
  void ShowMarker();
  void HideMarker();
  void ShowCta();
  void HideCta();
  void Visit();
  static void SetupMarker(GameObject& view, void* giver);
  static void SetupCta(GameObject& view, void* giver);
  static void TeardownMarker(GameObject& view, void* giver);
  static void TeardownCta(GameObject& view, void* giver);

  HeroesSystem* _heroesSystem = nullptr;
  QuestsSystem* _questsSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  QuestNavigationSystem* _questNavigationSystem = nullptr;
  Signal<> _interactionDoneSignal;
  ObservableProxy<IQuestModel> _quest;
  std::optional<TriggerHudPresenter> _marker;
  std::optional<TriggerHudPresenter> _cta;
  bool _wasAvailable = false;
  BindingList _questBindings;
  BindingList _listBindings;
};

}  // namespace burrow
