#pragma once
// This game's level controller: the scene data of the level (table addresses, containers, scene
// controllers, flags), the tables it loads and the systems it registers, in the game's fixed order.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/level/base_level_controller.hpp"
#include "game/level/level_configs_provider.hpp"

namespace burrow {

class MainCanvasController;
class LevelView;
class PlayerManager;
class TimeController;
class WindowsController;

class LevelController final : public BaseLevelController {
 public:
  // Scene data, in declaration order.
  LevelConfigsProvider _configsProvider;
  Ref<Transform> _particleFxParent;
  Ref<Transform> _lootParent;
  Ref<PlayerManager> _playerManager;
  Ref<TimeController> _timeController;
  Ref<WindowsController> _windowsController;
  Ref<MainCanvasController> _mainCanvasController;
  Ref<LevelView> _levelView;
  bool _useUniqueSaveFile = false;
  bool _logSaves = false;
  bool _logAnalytics = false;

  // The save folder: the persistent-data folder joined with "LevelSaves".
  static std::filesystem::path GetSavePath();
  // With _useUniqueSaveFile, a folder named after the active scene below the save folder (the name
  // escaped as record keys are, so it never points elsewhere); else the save folder.
  std::filesystem::path GetUniqueSavePath() const;

 protected:
  void InternalPreContextLoad(Stopwatch& stopWatch) override;
  std::unique_ptr<Context> InternalContextLoad(Stopwatch& stopWatch) override;
  void InternalPostContextLoad(Stopwatch& stopWatch, Context& context) override;
};

}  // namespace burrow
