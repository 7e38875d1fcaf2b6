#pragma once
// Hands systems to the objects that need them. An object lists its injected fields in a member
// function `void Inject(Injector& in) { in(_saveSystem); in(_context); }`; a field of type Context*
// receives the injecting context, any other field the system registered under exactly its type (a
// concrete system class), searched in the context and then in its parents. A missing system logs
// "System of type {0} doesn't exists!" and sets the field to null. Fields not listed are never
// touched, and injecting twice stores the same references again.

#include <type_traits>
#include <typeindex>

#include "game/frame/i_system.hpp"

namespace burrow {

class Context;

class Injector final {
 public:
  // Serves `context`, which must outlive the injector (the context owns its injector).
  explicit Injector(Context& context) : _context(context) {}
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  Context& GetContext() const { return _context; }

  // Injects one field.
  template <typename T>
  void operator()(T*& field) const {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Context>) {
      field = &_context;
    } else {
      static_assert(std::is_polymorphic_v<T>, "only systems (or the Context) are injected");
      field = static_cast<T*>(Resolve(typeid(T), &IsA<T>, &Cast<T>));
    }
  }

  // Injects every field the target lists in its Inject(Injector&); an object without one is left
  // as it is.
  template <typename T>
  void DoInject(T& target) {
    if constexpr (requires { target.Inject(*this); }) target.Inject(*this);
  }

  // Type-erased helpers of operator(); public only so the context can share them.
  using IsAFn = bool (*)(const ISystem&);
  using CastFn = void* (*)(ISystem&);
  template <typename T>
  static bool IsA(const ISystem& system) {
    return dynamic_cast<const T*>(&system) != nullptr;
  }
  template <typename T>
  static void* Cast(ISystem& system) {
    return static_cast<void*>(dynamic_cast<T*>(&system));
  }

 private:
  // The system registered under `type` as a T (here or in a parent), or null after logging.
  void* Resolve(std::type_index type, IsAFn isA, CastFn cast) const;

  Context& _context;
};

}  // namespace burrow
