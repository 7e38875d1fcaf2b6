#include "app/shell/level_launch.hpp"

#include <system_error>
#include <vector>

#include "app/shell/level_selection.hpp"
#include "content/level/default_level.hpp"
#include "engine/log/debug.hpp"
#include "game/level/base_level_controller.hpp"

namespace burrow {
namespace {

// The prefab the game's levels start from (registered by the content layer's level prefabs).
constexpr std::string_view kLevelControllerPrefab = "Level/LevelController";

// Walks the tree with its own stack: how deep a level's children go is the file's business.
bool NamesPrefab(const std::vector<LevelObject>& objects, std::string_view prefab) {
  std::vector<const LevelObject*> pending;
  for (const LevelObject& object : objects) pending.push_back(&object);
  while (!pending.empty()) {
    const LevelObject* object = pending.back();
    pending.pop_back();
    if (object->prefab == prefab) return true;
    for (const LevelObject& child : object->children) pending.push_back(&child);
  }
  return false;
}

}  // namespace

std::optional<LevelPlan> LevelLaunch::Prepare(const std::optional<std::string>& argument,
                                              const std::filesystem::path& assetsRoot) {
  const std::string_view wanted = argument ? std::string_view(*argument) : kDefaultLevelName;
  const LevelChoice choice = LevelSelection::Resolve(wanted, assetsRoot);
  if (!choice.path) {
    Debug::LogError(argument ? choice.error : "The default level is missing: " + choice.error);
    return std::nullopt;
  }
  LevelRead read = LevelSelection::Read(*choice.path);
  if (!read.level) {
    for (const std::string& problem : read.problems) Debug::LogError(problem);
    Debug::LogError(read.error);
    return std::nullopt;
  }
  return LevelPlan{*choice.path, std::move(*read.level)};
}

std::string LevelLaunch::SceneName(const LevelPlan& plan) {
  return plan.file.name.empty() ? plan.path.stem().string() : plan.file.name;
}

bool LevelLaunch::Load(Engine& engine, const LevelPlan& plan) {
  // Absolute, so the loader reads this very file: it takes relative names for the game's own assets
  // first, and "levels/x.json" in the working folder would otherwise load the shipped one.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(plan.path, error);
  const std::string source = (error ? plan.path : absolute).string();
  const LevelSceneResult result = LoadLevel(engine, source);
  if (!result.loaded) {
    // Read a moment ago; the loader has logged what changed since.
    Debug::LogErrorF("Level file '{0}' could not be loaded", source);
    return false;
  }
  // A level without a controller is a plain scene and plays as one. A controller the loader had to
  // leave out (its entry named above), or one that stopped its start (a configuration table failed,
  // and said why), leaves nothing of the game to play.
  const auto* controller = engine.scene().FindObjectOfType<BaseLevelController>(true);
  if (controller == nullptr && NamesPrefab(plan.file.objects, kLevelControllerPrefab)) {
    Debug::LogErrorF("Level '{0}' did not start: its level controller was left out (see above)", source);
    return false;
  }
  if (controller != nullptr && !controller->IsLoaded()) {
    Debug::LogErrorF("Level '{0}' did not start: its level controller could not load the game", source);
    return false;
  }
  const size_t skipped = result.problems.size();
  if (skipped > 0) {
    Debug::LogWarningF("Level '{0}' plays without the {1} entries reported above", source, skipped);
  }
  Debug::LogF("Level '{0}' ({1}): {2} objects, {3} surfaces, {4} walls", engine.scene().name(), source,
              result.objectCount, plan.file.surfaces.size(), plan.file.walls.size());
  return true;
}

}  // namespace burrow
