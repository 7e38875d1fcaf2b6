#pragma once
// The default level, Rustwater Flats, started as the game starts it: its level controller loads
// the shipped tables and registers every system; saves go to a temporary data folder. Quitting
// (the destructor) cleans the level before the scene is torn down, as the game does.

#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

class RustwaterLevel {
 public:
  RustwaterLevel() {
    PersistentData::SetRoot(_dir.Path());
    _level = &_engine.scene().CreateGameObject("Level").AddComponent<LevelController>();
  }
  ~RustwaterLevel() {
    _engine.Quit();
    PersistentData::SetRoot({});
  }
  RustwaterLevel(const RustwaterLevel&) = delete;
  RustwaterLevel& operator=(const RustwaterLevel&) = delete;

  bool IsLoaded() const { return _level->IsLoaded(); }
  Context& GetContext() { return *_level->GetLevelContext(); }
  template <typename T>
  T& Get() {
    return *GetContext().GetInstanceByType<T>();
  }
  // One frame: objects created since the last one start.
  void Tick() { _engine.Tick(1.0f / 60.0f); }
  Scene& GetScene() { return _engine.scene(); }

 private:
  TempDir _dir;
  Engine _engine{"Rustwater"};
  LevelController* _level = nullptr;
};

}  // namespace burrow::test
