#pragma once
// A level's economy with real saves: a save folder in a temporary directory, and a context built
// anew for every start with the save system first, as the level does. Stopping cleans the context,
// so a test can start again and see what was saved.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "game/frame/context.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

class SavedLevel {
 public:
  SavedLevel() = default;
  ~SavedLevel() { Stop(); }
  SavedLevel(const SavedLevel&) = delete;
  SavedLevel& operator=(const SavedLevel&) = delete;

  // Registers the save system and then `systems`, in order, and initialises the context.
  template <typename... Systems>
  Context& Start(std::unique_ptr<Systems>... systems) {
    Stop();
    _context = std::make_unique<Context>();
    _context->Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(Folder()), false));
    (_context->Add(std::move(systems)), ...);
    _context->Initialize();
    return *_context;
  }

  void Stop() {
    if (_context == nullptr) return;
    _context->Clean();
    _context.reset();
  }

  template <typename T>
  T& Get() {
    return *_context->GetInstanceByType<T>();
  }

  std::filesystem::path Folder() const { return _dir.Path() / "LevelSaves"; }

  // The saved text under a storage key, or nothing when no file exists.
  std::optional<std::string> File(const std::string& key) const {
    std::ifstream in(Folder() / FileStorage::FileName(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void Write(const std::string& key, const std::string& text) const {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / FileStorage::FileName(key), std::ios::binary) << text;
  }

 private:
  TempDir _dir;
  std::unique_ptr<Context> _context;
};

}  // namespace burrow::test
