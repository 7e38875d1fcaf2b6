/*
 * Runs the lifecycle hooks, setting the initialised and connected flags only after their hooks
 * return.
 */
#include "game/frame/base_system.hpp"

namespace burrow {

BaseSystem::~BaseSystem() = default;

void BaseSystem::Initialize() {
  OnInit();
  _initialized = true;
}

void BaseSystem::Connect() {
  OnConnect();
  _connected = true;
}

void BaseSystem::Clean() {
  OnClean();
}

}  // namespace burrow
