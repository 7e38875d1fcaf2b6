#pragma once
// A callback with identity, for observers: two callbacks are the same callback when they are bound
// to the same owner and the same operation, whatever else they carry. Subscribing the same callback
// twice therefore keeps one subscription, and unsubscribing needs no handle: build the callback again.
//
//   auto cb = Callback<void(const int&)>::Bind<&HealthView::OnHealthChanged>(this);
//   auto cb = Callback<void(const int&)>::Bind(this, [this](const int& v) { ... });  // owner key
//
// A lambda's operation is its closure type, so the same lambda expression bound to the same owner
// key is the same callback (its captured values do not take part in the comparison). Lambdas are
// stored inline: they must be trivially copyable and at most three pointers large (capture `this`
// and a pointer or two; keep anything bigger in the owner). A callback never allocates, and copying
// one is a plain copy. The owner must outlive every subscription of the callback.

#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace burrow {

template <typename Signature>
class Callback;

template <typename... Args>
class Callback<void(Args...)> {
 public:
  // Bytes available for a lambda's captures.
  static constexpr size_t STORAGE_SIZE = 3 * sizeof(void*);

  // The empty callback: absent, never called by observables.
  Callback() = default;

  // Calls `Member` (a member function taking Args) on `owner`.
  template <auto Member, typename Owner>
  static Callback Bind(Owner* owner) {
    static_assert(std::is_member_function_pointer_v<decltype(Member)>, "Bind<&Class::Operation>(object)");
    static_assert(std::is_invocable_v<decltype(Member), Owner*, Args...>,
                  "the operation must take these arguments");
    assert(owner != nullptr);
    Callback callback;
    callback._owner = static_cast<const void*>(owner);
    callback._invoke = &InvokeMember<Member, Owner>;
    return callback;
  }

  // Calls the free (or static) function `Function`; it has no owner.
  template <auto Function>
  static Callback Bind() {
    static_assert(std::is_invocable_v<decltype(Function), Args...>, "the function must take these arguments");
    Callback callback;
    callback._invoke = &InvokeFunction<Function>;
    return callback;
  }

  // Calls `function` (usually a lambda), identified by `ownerKey` and the function's type.
  template <typename Function>
  static Callback Bind(const void* ownerKey, Function function) {
    static_assert(std::is_invocable_v<const Function&, Args...>, "the callable must take these arguments");
    static_assert(std::is_trivially_copyable_v<Function> && std::is_trivially_destructible_v<Function>,
                  "capture only pointers and plain values; keep the rest in the owner");
    static_assert(sizeof(Function) <= STORAGE_SIZE && alignof(Function) <= alignof(void*),
                  "capture at most three pointers; keep the rest in the owner");
    Callback callback;
    callback._owner = ownerKey;
    callback._invoke = &InvokeStored<Function>;
    ::new (static_cast<void*>(callback._storage)) Function(std::move(function));
    return callback;
  }

  // Calls the bound operation. Must not be empty.
  void operator()(Args... args) const {
    assert(_invoke != nullptr);
    _invoke(*this, std::forward<Args>(args)...);
  }

  explicit operator bool() const { return _invoke != nullptr; }
  const void* Owner() const { return _owner; }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a._owner == b._owner && a._invoke == b._invoke;
  }

 private:
  using Invoker = void (*)(const Callback&, Args...);

  template <auto Member, typename Owner>
  static void InvokeMember(const Callback& self, Args... args) {
    std::invoke(Member, static_cast<Owner*>(const_cast<void*>(self._owner)), std::forward<Args>(args)...);
  }

  template <auto Function>
  static void InvokeFunction(const Callback&, Args... args) {
    std::invoke(Function, std::forward<Args>(args)...);
  }

  template <typename Function>
  static void InvokeStored(const Callback& self, Args... args) {
    const auto& function = *std::launder(reinterpret_cast<const Function*>(self._storage));
    std::invoke(function, std::forward<Args>(args)...);
  }

  const void* _owner = nullptr;
  Invoker _invoke = nullptr;
  alignas(void*) unsigned char _storage[STORAGE_SIZE] = {};
};

}  // namespace burrow
