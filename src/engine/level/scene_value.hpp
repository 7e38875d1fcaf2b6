#pragma once
// Conversion of one scene value from a level file (JSON) into a component field. Supported: bool,
// integers, float, double, text, glm vectors and colours ([x, y, ...]), lists of those, and weak
// references to other scene objects, named by their path in the level ("Base/Vault"), resolved once
// every object of the level exists.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

// Finds level objects by path, for reference fields; filled by the loader.
class SceneValueContext {
 public:
  using Resolver = std::function<GameObject*(const std::string& path)>;
  explicit SceneValueContext(Resolver resolver) : _resolver(std::move(resolver)) {}
  GameObject* Resolve(const std::string& path) const { return _resolver ? _resolver(path) : nullptr; }
  // References wait until the whole level exists; each returns an error text or empty.
  void Defer(std::function<std::string()> step) { _deferred.push_back(std::move(step)); }
  std::vector<std::function<std::string()>>& Deferred() { return _deferred; }

 private:
  Resolver _resolver;
  std::vector<std::function<std::string()>> _deferred;
};

namespace scene_value {

template <typename T>
struct IsRef : std::false_type {};
template <typename U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename U>
struct IsVector<std::vector<U>> : std::true_type {
  using Element = U;
};

// Whether a double read from a level file fits `T` (finite, within its range).
template <typename T>
bool InRange(double number) {
  return std::isfinite(number) && std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
}

// Reads `value` into `out`; returns an error text (empty on success). `out` is untouched on error.
template <typename T>
std::string Read(const nlohmann::json& value, T& out, SceneValueContext& context) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return "expected true or false";
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    if (!value.is_number_integer()) return "expected an integer";
    using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int32_t, T>>;
    // Compared in their own signedness: a large unsigned number read as int64 would wrap around.
    if (value.is_number_unsigned()) {
      const auto number = value.get<uint64_t>();
      if (std::cmp_greater(number, Limits::max())) return "integer out of range";
      out = static_cast<T>(number);
    } else {
      const auto number = value.get<int64_t>();
      if (std::cmp_less(number, Limits::min()) || std::cmp_greater(number, Limits::max())) {
        return "integer out of range";
      }
      out = static_cast<T>(number);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return "expected a number";
    const double number = value.get<double>();
    if (!InRange<T>(number)) return "number out of range";
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return "expected a text";
    out = value.get<std::string>();
  } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                       std::is_same_v<T, glm::vec4>) {
    constexpr int n = T::length();
    if (!value.is_array() || static_cast<int>(value.size()) != n)
      return "expected a list of " + std::to_string(n) + " numbers";
    T read{};
    for (int i = 0; i < n; ++i) {
      const nlohmann::json& item = value[static_cast<size_t>(i)];
      if (!item.is_number()) return "expected a list of " + std::to_string(n) + " numbers";
      const double number = item.template get<double>();
      if (!InRange<float>(number)) return "number out of range";
      read[i] = static_cast<float>(number);
    }
    out = read;
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    if (value.is_null()) {
      out.Reset();
      return {};
    }
    if (!value.is_string()) return "expected the path of a scene object";
    const std::string path = value.get<std::string>();
    context.Defer([&out, path, &context]() -> std::string {
      GameObject* object = context.Resolve(path);
      if (object == nullptr) return "no scene object at '" + path + "'";
      if constexpr (std::is_same_v<Target, GameObject>) {
        out = object;
      } else {
        Target* component = object->GetComponent<Target>();
        if (component == nullptr) return "scene object '" + path + "' has no such component";
        out = component;
      }
      return {};
    });
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return "expected a list";
    T read;
    read.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if constexpr (IsRef<typename IsVector<T>::Element>::value) {
        static_assert(!IsRef<typename IsVector<T>::Element>::value, "lists of references are not supported");
      }
      if (std::string error = Read(value[i], read[i], context); !error.empty()) {
        return "item " + std::to_string(i) + ": " + error;
      }
    }
    out = std::move(read);
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be set from a level file");
  }
  return {};
}

}  // namespace scene_value
}  // namespace burrow
