/*
 * Turns a level source into a populated scene: its text is read, parsed into a LevelFile, then
 * used for the navigation mesh, the walls and the objects, in that order. Problems from parsing
 * and from object loading gather in one list that is logged and returned. Only a failure to read
 * or parse ends the load early.
 */
#include "content/level/level_scene.hpp"

#include <filesystem>

#include "engine/assets/text_assets.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/level/level_loader.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace {

std::optional<std::string> ReadSource(std::string_view source) {
  // Assets are tried first, so a name that is both an asset address and a file on disk gives the
  // asset.
  if (auto text = TextAssets::Load(source)) return text;
  // Not an asset address: the player named a file on the command line.
  const std::filesystem::path path{std::string(source)};
  std::error_code error;
  // The error_code overload reports a bad path as false instead of throwing; a directory ends here
  // too.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  auto read = PersistentData::ReadText(std::filesystem::absolute(path, error));
  if (!read) return std::nullopt;
  return std::move(read.value);
}

void AddWalls(Engine& engine, const LevelFile& level) {
  Scene& scene = engine.scene();
  Transform& parent = scene.CreateGameObject("Walls").transform();
  for (const LevelWall& wall : level.walls) {
    GameObject& object = scene.CreateGameObject(wall.name.empty() ? "Wall" : wall.name, &parent);
    object.transform().setPosition(wall.center);
    object.transform().setRotation(Quaternion::Euler(0.0f, wall.yaw, 0.0f));
    object.AddComponent<BoxCollider>(wall.size);
  }
}

void BuildNavigation(Engine& engine, const LevelFile& level) {
  NavMeshSource source;
  for (const LevelSurface& surface : level.surfaces) {
    source.surfaces.push_back(NavSurface{surface.outline, surface.height, surface.area, surface.name});
  }
  for (const LevelWall& wall : level.walls) {
    // Blockers take half extents while the collider in AddWalls takes the full size: a wall 4 wide
    // is passed here as 2, and both cover the same ground.
    source.blockers.push_back(NavBox{wall.center, wall.size * 0.5f, wall.yaw});
  }
  // Voxelising the level's ground is most of a start's work; it is done once per geometry and
  // kept with the player's data.
  const NavMeshCache cache(PersistentData::Root() / "NavCache");
  Navigation::Get(engine).SetMesh(cache.LoadOrBuild(level.name, source));
}

}  // namespace

std::optional<LevelFile> ReadLevelFile(std::string_view source, std::vector<std::string>& problems) {
  auto text = ReadSource(source);
  if (!text) {
    problems.push_back(
        fmt::format("{0}: no such level (neither a level under assets/ nor a readable file)", source));
    return std::nullopt;
  }
  return LevelFileReader::Parse(source, *text, problems);
}

LevelSceneResult LoadLevelScene(Engine& engine, std::string_view source) {
  LevelSceneResult result;
  auto level = ReadLevelFile(source, result.problems);
  if (!level) {
    for (const auto& problem : result.problems) Debug::LogError(problem);
    return result;
  }
  if (!level->name.empty()) engine.scene().setName(level->name);
  // The mesh and walls are in place before the loader runs, so objects it creates can already rely
  // on them.
  BuildNavigation(engine, *level);
  AddWalls(engine, *level);
  LevelLoadResult objects = LevelLoader::Load(engine, *level, source);
  result.problems.insert(result.problems.end(), objects.problems.begin(), objects.problems.end());
  // Parsing can succeed and still leave problems, so the list may hold the parser's as well as the
  // loader's.
  for (const auto& problem : result.problems) Debug::LogWarning(problem);
  result.objectCount = static_cast<int>(objects.roots.size());
  result.loaded = true;
  return result;
}

}  // namespace burrow
