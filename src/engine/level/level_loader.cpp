/*
 * Builds scene objects from a parsed LevelFile. Load opens a scene build and has Loading make the
 * trees one after another: Make creates an object, places it, applies its component values and
 * registers it by path and name. References between objects are queued as deferred steps and run
 * once the trees exist, so an entry can refer to one further down the file. Failures are gathered
 * in the result's problems, and an object that cannot be made is left out with its children.
 */
#include "engine/level/level_loader.hpp"

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/math/quaternion.hpp"

namespace burrow {
namespace {

// `_values` holds a callback that captures `this`, so a Loading must stay where it was
// constructed.
class Loading {
 public:
  Loading(Engine& engine, std::string_view file, LevelLoadResult& result)
      : _engine(engine),
        _file(file),
        _result(result),
        _values([this](const std::string& path) { return Resolve(path); }) {}

  // Makes `root` and everything below it, depth first in file order. The walk keeps its own stack:
  // children come from outside input, and how deep they go is no business of the call stack. Past
  // LevelFileReader::kMaxChildDepth (only a level built in code gets there) children are reported and
  // left out, as the scene's own walks over a hierarchy recurse.
  GameObject* MakeTree(const LevelObject& root) {
    struct Pending {
      const LevelObject* entry;
      GameObject* object;
      std::string path;
      size_t nextChild = 0;
    };
    std::string rootPath;
    GameObject* made = Make(root, nullptr, "", rootPath);
    if (made == nullptr) return nullptr;
    std::vector<Pending> stack;
    stack.push_back(Pending{&root, made, std::move(rootPath)});
    while (!stack.empty()) {
      Pending& top = stack.back();
      const std::vector<LevelObject>& children = top.entry->children;
      // The root alone is a stack of 1, so a stack of 65 means depth 64, the same limit the file
      // reader sets. Moving nextChild to the end skips the children and keeps the report to one.
      if (top.nextChild == 0 && !children.empty() &&
          stack.size() > static_cast<size_t>(LevelFileReader::kMaxChildDepth)) {
        Problem(top.entry->name, "children",
                fmt::format("nested more than {0} levels deep", LevelFileReader::kMaxChildDepth));
        top.nextChild = children.size();
      }
      if (top.nextChild < children.size()) {
        // Advanced before the push, so the walk resumes at the next sibling once this child's
        // subtree is done.
        const LevelObject& child = children[top.nextChild++];
        std::string path;
        if (GameObject* object = Make(child, &top.object->transform(), top.path, path)) {
          stack.push_back(Pending{&child, object, std::move(path)});  // `top` is stale from here
        }
        continue;
      }
      // Deactivated once its children exist, so they are made under an active parent.
      if (!top.entry->active) top.object->SetActive(false);
      stack.pop_back();
    }
    return made;
  }

  void ResolveReferences() {
    for (auto& step : _values.Deferred()) {
      // A step returns empty text on success. A failed one is reported, and its object stays in
      // the scene.
      if (std::string error = step(); !error.empty()) _result.problems.push_back(error);
    }
    _values.Deferred().clear();
  }

 private:
  // One object without its children; `path` receives its path in the level.
  GameObject* Make(const LevelObject& entry, Transform* parent, const std::string& parentPath,
                   std::string& path) {
    GameObject* object = nullptr;
    if (entry.prefab.empty()) {
      object = &_engine.scene().CreateGameObject(entry.name, parent);
    } else {
      Assets& assets = Assets::Get(_engine);
      if (!assets.HasPrefab(entry.prefab)) {
        Problem(entry.name, "prefab", fmt::format("unknown prefab '{0}'", entry.prefab));
        return nullptr;
      }
      object = assets.Instantiate(entry.prefab, parent);
      object->setName(entry.name);
    }
    Transform& transform = object->transform();
    transform.setLocalPosition(entry.position);
    transform.setLocalRotation(Quaternion::Euler(entry.rotation));
    transform.setLocalScale(entry.scale);

    // Marks where this object's deferred steps begin. If a value is refused, they are cut off
    // before the object is destroyed, so ResolveReferences does not run steps for an object that
    // is gone.
    const size_t deferredBefore = _values.Deferred().size();
    if (!ApplyComponents(entry, *object)) {
      _values.Deferred().resize(deferredBefore);
      _engine.scene().DestroyImmediate(*object);
      return nullptr;
    }
    // A top-level "Camp" has the path "Camp", and its child "Fire" has "Camp/Fire". emplace keeps
    // an existing entry, so of two objects with the same path the first made is the one found.
    path = parentPath.empty() ? entry.name : parentPath + "/" + entry.name;
    _byPath.emplace(path, object);
    _byName.emplace(entry.name, object);
    return object;
  }

  // Carries on after a problem so that one load can report several; a single one still makes Make
  // drop the object.
  bool ApplyComponents(const LevelObject& entry, GameObject& object) {
    bool ok = true;
    for (const auto& [typeName, values] : entry.components.items()) {
      const SceneFields::ComponentEntry* known = SceneFields::Find(typeName);
      if (known == nullptr) {
        Problem(entry.name, typeName, "unknown component");
        ok = false;
        continue;
      }
      Component* component = known->find(object);
      if (component == nullptr) {
        Problem(entry.name, typeName, "the object has no such component");
        ok = false;
        continue;
      }
      if (!values.is_object()) {
        Problem(entry.name, typeName, "expected an object of field values");
        ok = false;
        continue;
      }
      for (const auto& [field, value] : values.items()) {
        const std::string where = typeName + "." + field;
        auto setter = known->fields.find(field);
        if (setter == known->fields.end()) {
          Problem(entry.name, where, "unknown field");
          ok = false;
          continue;
        }
        // Limits the wrapping below to steps this setter queued; earlier ones already carry their
        // own prefix.
        const size_t before = _values.Deferred().size();
        if (std::string error = setter->second(*component, value, _values); !error.empty()) {
          Problem(entry.name, where, error);
          ok = false;
        }
        // Name the object and field when a reference fails to resolve later.
        for (size_t i = before; i < _values.Deferred().size(); ++i) {
          _values.Deferred()[i] = [step = std::move(_values.Deferred()[i]),
                                   prefix = fmt::format("{0}: object '{1}', field '{2}': ", _file, entry.name,
                                                        where)]() -> std::string {
            std::string error = step();
            // Empty text means success, so it must pass through without the prefix.
            return error.empty() ? error : prefix + error;
          };
        }
      }
    }
    return ok;
  }

  GameObject* Resolve(const std::string& path) const {
    if (auto it = _byPath.find(path); it != _byPath.end()) return it->second.Get();
    // Plain names are tried after exact paths. find on a multimap may return whichever equal entry
    // it likes, while lower_bound gives the earliest inserted.
    if (auto it = _byName.lower_bound(path); it != _byName.end() && it->first == path)
      return it->second.Get();
    return nullptr;
  }

  void Problem(std::string_view object, std::string_view field, std::string_view message) {
    _result.problems.push_back(
        fmt::format("{0}: object '{1}', field '{2}': {3}", _file, object, field, message));
  }

  Engine& _engine;
  std::string_view _file;
  LevelLoadResult& _result;
  SceneValueContext _values;
  std::map<std::string, Ref<GameObject>> _byPath;
  std::multimap<std::string, Ref<GameObject>> _byName;  // first made wins for plain names
};

}  // namespace

LevelLoadResult LevelLoader::Load(Engine& engine, const LevelFile& level, std::string_view fileName) {
  LevelLoadResult result;
  Scene& scene = engine.scene();
  scene.BeginBuild();
  {
    Loading loading(engine, fileName, result);
    for (const LevelObject& entry : level.objects) {
      if (GameObject* made = loading.MakeTree(entry)) result.roots.emplace_back(made);
    }
    // Must follow the loop: a reference may name an object from a later tree, which is not
    // registered until then.
    loading.ResolveReferences();
  }
  scene.EndBuild();
  return result;
}

}  // namespace burrow
