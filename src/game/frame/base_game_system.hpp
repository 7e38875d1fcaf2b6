#pragma once
// A system that owns models: it registers each model it creates, and cleaning the system destroys
// them all, in the order they were registered.

#include <memory>
#include <utility>
#include <vector>

#include "game/frame/base_system.hpp"
#include "game/mvvm/i_destructible_model.hpp"

namespace burrow {

class BaseGameSystem : public BaseSystem {
 public:
  ~BaseGameSystem() override = 0;

 protected:
  BaseGameSystem() = default;

  // Takes ownership of the model and returns it, so a system creates, registers and keeps a model in
  // one step: `_heroModel = &Register(std::make_unique<HeroModel>(...));`. The model lives as long as
  // the system; it is destroyed (Destroy()) when the system is cleaned.
  template <typename T>
  T& Register(std::unique_ptr<T> model) {
    static_assert(std::is_base_of_v<IDestructibleModel, T>, "only destructible models are registered");
    T& kept = *model;
    _models.push_back(std::move(model));
    return kept;
  }

  // Stops owning the model: it is not destroyed by this call nor by cleaning. Returns the model's
  // ownership, or null when the model was not registered here.
  std::unique_ptr<IDestructibleModel> ReleaseModel(const IDestructibleModel& model);

  // Destroys every registered model in registration order. Systems that override OnClean call this.
  void OnClean() override;

 private:
  std::vector<std::unique_ptr<IDestructibleModel>> _models;
};

}  // namespace burrow
