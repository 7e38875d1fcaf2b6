#pragma once
// The level's registry of systems and the injector that hands them out. The level registers every
// system once (chained Add calls, in a fixed order), then Initialize() injects, initialises and
// connects them all in that order; Clean() ends them at application quit.
//
// Ownership: the context owns its systems until it is destroyed (after Clean); every reference it
// hands out is non-owning and valid for the life of the context. Main thread only.

#include <cassert>
#include <list>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/frame/i_system.hpp"
#include "game/frame/injector.hpp"

namespace burrow {

// A concrete system class that should also be found under a concrete base system class specialises
// this: `template <> struct RegisteredBaseOf<SpecialFooSystem> { using type = FooSystem; };`.
// Registration walks these links and stops at the first base that is abstract or not a system. Every
// system base of the game is abstract, so by default a system is registered under its own class only.
template <typename T>
struct RegisteredBaseOf {
  using type = void;
};

class Context final {
 public:
  // A context without parent (the level's), or one that falls back to `parent` for lookups and
  // initialises it first. The parent must outlive this context.
  explicit Context(Context* parent = nullptr);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Registers the system under its concrete class (and its RegisteredBaseOf chain) and takes
  // ownership. A class already registered logs "System of type {0} is already exists!" and keeps the
  // first instance; a system registered under no type at all is dropped at once. When the context is
  // already initialised, a new system is injected and initialised at once (it is connected by the
  // next Initialize()). Returns the context, so registrations are chained.
  template <typename T>
  Context& Add(std::unique_ptr<T> system) {
    static_assert(std::is_base_of_v<ISystem, T>, "only systems are registered");
    static_assert(!std::is_abstract_v<T>, "systems are registered under their concrete class");
    assert(system != nullptr);
    assert(typeid(*system) == typeid(T) && "pass the system as its concrete class");
    ISystem& instance = *system;
    _owned.push_back(std::move(system));
    if (!AddUnderClassAndBases<T>(instance)) _owned.pop_back();
    return *this;
  }

  // Injects, initialises and connects every system not yet through that step, in registration order
  // (the parent first). Calling it again runs no hook twice. An exception from a hook propagates and
  // the systems after it in that pass are not processed.
  Context& Initialize();

  // Calls Clean() once on every distinct system, in registration order. The registry stays as it is.
  void Clean();

  // The system registered under exactly T (a concrete system class), here or in a parent; null after
  // logging "System of type {0} doesn't exists!" when no context has it.
  template <typename T>
  T* GetInstanceByType() const {
    return static_cast<T*>(Resolve(typeid(T), &Injector::IsA<T>, &Injector::Cast<T>));
  }

  // The same without the error: for optional systems (effects a tool level leaves out).
  template <typename T>
  T* FindInstanceByType() const {
    return static_cast<T*>(Find(typeid(T), &Injector::IsA<T>, &Injector::Cast<T>));
  }

  // The system registered under exactly `type`, here or in a parent; null after logging the missing
  // system error.
  ISystem* GetInstanceByType(std::type_index type) const;

  // Appends every registered system that is a T (any interface or class), in registration order, then
  // those of the parent; returns `list`. A system registered under several classes appears once per
  // registration.
  template <typename T>
  std::list<T*>& GetSystems(std::list<T*>& list) const {
    for (const Entry& entry : _systems) {
      if (T* system = dynamic_cast<T*>(entry.system)) list.push_back(system);
    }
    if (_parent != nullptr) _parent->GetSystems(list);
    return list;
  }
  template <typename T>
  std::list<T*> GetSystems() const {
    std::list<T*> list;
    GetSystems(list);
    return list;
  }

  // Injects the fields any object lists in its Inject(Injector&) (systems, controllers, view models,
  // commands).
  template <typename T>
  void DoInject(T& target) {
    _injector.DoInject(target);
  }

  Injector& GetInjector() { return _injector; }
  Context* Parent() const { return _parent; }
  // True once Initialize() has finished once.
  bool IsInitialized() const { return _initialized; }

 private:
  friend class Injector;

  struct Entry {
    std::type_index type;
    ISystem* system;
  };

  template <typename T>
  bool AddUnderClassAndBases(ISystem& instance) {
    bool registered = Add(typeid(T), instance);
    using Base = typename RegisteredBaseOf<T>::type;
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "a base must be a base");
      if constexpr (std::is_base_of_v<ISystem, Base> && !std::is_abstract_v<Base>) {
        registered = AddUnderClassAndBases<Base>(instance) || registered;
      }
    }
    return registered;
  }

  // Registers one entry; returns false (after logging) when `type` is already registered.
  bool Add(std::type_index type, ISystem& system);

  // Searches here, then the parents; logs the missing-system error when nobody has it.
  void* Resolve(std::type_index type, Injector::IsAFn isA, Injector::CastFn cast) const;
  void* Find(std::type_index type, Injector::IsAFn isA, Injector::CastFn cast) const;

  std::vector<Entry> _systems;  // registration order; entries are never removed
  std::unordered_map<std::type_index, ISystem*> _byType;
  std::vector<std::unique_ptr<ISystem>> _owned;  // distinct systems, in order of registration
  Injector _injector;
  Context* _parent = nullptr;
  bool _initialized = false;
};

}  // namespace burrow
