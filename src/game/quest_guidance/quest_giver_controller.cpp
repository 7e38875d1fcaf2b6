/*
 * Keeps one quest slot for a giver and drives his marker, button, camera visits and window from
 * it. OnStart creates the HUD presenters, then either watches the active quests or takes the
 * single configured one; both routes end in SetupQuest, which moves every binding to the new
 * quest. Changes of that quest's flags come back through the handlers, while ToggleOn and
 * ToggleOff show and hide the button. Teardown drops the bindings before the view models and HUD
 * pieces.
 */
#include "game/quest_guidance/quest_giver_controller.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/pools/id_component.hpp"
#include "game/quest_guidance/quest_billboard_view.hpp"
#include "game/quest_guidance/quest_cta_trigger_view.hpp"
#include "game/quest_guidance/quest_giver_view.hpp"
#include "game/quest_guidance/quest_navigation_system.hpp"
#include "game/quests/quest_window_view.hpp"
#include "game/quests/quests_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

QuestGiverController::QuestGiverController() = default;

QuestGiverController::~QuestGiverController() = default;

void QuestGiverController::Inject(Injector& in) {
  in(_heroesSystem);
  in(_questsSystem);
  in(_windowsSystem);
  in(_canvasSystem);
  in(_navigationSystem);
  in(_questNavigationSystem);
}

std::string QuestGiverController::GiverId() const {
  IdComponent* id = _idComponent.Get();
  if (id == nullptr) id = gameObject().GetComponent<IdComponent>();
  return id != nullptr ? id->Id() : std::string();
}

void QuestGiverController::OnStart() {
  if (_questMarkerTemplate.empty()) {
    Debug::LogWarningF("QuestGiverController '{0}': no quest marker template; shown without it",
                       gameObject().name());
  } else {
    // Must exist before a quest is set up below, since ShowMarker does nothing while _marker is
    // empty.
    _marker.emplace(_questMarkerTemplate, HudLayer::Rear, &SetupMarker, &TeardownMarker);
  }
  if (_questCtaTemplate.empty()) {
    Debug::LogWarningF("QuestGiverController '{0}': no quest call-to-action template; shown without it",
                       gameObject().name());
  } else {
    _cta.emplace(_questCtaTemplate, HudLayer::Front, &SetupCta, &TeardownCta);
  }

  const bool hasId = _idComponent || gameObject().GetComponent<IdComponent>() != nullptr;
  if (hasId && _questsSystem != nullptr) {
    _listBindings.Observe(
        _questsSystem->ActiveQuests(),
        Callback<void(const std::vector<IQuestModel*>&)>::Bind<&QuestGiverController::OnActiveQuests>(this),
        true);
  } else if (!_questId.empty() && _questsSystem != nullptr) {
    SetupQuest(_questsSystem->GetQuest(_questId));
  }
  // The view model gets the slot rather than the quest in it, so it can be built before the giver
  // has a quest and still follow later ones.
  if (QuestGiverView* view = _view.Get()) view->Setup(std::make_unique<QuestGiverViewModel>(_quest));
}

// List order decides: if A, B and C name this giver and A is collected, B is taken and C waits.
// When nothing matches, the slot keeps its present quest.
void QuestGiverController::OnActiveQuests(const std::vector<IQuestModel*>& quests) {
  const std::string id = GiverId();
  for (IQuestModel* quest : quests) {
    if (quest->Config().QuestGiverId() != id || quest->IsCollected().Value()) continue;
    // The same quest again (another quest changed): nothing to set up, the marker stays put.
    if (quest != _quest.Value()) SetupQuest(quest);
    return;
  }
}

// Clears everything tied to the old quest before the slot changes. SetupMarker and SetupCta read
// the slot, so pieces shown afterwards are built for the new quest.
void QuestGiverController::SetupQuest(IQuestModel* quest) {
  if (quest == nullptr) return;
  // Read before HideCta, so a button that was wanted for the old quest comes back for the new one
  // at the end.
  const bool ctaWasShown = _cta && _cta->IsWanted();
  HideCta();
  _questBindings.DestroyAll();
  HideMarker();
  _quest.Setup(quest);
  if (_questNavigationSystem != nullptr)
    _questNavigationSystem->RegisterQuestGiver(quest->Config().Id(), *this);
  // Seeded from the current flags, so a quest that is already available when taken does not count
  // as newly available and call the camera.
  _wasAvailable = quest->IsActive().Value() && !quest->IsCollected().Value();
  _questBindings.ObserveAny(
      quest->IsActive(), quest->IsCollected(),
      Callback<void(const bool&, const bool&)>::Bind<&QuestGiverController::OnMarkerFlags>(this), true);
  _questBindings.ObserveAny(
      quest->IsActive(), quest->IsCollected(),
      Callback<void(const bool&, const bool&)>::Bind<&QuestGiverController::OnVisitFlags>(this));
  _questBindings.Observe(quest->IsCompleted(),
                         Callback<void(const bool&)>::Bind<&QuestGiverController::OnCompleted>(this));
  if (ctaWasShown) ShowCta();
}

void QuestGiverController::OnMarkerFlags(const bool& isActive, const bool& isCollected) {
  if (!isActive || isCollected) {
    HideMarker();
    // An inactive or collected quest leaves nothing to do here, so whoever waits on the
    // interaction is told it is over.
    _interactionDoneSignal.Notify();
    return;
  }
  ShowMarker();
}

// Reacts to the change, not the state: going from inactive to active visits once, a repeat of the
// same flags does not, and collecting only resets _wasAvailable.
void QuestGiverController::OnVisitFlags(const bool& isActive, const bool& isCollected) {
  const bool available = isActive && !isCollected;
  const bool becameAvailable = available && !_wasAvailable;
  _wasAvailable = available;
  if (becameAvailable) Visit();
}

void QuestGiverController::OnCompleted(const bool& isCompleted) {
  if (isCompleted) Visit();
}

void QuestGiverController::Visit() {
  if (_navigationSystem != nullptr) _navigationSystem->NavigateTo(gameObject());
}

void QuestGiverController::ToggleOn() {
  if (_quest.Value() != nullptr) ShowCta();
}

void QuestGiverController::ToggleOff() {
  HideCta();
}

// Builds the window's view model from the quest in the slot at the time of the call, so a tap
// after a quest change opens the new one.
bool QuestGiverController::PresentWindow() {
  IQuestModel* quest = _quest.Value();
  Context* context = GetContext();
  if (quest == nullptr || context == nullptr || _windowsSystem == nullptr) return false;
  return _windowsSystem->Present<QuestWindowView, QuestWindowViewModel>(
             QuestWindowView::VIEW_NAME, std::make_unique<QuestWindowViewModel>(*context, *quest)) != nullptr;
}

void QuestGiverController::ShowMarker() {
  // The final argument comes back to SetupMarker as its untyped giver pointer.
  if (_marker) _marker->Show(_canvasSystem, transform(), *this, this);
}

void QuestGiverController::HideMarker() {
  if (_marker) _marker->Hide();
}

void QuestGiverController::ShowCta() {
  if (!_cta) return;
  Transform* anchor = _ctaAnchor.Get();
  _cta->Show(_canvasSystem, anchor != nullptr ? *anchor : transform(), *this, this);
}

void QuestGiverController::HideCta() {
  if (_cta) _cta->Hide();
}

// The cast holds only because ShowMarker passes this controller. The quest is read here, when the
// view is ready, and not when the marker was requested.
void QuestGiverController::SetupMarker(GameObject& view, void* giver) {
  auto& self = *static_cast<QuestGiverController*>(giver);
  IQuestModel* quest = self._quest.Value();
  auto* billboard = view.GetComponent<QuestBillboardView>();
  if (quest != nullptr && billboard != nullptr)
    billboard->Setup(std::make_unique<QuestBillboardViewModel>(*quest));
}

void QuestGiverController::SetupCta(GameObject& view, void* giver) {
  auto& self = *static_cast<QuestGiverController*>(giver);
  IQuestModel* quest = self._quest.Value();
  auto* cta = view.GetComponent<QuestCtaTriggerView>();
  if (quest == nullptr || cta == nullptr) return;
  // The button's command can be run after the giver is gone, so it holds a Ref instead of a plain
  // pointer and then does nothing.
  Ref<QuestGiverController> alive(&self);
  cta->Setup(std::make_unique<QuestCtaTriggerViewModel>(*quest, [alive] {
    if (QuestGiverController* controller = alive.Get()) controller->PresentWindow();
  }));
}

// The view model refers to the quest's flag, so it is dropped here and the view stops following
// that quest.
void QuestGiverController::TeardownMarker(GameObject& view, void*) {
  if (auto* billboard = view.GetComponent<QuestBillboardView>()) billboard->DestroyViewModel();
}

void QuestGiverController::TeardownCta(GameObject& view, void*) {
  if (auto* cta = view.GetComponent<QuestCtaTriggerView>()) cta->DestroyViewModel();
}

void QuestGiverController::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  // The quests go with the level's systems, which are cleaned before the scene is torn down.
  _questBindings.DestroyAll();
  _listBindings.DestroyAll();
  if (QuestGiverView* view = _view.Get()) view->DestroyViewModel();
  HideCta();
  HideMarker();
  // Emptied after the body's view model is destroyed, so that view never reacts to the null. From
  // here on ToggleOn and PresentWindow find no quest and do nothing.
  _quest.Setup(nullptr);
  _canvasSystem = nullptr;
}

void QuestGiverController::OnDestroyImplementation() {
  _questBindings.DestroyAll();
  _listBindings.DestroyAll();
  // The body's view model follows this giver's quest slot, which goes with him.
  if (QuestGiverView* view = _view.Get()) view->DestroyViewModel();
  HideCta();
  HideMarker();
  // Sent last, once the HUD pieces are hidden, so a listener is not left waiting on a destroyed
  // giver.
  _interactionDoneSignal.Notify();
}

}  // namespace burrow
