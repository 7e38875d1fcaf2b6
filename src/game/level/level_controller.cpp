#include "game/level/level_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/publisher/publisher_sdk.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/time/time_controller.hpp"
#include "game/time/time_system.hpp"

namespace burrow {

std::filesystem::path LevelController::GetSavePath() {
  return PersistentData::Root() / "LevelSaves";
}

std::filesystem::path LevelController::GetUniqueSavePath() const {
  if (!_useUniqueSaveFile) return GetSavePath();
  return GetSavePath() / gameObject().scene().name();
}

void LevelController::InternalPreContextLoad(Stopwatch& stopWatch) {
  PublisherSdk::Instance().Setup();
  Debug::LogF("<color=yellow>LevelController: sdk init in {0} ms</color>", stopWatch.ElapsedMilliseconds());
}

std::unique_ptr<Context> LevelController::InternalContextLoad(Stopwatch& stopWatch) {
  // Tables, in the game's order; a table that cannot be read stops the start here.
  Debug::LogF("<color=yellow>LevelController: configs init in {0} ms</color>",
              stopWatch.ElapsedMilliseconds());
  const std::filesystem::path savePath = GetUniqueSavePath();
  Debug::Log("<color=yellow>LevelController: save path set to `" + savePath.string() + "`</color>");

  auto context = std::make_unique<Context>();
  // Systems, in the game's order (this is also the order of every lifecycle pass and of the frame
  // dispatch).
  // 2
  if (TimeController* timeController = _timeController.Get()) {
    context->Add(std::make_unique<TimeSystem>(*timeController));
  } else {
    Debug::LogError("LevelController: the scene has no TimeController; game time callbacks are off");
  }

  context->Initialize();
  Debug::LogF("<color=yellow>LevelController: injections init in {0} ms</color>",
              stopWatch.ElapsedMilliseconds());
  return context;
}

void LevelController::InternalPostContextLoad(Stopwatch& stopWatch, Context&) {
  Debug::LogF("<color=green>LevelController: total init in {0} ms</color>", stopWatch.ElapsedMilliseconds());
  if (Engine* engine = Engine::Current()) engine->setTargetFrameRate(60);
}

}  // namespace burrow
