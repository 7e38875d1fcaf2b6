#include "game/frame/base_game_system.hpp"

#include <algorithm>

namespace burrow {

BaseGameSystem::~BaseGameSystem() = default;

std::unique_ptr<IDestructibleModel> BaseGameSystem::ReleaseModel(const IDestructibleModel& model) {
  const auto found = std::find_if(_models.begin(), _models.end(),
                                  [&model](const auto& kept) { return kept.get() == &model; });
  if (found == _models.end()) return nullptr;
  std::unique_ptr<IDestructibleModel> released = std::move(*found);
  _models.erase(found);
  return released;
}

void BaseGameSystem::OnClean() {
  // Index loop: a model's Destroy may not register models, but must not invalidate our walk either.
  for (size_t i = 0; i < _models.size(); ++i) _models[i]->Destroy();
}

}  // namespace burrow
