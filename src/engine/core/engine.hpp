#pragma once
// Runs the game one frame at a time: time, physics steps, behaviours, services, destruction, in the
// order game code relies on. Headless runs and tests call Tick with a fixed delta, so a run with the
// same inputs and seed is repeatable.

#include <iterator>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/engine_service.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace burrow {

class Engine {
 public:
  explicit Engine(std::string sceneName = "Main");
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine being ticked (the innermost one alive); null when none.
  static Engine* Current();

  Scene& scene() { return *_scene; }
  Time& time() { return _time; }
  const Time& time() const { return _time; }

  // Adds a service that lives as long as the engine (see EngineService::Order for hook order). One
  // added from inside a hook joins the hooks after the current pass.
  template <typename T, typename... Args>
  T& AddService(Args&&... args) {
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *service;
    Entry entry{std::type_index(typeid(T)), service->Order(), std::move(service)};
    if (_hookDepth > 0) {
      _joining.push_back(std::move(entry));
    } else {
      Insert(std::move(entry));
    }
    return ref;
  }
  template <typename T>
  T* GetService() const {
    for (const auto* list : {&_services, &_joining}) {
      for (const auto& entry : *list) {
        if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.service.get());
      }
    }
    return nullptr;
  }

  // One frame; realDelta is in seconds and is capped at Time::kMaxRealDelta.
  void Tick(float realDelta);
  // Runs frames of a fixed delta (default 1/60 s).
  void Run(int frames, float delta = 1.0f / 60.0f);

  // OnApplicationQuit to every live behaviour and service, then the scene is torn down. Idempotent;
  // the destructor quits when nobody did.
  void Quit();
  bool hasQuit() const { return _quit; }

  // Frames per second the app aims for (the game asks for 60); headless runs ignore it.
  int targetFrameRate() const { return _targetFrameRate; }
  void setTargetFrameRate(int fps) { _targetFrameRate = fps; }

 private:
  struct Entry {
    std::type_index type;
    int order;
    std::unique_ptr<EngineService> service;
  };
  template <typename Hook>
  void ForEachService(Hook hook);
  void Insert(Entry entry);

  Time _time;
  std::unique_ptr<Scene> _scene;
  std::vector<Entry> _services;
  std::vector<Entry> _joining;  // added during a hook; inserted when the pass ends
  int _hookDepth = 0;
  Engine* _previous = nullptr;
  bool _quit = false;
  int _targetFrameRate = -1;
};

}  // namespace burrow
