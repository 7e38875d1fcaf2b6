#pragma once
// A level file played as the game plays it, headless, over a save folder that outlives one run so
// Restart() is the player closing and reopening the game. The stick can be held like a thumb on the
// screen, and the HUD read through the UI tree's text, so a test sees what the player sees.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/saves/file_storage.hpp"

namespace burrow::test {

class LevelRun {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  LevelRun(std::filesystem::path root, std::string source)
      : _root(std::move(root)), _source(std::move(source)) {
    PersistentData::SetRoot(_root);
    Start();
  }
  ~LevelRun() {
    if (_engine) _engine->Quit();
  }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  bool Loaded() const { return _loaded; }
  void Restart() {
    Quit();
    Start();
  }
  // The level saves as the game does when it is closed.
  void Quit() {
    if (_engine) _engine->Quit();
    _engine.reset();
  }
  Engine& GetEngine() { return *_engine; }

  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }
  template <typename T>
  T* Find(std::string_view name) {
    GameObject* object = _engine->scene().Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  void Tick() {
    for (const auto& each : everyFrame) {
      if (each) each();
    }
    _engine->Tick(kFrame);
  }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Tick();
  }
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Tick();
    return done();
  }

  glm::vec3 HeroPosition() { return System<HeroesSystem>().HeroPosition(); }
  // The stick held so the actor in control heads along `direction` on the ground, read against the
  // camera's yaw as the player's thumb reads the screen.
  void Steer(const glm::vec3& direction) {
    const Transform* camera = _manager != nullptr ? _manager->CameraTransform() : nullptr;
    glm::vec3 forward = camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = camera != nullptr ? camera->right() : glm::vec3(1.0f, 0.0f, 0.0f);
    forward.y = right.y = 0.0f;
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    if (glm::length(flat) < 1e-4f) return Let();
    flat = glm::normalize(flat);
    const glm::vec2 axes(glm::dot(flat, glm::normalize(right)), glm::dot(flat, glm::normalize(forward)));
    PlayerInput::Get(*_engine).joystick().SetHeldAxes(axes, true);
  }
  void Let() { PlayerInput::Get(*_engine).joystick().SetHeldAxes(glm::vec2(0.0f), false); }
  // Walks the hero to `point` (within `near` on the ground); false when not there in time.
  bool WalkTo(const glm::vec3& point, float seconds, float near = 0.5f) {
    const bool reached = RunUntil(
        [&] {
          const glm::vec3 to = point - HeroPosition();
          if (glm::length(glm::vec2(to.x, to.z)) < near) return true;
          Steer(to);
          return false;
        },
        seconds);
    Let();
    return reached;
  }

  // The text of the HUD node at `path` as the UI tree shows it, "<not shown>" when it is not.
  std::string Text(const std::string& path) {
    SceneCanvas* canvas = SceneCanvas::Main(_engine->scene());
    if (canvas == nullptr) return "<no canvas>";
    std::istringstream lines(UiTreeText::Format(canvas->canvas()));
    std::optional<std::string> found;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(path + " ")) found = line;
    }
    if (!found) return "<not shown>";
    const size_t begin = found->find(" text=\"");
    if (begin == std::string::npos) return "";
    return found->substr(begin + 7, found->find('"', begin + 7) - begin - 7);
  }

  // The saved text under a key, or nothing. Saves are written behind the frame: quit or run a
  // frame first.
  std::optional<std::string> File(std::string_view key) const {
    const std::filesystem::path root = _root / FileStorage::SAVE_FOLDER;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file() || it->path().filename() != FileStorage::FileName(key)) continue;
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return std::nullopt;
  }

  std::vector<std::function<void()>> everyFrame;

 private:
  void Start() {
    _engine = std::make_unique<Engine>("LevelRun");
    const LevelSceneResult result = LoadLevel(*_engine, _source);
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    _loaded = result.loaded && result.problems.empty();
    if (!_loaded) return;
    _engine->Tick(kFrame);
    _manager = _engine->scene().FindObjectOfType<PlayerManager>();
  }

  std::filesystem::path _root;
  std::string _source;
  std::unique_ptr<Engine> _engine;
  PlayerManager* _manager = nullptr;
  bool _loaded = false;
};

}  // namespace burrow::test
