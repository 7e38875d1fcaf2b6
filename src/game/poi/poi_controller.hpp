#pragma once
// The arrows around the hero that point at places worth going to: home while the hero carries
// cargo, every hero drop lying about, and the givers of quests waiting to be started or handed in.
// Every late frame the controller moves with the hero and lays each arrow on a ring around him,
// turned towards its target, with the distance written on it; arrows fade in with distance, so a
// target at the hero's feet shows none.
//
// Hero drops come and go with the drop system's signals (AddDrop / RemoveDrop); quests reach it
// through ShowQuestArrows until that system exists. World units for distances and offsets; the arrows are
// made from the prefab at
// `_arrowPrefab` under this object.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/poi/poi_data.hpp"
#include "game/poi/quest_arrow_target.hpp"

namespace burrow {

class CanvasSystem;
class Context;
class HeroDropController;
class HeroesSystem;
class ResourcesSystem;

class POIController final : public BaseGameEntityController {
 public:
  static constexpr std::string_view kDefaultArrowPrefab = "UI/POIArrow";
  // Below this planar distance an arrow has no direction and keeps the last one it had.
  static constexpr float kMinDirectionDistance = 1e-5f;

  // Scene values.
  glm::vec3 _heroFollowOffset{0.0f, 0.1f, 0.0f};
  // Ring radius before the icon and the text push the arrow further out.
  float _heroOffCenter = 1.5f;
  float _iconSize = 0.3f;
  // Ring growth per character of the distance text.
  float _charSize = 0.2f;
  // Arrows are invisible up to this distance and fully shown `_fadeDist` further; a `_fadeDist` of
  // 0 or less shows them at once past the start.
  float _fadeInStartDist = 3.0f;
  float _fadeDist = 2.0f;
  Ref<Transform> _homeLocation;
  std::string _homeIcon;
  glm::vec4 _homeColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string _dropIcon;
  glm::vec4 _dropColor{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 _questColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  std::string _arrowPrefab{kDefaultArrowPrefab};

  void Inject(Injector& in) override;
  // Before the arrows' labels, which follow the arrows in the same late pass.
  int ExecutionOrder() const override { return -100; }

  // The transform the ring follows; unset, the actor in control (HeroesSystem), else this object
  // stays where it is.
  void SetHeroTransform(Transform* hero) { _heroTransform = Ref<Transform>(hero); }

  // An arrow in the drop colour with the drop icon, until the drop is removed (or destroyed).
  void AddDrop(Transform& drop);
  void RemoveDrop(const Transform& drop);
  // The quests that need their giver: an arrow (no icon, quest colour) for each one whose giver has
  // registered and that has none yet; the arrows of quests not listed go.
  void ShowQuestArrows(std::span<const QuestArrowTarget> needed);

  // The records, for the HUD and tests; null when there is none.
  const POIData* HomeArrow() const { return _homeRecord; }
  const POIData* QuestArrow(std::string_view questId) const;
  const POIData* DropArrow(const Transform& drop) const;
  size_t ArrowCount() const { return _activeRecords.size(); }

  // The distance text: one decimal, the current culture's decimal separator, no grouping.
  static std::string FormatDistance(float distance);

 protected:
  void OnStart() override;
  void LateUpdate() override;
  void OnDestroyImplementation() override;
  void OnApplicationQuit() override;

 private:
  struct QuestRecord {
    std::string questId;
    POIData* record;
  };
  struct DropRecord {
    Ref<Transform> drop;
    POIData* record;
  };

  POIData& CreateArrow(std::optional<std::string> icon, const glm::vec4& color, Transform& trackingPoint);
  void RemoveArrow(POIData* record);
  void RemoveAllArrows();
  void PlaceArrow(POIData& record, const glm::vec3& center);
  void FollowHero();
  HeroesSystem* FindHeroes();
  void OnCargoSizeChanged(const int32_t& cargoSize);
  void ObserveHeroDrops();
  void OnHeroDropAdded(HeroDropController* const& drop);
  void OnHeroDropRemoved(HeroDropController* const& drop);
  std::optional<std::string> IconOrNone(const std::string& address) const;

  ResourcesSystem* _resourcesSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  Ref<Transform> _heroTransform;
  // Found on first need rather than injected (a level without heroes is no error), and kept: asking
  // the context every late frame builds a list on the heap.
  HeroesSystem* _heroesSystem = nullptr;
  const Context* _heroesContext = nullptr;
  std::vector<std::unique_ptr<POIData>> _activeRecords;
  std::vector<QuestRecord> _questRecords;
  std::vector<DropRecord> _dropRecords;
  POIData* _homeRecord = nullptr;
  bool _warnedMissingPrefab = false;
};

}  // namespace burrow
