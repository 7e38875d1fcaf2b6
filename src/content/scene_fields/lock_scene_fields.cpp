/*
 * Binds level data keys to the level lock and the quest lock. Each registers its own keys first,
 * then RegisterShared adds those of their common base to the same builder. Most values are stored
 * at once, but the targets of the operate events are paths to scene objects, so their lookup is
 * deferred through the context. Until then an entry holds its verb and no looked-up target.
 */
#include "content/scene_fields/lock_scene_fields.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/level/scene_fields.hpp"
#include "game/requirements/level_lock_controller.hpp"
#include "game/requirements/quest_lock_controller.hpp"

namespace burrow {
namespace {

// The shared fields live on the base, which a builder of the concrete controller cannot name as its
// own member: read them through the controller instead.
template <auto Member, typename T>
std::string SetShared(T& lock, const nlohmann::json& value, SceneValueContext& context) {
  // The base member is read in place through the cast, and whatever message Read returns becomes
  // this setter's result.
  return scene_value::Read(value, static_cast<BaseLockController&>(lock).*Member, context);
}

// [{"activate": "Path"}, {"deactivate": "Path"}]: every item is checked before the list changes, then
// each target is looked up once the whole level exists.
std::string SetOperateEvents(BaseLockController& lock, const nlohmann::json& value,
                             SceneValueContext& context) {
  if (!value.is_array()) return "expected a list of {\"activate\": path} or {\"deactivate\": path}";
  // Parsed items wait here as path and verb, true meaning activate. An error in a later item can
  // then return without having touched the lock's list.
  std::vector<std::pair<std::string, bool>> read;
  read.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& item = value[i];
    // An item must hold exactly one key, so {"activate": "A", "deactivate": "B"} is refused. The
    // size test also guards begin(), which has no element to give in an empty object.
    const bool oneVerb = item.is_object() && item.size() == 1;
    const std::string verb = oneVerb ? item.begin().key() : std::string();
    // The order matters: when oneVerb is false the rest is skipped, so begin() is not read on an
    // item that is no object or is empty.
    if (!oneVerb || (verb != "activate" && verb != "deactivate") || !item.begin().value().is_string()) {
      return "item " + std::to_string(i) + ": expected {\"activate\": path} or {\"deactivate\": path}";
    }
    read.emplace_back(item.begin().value().get<std::string>(), verb == "activate");
  }
  // The list gets its full length before any lookup is deferred, because the lookups write by
  // index. This replaces earlier entries, and an empty array clears them.
  lock._operateEvents.assign(read.size(), SceneObjectAction{});
  for (size_t i = 0; i < read.size(); ++i) {
    lock._operateEvents[i]._activate = read[i].second;
    // The path is moved into the lambda because the local list is gone once this function returns.
    // The lock and the context are captured by reference, so both must still exist when the
    // deferred step runs.
    context.Defer([&lock, &context, i, path = std::move(read[i].first)]() -> std::string {
      GameObject* target = context.Resolve(path);
      // A failed lookup reports the item's index, counted from 0, and leaves that entry in the
      // list without setting its target.
      if (target == nullptr) return "item " + std::to_string(i) + ": no scene object at '" + path + "'";
      lock._operateEvents[i]._target = target;
      return {};
    });
  }
  return {};
}

std::string SetLevelToUnlock(LevelLockController& lock, int32_t level) {
  // Levels count from 1 here, so 0 and negative numbers are refused and the previous level stays.
  if (level < 1) return "expected a level of 1 or more";
  lock._levelToUnlock = level;
  return {};
}

template <typename T>
void RegisterShared(SceneFields::Builder<T>& builder) {
  // Takes the builder by reference and adds the shared keys to it. Keys added here appear on both
  // locks.
  builder.Custom("_objectToOperate", &SetShared<&BaseLockController::_objectToOperate, T>)
      .Custom("_operateEvents",
              [](T& lock, const nlohmann::json& value, SceneValueContext& context) {
                // T converts to its base here, so one ordinary function handles the events of both
                // lock types.
                return SetOperateEvents(lock, value, context);
              })
      .Custom("_reverse", &SetShared<&BaseLockController::_reverse, T>)
      .Custom("_activateOnFirstLoad", &SetShared<&BaseLockController::_activateOnFirstLoad, T>)
      .Custom("_navigateOnFirstLoad", &SetShared<&BaseLockController::_navigateOnFirstLoad, T>)
      .Custom("_navigateWhenUnlocked", &SetShared<&BaseLockController::_navigateWhenUnlocked, T>);
}

}  // namespace

void RegisterLockSceneFields() {
  // The builder is kept in a named variable because RegisterShared takes a non-const reference,
  // which cannot bind to a temporary.
  auto level = SceneFields::Register<LevelLockController>("LevelLockController");
  level.Property<int32_t>("_levelToUnlock", &SetLevelToUnlock)
      .Field("_showLevelLockUi", &LevelLockController::_showLevelLockUi)
      .Field("_levelLockViewPrefab", &LevelLockController::_levelLockViewPrefab);
  RegisterShared(level);
  auto quest = SceneFields::Register<QuestLockController>("QuestLockController");
  quest.Field("_questId", &QuestLockController::_questId)
      .Field("_showQuestLockUi", &QuestLockController::_showQuestLockUi)
      .Field("_questLockViewPrefab", &QuestLockController::_questLockViewPrefab);
  RegisterShared(quest);
}

}  // namespace burrow
