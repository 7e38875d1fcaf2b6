#include "game/frame/context.hpp"

#include "engine/log/debug.hpp"
#include "game/frame/type_name.hpp"

namespace burrow {

Context::Context(Context* parent) : _injector(*this), _parent(parent) {}

Context::~Context() {
  // Later systems may hold references to earlier ones until they are gone: drop them first.
  while (!_owned.empty()) _owned.pop_back();
}

bool Context::Add(std::type_index type, ISystem& system) {
  if (_byType.contains(type)) {
    Debug::LogErrorF("System of type {0} is already exists!", ShortTypeName(type));
    return false;
  }
  _byType.emplace(type, &system);
  _systems.push_back(Entry{type, &system});
  if (_initialized && !system.Initialized()) {
    // A late system gets its references before its OnInit, like every other system did.
    _injector.DoInject(system);
    system.Initialize();
  }
  return true;
}

Context& Context::Initialize() {
  if (_parent != nullptr) _parent->Initialize();
  // Index loops: a hook may register further systems, which then join the remaining passes.
  for (size_t i = 0; i < _systems.size(); ++i) {
    ISystem& system = *_systems[i].system;
    if (!system.Initialized()) _injector.DoInject(system);
  }
  for (size_t i = 0; i < _systems.size(); ++i) {
    ISystem& system = *_systems[i].system;
    if (!system.Initialized()) system.Initialize();
  }
  for (size_t i = 0; i < _systems.size(); ++i) {
    ISystem& system = *_systems[i].system;
    if (!system.Connected()) system.Connect();
  }
  _initialized = true;
  return *this;
}

void Context::Clean() {
  for (size_t i = 0; i < _owned.size(); ++i) _owned[i]->Clean();
}

ISystem* Context::GetInstanceByType(std::type_index type) const {
  return static_cast<ISystem*>(Resolve(
      type, [](const ISystem&) { return true; },
      [](ISystem& system) { return static_cast<void*>(&system); }));
}

void* Context::Find(std::type_index type, Injector::IsAFn isA, Injector::CastFn cast) const {
  const auto found = _byType.find(type);
  if (found != _byType.end() && isA(*found->second)) return cast(*found->second);
  return _parent != nullptr ? _parent->Find(type, isA, cast) : nullptr;
}

void* Context::Resolve(std::type_index type, Injector::IsAFn isA, Injector::CastFn cast) const {
  void* const system = Find(type, isA, cast);
  if (system == nullptr) Debug::LogErrorF("System of type {0} doesn't exists!", ShortTypeName(type));
  return system;
}

void* Injector::Resolve(std::type_index type, IsAFn isA, CastFn cast) const {
  return _context.Resolve(type, isA, cast);
}

}  // namespace burrow
