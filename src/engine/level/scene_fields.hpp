#pragma once
// The scene values a component accepts from level files, listed once per component type:
//
//   SceneFields::Register<LevelController>("LevelController")
//       .Field("_useUniqueSaveFile", &LevelController::_useUniqueSaveFile)
//       .Field("_lootParent", &LevelController::_lootParent);
//
// A level file then sets them per object: "components": {"LevelController": {"_logSaves": true}}.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/level/scene_value.hpp"

namespace burrow {

class SceneFields {
 public:
  using Setter = std::function<std::string(Component&, const nlohmann::json&, SceneValueContext&)>;
  struct ComponentEntry {
    std::function<Component*(GameObject&)> find;
    std::map<std::string, Setter, std::less<>> fields;
  };

  template <typename T>
  class Builder {
   public:
    explicit Builder(ComponentEntry& entry) : _entry(entry) {}
    template <typename Member>
    Builder& Field(std::string name, Member T::*member) {
      _entry.fields[std::move(name)] = [member](Component& component, const nlohmann::json& value,
                                                SceneValueContext& context) {
        return scene_value::Read(value, static_cast<T&>(component).*member, context);
      };
      return *this;
    }
    // A value the component takes through a setter (a member function or any callable taking the
    // component and the value), for components whose settings are private and checked on the way in:
    //   .Property<float>("speed", &NavMeshAgent::setSpeed)
    // The value is read into a fresh `Value` first, so a wrong value leaves the component untouched. A
    // callable that returns text refuses the value with that message when the text is not empty
    // (names of primitives, enumerations).
    template <typename Value, typename Set>
    Builder& Property(std::string name, Set set) {
      static_assert(!scene_value::IsRef<Value>::value, "references are fields, not properties");
      _entry.fields[std::move(name)] = [set](Component& component, const nlohmann::json& value,
                                             SceneValueContext& context) {
        Value read{};
        std::string error = scene_value::Read(value, read, context);
        if (!error.empty()) return error;
        using Result = std::invoke_result_t<Set, T&, Value>;
        if constexpr (std::is_convertible_v<Result, std::string>) {
          return std::string(std::invoke(set, static_cast<T&>(component), std::move(read)));
        } else {
          std::invoke(set, static_cast<T&>(component), std::move(read));
          return std::string();
        }
      };
      return *this;
    }

    // A value no plain reader covers (a list of references with a verb each, say): the callable gets
    // the component, the raw value and the context, through which it defers its references as `Ref`
    // fields do. It returns an error text, and should leave the component untouched when it does.
    //   .Custom("_operateEvents", &SetOperateEvents)
    template <typename Set>
    Builder& Custom(std::string name, Set set) {
      _entry.fields[std::move(name)] = [set](Component& component, const nlohmann::json& value,
                                             SceneValueContext& context) -> std::string {
        return std::invoke(set, static_cast<T&>(component), value, context);
      };
      return *this;
    }

   private:
    ComponentEntry& _entry;
  };

  // Registers (or extends) the fields of a component type under the name level files use.
  template <typename T>
  static Builder<T> Register(std::string typeName) {
    ComponentEntry& entry = Entries()[std::move(typeName)];
    entry.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
    return Builder<T>(entry);
  }

  static const ComponentEntry* Find(std::string_view typeName) {
    auto& entries = Entries();
    auto it = entries.find(typeName);
    return it == entries.end() ? nullptr : &it->second;
  }

 private:
  static std::map<std::string, ComponentEntry, std::less<>>& Entries() {
    static std::map<std::string, ComponentEntry, std::less<>> entries;
    return entries;
  }
};

}  // namespace burrow
