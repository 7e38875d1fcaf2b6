/*
 * Maps addresses to prefab builders and known sprite names, and answers asynchronous requests at
 * frame start. Requests collect in a pending list that is swapped with a serving list before any
 * callback runs, so callbacks can queue more without disturbing the loop. Immediate and queued
 * instantiation both go through Build, which reports an unknown address only by returning null and
 * leaves the warning to its caller.
 */
#include "engine/assets/assets.hpp"

#include "engine/log/debug.hpp"

namespace burrow {

Assets& Assets::Get(Engine& engine) {
  if (auto* existing = engine.GetService<Assets>()) return *existing;
  Assets& added = engine.AddService<Assets>();
  // Instantiate takes its scene from this pointer, so the registry has to be created through Get.
  added._engine = &engine;
  return added;
}

void Assets::RegisterPrefab(std::string address, PrefabFactory factory) {
  _prefabs.insert_or_assign(std::move(address), std::move(factory));
}

bool Assets::HasPrefab(std::string_view address) const {
  return _prefabs.find(address) != _prefabs.end();
}

void Assets::RegisterSprite(std::string address) {
  _sprites.insert(std::move(address));
}

bool Assets::HasSprite(std::string_view address) const {
  return _sprites.find(address) != _sprites.end();
}

GameObject* Assets::Build(Scene& scene, std::string_view address, Transform* parent) {
  auto it = _prefabs.find(address);
  if (it == _prefabs.end()) return nullptr;
  scene.BeginBuild();
  GameObject& root = it->second(scene);
  // Attached before EndBuild, so components already have their parent when they wake; false keeps
  // the local pose.
  if (parent != nullptr) root.transform().SetParent(parent, false);
  scene.EndBuild();
  return &root;
}

GameObject* Assets::Instantiate(std::string_view address, Transform* parent) {
  GameObject* built = Build(_engine->scene(), address, parent);
  if (built == nullptr) Debug::LogWarningF("Asset not found at address '{0}'", address);
  return built;
}

void Assets::InstantiateAsync(std::string address, Transform* parent, Completion onComplete,
                              Failure onFailed) {
  _pending.push_back(Request{std::move(address), Ref<Transform>(parent), parent != nullptr,
                             std::move(onComplete), std::move(onFailed)});
}

SpriteLoadId Assets::LoadSpriteAsync(std::string address, SpriteLoaded onLoaded) {
  // Incremented before use, so the first id is 1 and 0 stays free to mean no load.
  const SpriteLoadId id = ++_lastSpriteLoad;
  _pendingSprites.push_back(SpriteRequest{id, std::move(address), std::move(onLoaded)});
  return id;
}

void Assets::CancelSpriteLoad(SpriteLoadId id) {
  if (id == 0) return;
  // Looks in the serving list too, because a callback may cancel a later load of the batch now
  // running. Clearing the callback instead of erasing the request keeps the indices in
  // ServeSprites valid.
  for (auto* list : {&_pendingSprites, &_servingSprites}) {
    for (SpriteRequest& request : *list) {
      if (request.id == id) request.onLoaded = nullptr;
    }
  }
}

void Assets::ServeSprites() {
  _servingSprites.swap(_pendingSprites);
  // Indexed: a callback may cancel a later request of this batch (which clears its callback in place).
  for (size_t i = 0; i < _servingSprites.size(); ++i) {
    SpriteRequest& request = _servingSprites[i];
    if (!request.onLoaded) continue;
    const bool found = HasSprite(request.address);
    // The insert succeeds only for an address not reported before, which limits the warning to
    // once per address.
    if (!found && _missingSpritesReported.insert(request.address).second) {
      Debug::LogWarningF("Asset not found at address '{0}'", request.address);
    }
    // Moved out first, so a callback that cancels its own load clears an empty slot and not the
    // function being run.
    SpriteLoaded onLoaded = std::move(request.onLoaded);
    request.onLoaded = nullptr;
    onLoaded(request.address, found);
  }
  _servingSprites.clear();
}

void Assets::OnFrameStart(Engine& engine) {
  // Sprites come first, so a sprite load requested by a prefab's completion waits for the next
  // frame.
  ServeSprites();
  // Requests made while serving wait for the next frame, as if they were still streaming.
  _serving.swap(_pending);
  for (auto& request : _serving) {
    Transform* parent = request.hasParent ? request.parent.Get() : nullptr;
    GameObject* built = Build(engine.scene(), request.address, parent);
    if (built == nullptr) {
      if (request.onFailed) {
        request.onFailed(request.address);
      } else {
        Debug::LogWarningF("Asset not found at address '{0}'", request.address);
      }
      continue;
    }
    if (request.onComplete) request.onComplete(*built);
  }
  _serving.clear();
}

}  // namespace burrow
