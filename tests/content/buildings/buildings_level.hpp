#pragma once
// The default level as the game starts it, with saves in a folder of the test's own that outlives
// one run: Restart() quits (the level saves) and loads the level again over the same saves, as a
// player closing and reopening the game.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/saves/file_storage.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

class BuildingsLevel {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  BuildingsLevel() {
    PersistentData::SetRoot(_dir.Path());
    Start();
  }
  ~BuildingsLevel() {
    _engine->Quit();
    PersistentData::SetRoot({});
  }
  BuildingsLevel(const BuildingsLevel&) = delete;
  BuildingsLevel& operator=(const BuildingsLevel&) = delete;

  bool IsLoaded() const { return _loaded; }
  // `whileClosed` runs between the two runs (to change the saves as nothing else could).
  void Restart(const std::function<void()>& whileClosed = {}) {
    _engine->Quit();
    _engine.reset();
    if (whileClosed) whileClosed();
    Start();
  }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) _engine->Tick(kFrame);
  }
  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }
  // A prefab placed in the level; it starts with the next frame.
  GameObject& Place(std::string_view address) { return *Assets::Get(*_engine).Instantiate(address); }
  Engine& GetEngine() { return *_engine; }

  // The saved text under a key, or nothing when no file holds it. Saves are written behind the
  // frame: run a frame (or restart) before reading.
  std::optional<std::string> File(std::string_view key) const {
    const std::filesystem::path path = Folder() / FileStorage::FileName(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(std::string_view key, const std::string& text) const {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / FileStorage::FileName(key), std::ios::binary) << text;
  }

 private:
  // The level's save folder: the one that holds its saves (a level may keep its own below the
  // common one).
  std::filesystem::path Folder() const {
    const std::filesystem::path root = _dir.Path() / FileStorage::SAVE_FOLDER;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file()) return it->path().parent_path();
    }
    return root;
  }
  void Start() {
    _engine = std::make_unique<Engine>("Buildings");
    _loaded = BuildDefaultLevel(*_engine).loaded;
    RunFor(0.1f);
  }

  TempDir _dir;
  std::unique_ptr<Engine> _engine;
  bool _loaded = false;
};

}  // namespace burrow::test
