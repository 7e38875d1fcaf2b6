/*
 * Draws the ring of arrows around the hero from a set of records, each tying a tracked transform
 * to a view model and a scene object. CreateArrow adds every record and RemoveArrow is the one
 * place that drops them; the home, drop and quest lookups only borrow pointers into the owning
 * list, so RemoveArrow clears those first. Signals and ShowQuestArrows decide which arrows exist,
 * while LateUpdate moves this object to the hero, measures each target from there and discards
 * arrows whose target is gone.
 */
#include "game/poi/poi_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/number_culture.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/frame/injector.hpp"
#include "game/hero_drops/hero_drop_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/ui/ui_container.hpp"

namespace burrow {
namespace {

// Characters, not bytes: a culture's separator may take several bytes and still reads as one.
size_t CharacterCount(std::string_view text) {
  // In UTF-8 the bytes of the form 10xxxxxx continue a character, so only the others are counted:
  // "1.5" with a two-byte separator is 4 bytes but 3 characters.
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A linear ramp held within 0 and 1. With a start of 3 and a length of 2, distance 3 gives 0, 4
// gives 0.5, and 5 or more gives 1.
float FadeAlpha(float distance, float fadeInStartDist, float fadeDist) {
  // Written as a negation so that a NaN length also takes this branch; it keeps zero out of the
  // division below.
  if (!(fadeDist > 0.0f)) return distance >= fadeInStartDist ? 1.0f : 0.0f;
  return std::clamp((distance - fadeInStartDist) / fadeDist, 0.0f, 1.0f);
}

// The arrow mesh lies along its local +X; this turns it flat onto the ground along the look direction.
const glm::quat& ArrowLieDown() {
  static const glm::quat lieDown = Quaternion::Euler(90.0f, -90.0f, 0.0f);
  return lieDown;
}

}  // namespace

void POIController::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_canvasSystem);
}

// Prints with one decimal and then swaps the point for the culture's separator, so 12.34 becomes
// "12.3", or "12,3" where the separator is a comma.
std::string POIController::FormatDistance(float distance) {
  char digits[48];
  const int written = std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(distance));
  if (written <= 0) return "NaN";
  // snprintf returns the length the full text would need, which may exceed the buffer, so the view
  // is limited to what was really written, without the terminator.
  std::string_view text(digits, std::min(static_cast<size_t>(written), sizeof digits - 1));
  const size_t point = text.find('.');
  // Text without a point, such as that of an infinity, has nothing to swap and goes out as
  // printed.
  if (point == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, point));
  out += NumberCulture::Current().DecimalSeparator();
  out += text.substr(point + 1);
  return out;
}

void POIController::OnStart() {
  // The labels live on the rear HUD; the arrows find that layer through this object's container.
  UiNode* rearLayer = _canvasSystem != nullptr ? _canvasSystem->HUDRearLayer() : nullptr;
  auto* container = GetComponent<UiContainer>();
  if (container == nullptr) container = &gameObject().AddComponent<UiContainer>();
  if (rearLayer != nullptr) container->SetNode(rearLayer->Ref());

  ObserveHeroDrops();
  if (Transform* home = _homeLocation.Get()) {
    _homeRecord = &CreateArrow(IconOrNone(_homeIcon), _homeColor, *home);
    if (_resourcesSystem != nullptr) {
      Observe(_resourcesSystem->CargoSize(),
              Callback<void(const int32_t&)>::Bind<&POIController::OnCargoSizeChanged>(this), true);
    } else {
      // With no cargo count to follow, the home arrow stays hidden.
      _homeRecord->Model->SetVisible(false);
    }
  }
}

void POIController::ObserveHeroDrops() {
  // Looked up, not injected: a level without hero drops is no error.
  const Context* context = GetContext();
  if (context == nullptr) return;
  const std::list<HeroDropSystem*> drops = context->GetSystems<HeroDropSystem>();
  // If the context holds several drop systems, only the first one is observed.
  if (drops.empty()) return;
  Observe(drops.front()->HeroDropAdded(),
          Callback<void(HeroDropController* const&)>::Bind<&POIController::OnHeroDropAdded>(this));
  Observe(drops.front()->HeroDropRemoved(),
          Callback<void(HeroDropController* const&)>::Bind<&POIController::OnHeroDropRemoved>(this));
}

void POIController::OnHeroDropAdded(HeroDropController* const& drop) {
  if (drop != nullptr) AddDrop(drop->transform());
}

void POIController::OnHeroDropRemoved(HeroDropController* const& drop) {
  if (drop != nullptr) RemoveDrop(drop->transform());
}

void POIController::OnCargoSizeChanged(const int32_t& cargoSize) {
  // The record is null once the home target has been destroyed and LateUpdate has removed its
  // arrow, yet cargo changes can still arrive.
  if (_homeRecord != nullptr) _homeRecord->Model->SetVisible(cargoSize > 0);
}

std::optional<std::string> POIController::IconOrNone(const std::string& address) const {
  if (address.empty()) return std::nullopt;
  return address;
}

void POIController::AddDrop(Transform& drop) {
  // One arrow per transform: adding the same drop again changes nothing.
  if (DropArrow(drop) != nullptr) return;
  POIData& record = CreateArrow(IconOrNone(_dropIcon), _dropColor, drop);
  _dropRecords.push_back(DropRecord{Ref<Transform>(&drop), &record});
}

void POIController::RemoveDrop(const Transform& drop) {
  const Ref<Transform> key(const_cast<Transform*>(&drop));
  auto it = std::find_if(_dropRecords.begin(), _dropRecords.end(),
                         [&](const DropRecord& r) { return r.drop == key; });
  // A drop without an arrow is ignored, for example one whose arrow has already been removed.
  if (it == _dropRecords.end()) return;
  RemoveArrow(it->record);
}

// Adds missing arrows first, then removes stale ones. With arrows for quests a and b and a list of
// b and c, c gains an arrow, b keeps its own and a loses its arrow. A quest that already has an
// arrow keeps the target it was created with, even if the list now names another giver.
void POIController::ShowQuestArrows(std::span<const QuestArrowTarget> needed) {
  for (const QuestArrowTarget& target : needed) {
    if (target.giver == nullptr || QuestArrow(target.questId) != nullptr) continue;
    POIData& record = CreateArrow(std::nullopt, _questColor, *target.giver);
    _questRecords.push_back(QuestRecord{target.questId, &record});
  }
  // Collected first because RemoveArrow erases from _questRecords, which would invalidate the loop
  // over it.
  std::vector<POIData*> gone;
  for (const QuestRecord& quest : _questRecords) {
    const bool listed = std::any_of(needed.begin(), needed.end(), [&](const QuestArrowTarget& target) {
      return target.questId == quest.questId;
    });
    if (!listed) gone.push_back(quest.record);
  }
  for (POIData* record : gone) RemoveArrow(record);
}

const POIData* POIController::QuestArrow(std::string_view questId) const {
  for (const QuestRecord& quest : _questRecords) {
    if (quest.questId == questId) return quest.record;
  }
  return nullptr;
}

const POIData* POIController::DropArrow(const Transform& drop) const {
  const Ref<Transform> key(const_cast<Transform*>(&drop));
  for (const DropRecord& record : _dropRecords) {
    if (record.drop == key) return record.record;
  }
  return nullptr;
}

POIData& POIController::CreateArrow(std::optional<std::string> icon, const glm::vec4& color,
                                    Transform& trackingPoint) {
  auto record = std::make_unique<POIData>();
  record->Model = std::make_unique<POIViewModel>(std::move(icon), color);
  record->TrackingPoint = Ref<Transform>(&trackingPoint);
  Engine* engine = Engine::Current();
  Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  GameObject* made = nullptr;
  if (assets != nullptr && assets->HasPrefab(_arrowPrefab)) {
    made = assets->Instantiate(_arrowPrefab, &transform());
  } else if (!_warnedMissingPrefab) {
    // The arrows still point (and tests still measure them); they just show nothing.
    _warnedMissingPrefab = true;
    Debug::LogWarningF("POIController: no arrow prefab at '{0}'; arrows are invisible", _arrowPrefab);
  }
  // Reached without an engine, assets or prefab, or when instantiation gave nothing. The empty
  // object still gets positioned, so the record behaves like any other.
  if (made == nullptr) made = &gameObject().scene().CreateGameObject("POIArrow", &transform());
  record->ViewTransform = Ref<Transform>(&made->transform());
  if (auto* view = made->GetComponentInChildren<POIView>(true)) {
    record->View = Ref<POIView>(view);
    view->Setup(record->Model.get());
  }
  _activeRecords.push_back(std::move(record));
  // The record lives on the heap, so this reference survives growth of the vector and stays valid
  // until RemoveArrow drops the record.
  return *_activeRecords.back();
}

// The pointer is only compared until its owner is found, so null or an unknown record leaves
// everything as it was.
void POIController::RemoveArrow(POIData* record) {
  std::erase_if(_questRecords, [record](const QuestRecord& quest) { return quest.record == record; });
  std::erase_if(_dropRecords, [record](const DropRecord& drop) { return drop.record == record; });
  if (_homeRecord == record) _homeRecord = nullptr;
  auto it = std::find_if(_activeRecords.begin(), _activeRecords.end(),
                         [record](const std::unique_ptr<POIData>& kept) { return kept.get() == record; });
  if (it == _activeRecords.end()) return;
  // Taken out of the list before teardown, so the record is no longer listed while its parts are
  // dismantled, yet it and its view model live until this function returns.
  std::unique_ptr<POIData> removed = std::move(*it);
  _activeRecords.erase(it);
  // The view lets go of the view model it borrows (its bindings, and the pointer its own disable
  // would reach while the scene tears down) before the view model goes.
  if (POIView* view = removed->View.Get()) view->Setup(static_cast<POIViewModel*>(nullptr));
  if (Transform* arrow = removed->ViewTransform.Get()) gameObject().scene().Destroy(arrow->gameObject());
  removed->Model->Destroy();
}

void POIController::RemoveAllArrows() {
  while (!_activeRecords.empty()) RemoveArrow(_activeRecords.back().get());
}

// An explicitly set hero transform wins while it is alive; otherwise the heroes system gives the
// position, and without either this object does not move.
void POIController::FollowHero() {
  if (const Transform* hero = _heroTransform.Get()) {
    transform().setPosition(hero->position() + _heroFollowOffset);
    return;
  }
  if (HeroesSystem* heroes = FindHeroes())
    transform().setPosition(heroes->HeroPosition() + _heroFollowOffset);
}

HeroesSystem* POIController::FindHeroes() {
  const Context* context = GetContext();
  // The cached system belongs to one context, so a change of context discards it. A failed search
  // is not remembered and is repeated on the next call, which lets a system that appears later be
  // found.
  if (context != _heroesContext) {
    _heroesContext = context;
    _heroesSystem = nullptr;
  }
  if (_heroesSystem != nullptr || context == nullptr) return _heroesSystem;
  // Asked without the injector: a level without heroes (tools, tests) is no error.
  auto heroes = context->GetSystems<HeroesSystem>();
  if (!heroes.empty()) _heroesSystem = heroes.front();
  return _heroesSystem;
}

void POIController::LateUpdate() {
  if (!Started()) return;
  // Must come before the centre is read, since distances and arrow offsets are measured from this
  // object's new position.
  FollowHero();
  const glm::vec3 center = transform().position();
  std::vector<POIData*> lost;
  for (const auto& record : _activeRecords) {
    if (record->TrackingPoint.Get() == nullptr) {
      // Removal waits until the loop ends because RemoveArrow erases from the list being walked.
      lost.push_back(record.get());
      continue;
    }
    PlaceArrow(*record, center);
  }
  // A target destroyed without being removed (a drop picked up by the level's end) takes its arrow.
  for (POIData* record : lost) RemoveArrow(record);
}

void POIController::PlaceArrow(POIData& record, const glm::vec3& center) {
  const glm::vec3 target = record.TrackingPoint->position();
  const float dx = target.x - center.x;
  const float dz = target.z - center.z;
  const float distance = std::sqrt(dx * dx + dz * dz);
  POIViewModel& model = *record.Model;
  std::string text = FormatDistance(distance);
  // Counted before the text is moved into the model, as the radius below needs it.
  const size_t characters = CharacterCount(text);
  model.SetDistanceString(std::move(text));
  model.SetTextFlipped(dx < 0.0f);
  model.SetAlpha(FadeAlpha(distance, _fadeInStartDist, _fadeDist));
  Transform* arrow = record.ViewTransform.Get();
  if (arrow == nullptr) return;
  // Guards the divisions by distance. A target at the centre puts the arrow there too, with its
  // rotation left alone.
  const bool hasDirection = distance > kMinDirectionDistance;
  const glm::vec3 direction = hasDirection ? glm::vec3(dx / distance, 0.0f, dz / distance) : glm::vec3(0.0f);
  const float radius =
      _heroOffCenter + (model.HasIcon() ? _iconSize : 0.0f) + _charSize * static_cast<float>(characters);
  // The direction is in world axes but is written as a local offset, so the two agree only while
  // this object has no rotation or scale of its own.
  arrow->setLocalPosition(direction * radius);
  if (hasDirection) {
    // The right-hand factor applies first: the mesh is laid flat, then turned towards the target.
    arrow->setLocalRotation(Quaternion::LookRotation(glm::vec3(dx, 0.0f, dz), glm::vec3(0.0f, 1.0f, 0.0f)) *
                            ArrowLieDown());
  }
}

void POIController::OnDestroyImplementation() {
  RemoveAllArrows();
  _heroesSystem = nullptr;
  _heroesContext = nullptr;
}

// Does the same cleanup as OnDestroyImplementation. Whichever runs second finds no arrows left and
// does nothing more to them.
void POIController::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  RemoveAllArrows();
  _heroesSystem = nullptr;
  _heroesContext = nullptr;
}

}  // namespace burrow
