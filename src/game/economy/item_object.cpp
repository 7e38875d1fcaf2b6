/*
 * Keeps a copy of an item's row, resolves its icon among the engine's sprites and applies the item
 * by switching on its type. Parameters are parsed anew at each application, through helpers that
 * give nothing for a missing or mistyped value. Power-ups are checked in full first, because the
 * step that creates the projectiles dereferences the same parameters. Initialize has to come
 * first: without a row, applying does nothing.
 */
#include "game/economy/item_object.hpp"

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/economy/resources_system.hpp"

namespace burrow {
namespace {

std::optional<std::string> TextParameter(const nlohmann::ordered_json& parameters, const char* name) {
  const auto found = parameters.find(name);
  if (found == parameters.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<int32_t> IntParameter(const nlohmann::ordered_json& parameters, const char* name) {
  const auto found = parameters.find(name);
  // A quoted "5" is refused, and so is 5.0, which JSON parsing stores as a float.
  if (found == parameters.end() || !found->is_number_integer()) return std::nullopt;
  const int64_t value = found->get<int64_t>();
  // Reading 64 bits first lets 3000000000 be refused here instead of being narrowed to a wrong
  // amount.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> FloatParameter(const nlohmann::ordered_json& parameters, const char* name) {
  const auto found = parameters.find(name);
  if (found == parameters.end() || !found->is_number()) return std::nullopt;
  return found->get<float>();
}

}  // namespace

void ItemObject::Initialize(const ItemConfigEntry& configEntry, Engine* engine) {
  _itemConfigEntry = configEntry;
  // Cleared first, so initializing again with an empty or unknown address does not keep the former
  // icon.
  _icon.reset();
  const std::string& address = configEntry.IconAddress();
  if (address.empty()) return;
  if (engine != nullptr && Assets::Get(*engine).HasSprite(address)) {
    _icon = address;
    return;
  }
  Debug::LogError("Failed to load icon sprite from address: " + address);
}

void ItemObject::ApplyItem(ResourcesSystem& resourcesSystem, Transform* applyTransform, Engine* engine) {
  if (!_itemConfigEntry) return;
  const nlohmann::ordered_json parameters =
      _itemConfigEntry->GetParameters().value_or(nlohmann::ordered_json::object());
  switch (_itemConfigEntry->Type()) {
    case ItemType::Resource: {
      const std::optional<std::string> resourceType = TextParameter(parameters, "resourceType");
      const std::optional<int32_t> amount = IntParameter(parameters, "amount");
      if (resourceType && amount) resourcesSystem.PlayerCollectResources(*resourceType, *amount);
      return;
    }
    case ItemType::Health:
      (void)FloatParameter(parameters, "health");  // read; healing items have no effect yet
      return;
    case ItemType::PowerUp: {
      const auto count = IntParameter(parameters, "numberOfProjectiles");
      // This tests presence, not value: a count of 0 passes and is dropped below without a log.
      const bool complete = count && FloatParameter(parameters, "damage") &&
                            FloatParameter(parameters, "distance") && FloatParameter(parameters, "speed") &&
                            TextParameter(parameters, "projectilePrefab");
      if (!complete) {
        Debug::LogError("Error: Missing parameters for power up item");
        return;
      }
      if (*count <= 0) return;
      ApplyPowerUp(applyTransform, engine);
      return;
    }
    default:
      Debug::LogErrorF("Error: item type {0} not supported", _itemConfigEntry->TypeName());
      return;
  }
}

// Relies on ApplyItem having found both parameters; the dereferences below have no check of their
// own.
void ItemObject::ApplyPowerUp(Transform* applyTransform, Engine* engine) {
  const nlohmann::ordered_json parameters = *_itemConfigEntry->GetParameters();
  const int32_t count = *IntParameter(parameters, "numberOfProjectiles");
  const std::string prefab = *TextParameter(parameters, "projectilePrefab");
  if (engine == nullptr) return;
  const glm::vec3 origin = applyTransform != nullptr ? applyTransform->position() : glm::vec3(0.0f);
  const glm::vec3 spawnPoint = origin + glm::vec3(0.0f, PROJECTILE_HEIGHT, 0.0f);
  for (int32_t i = 0; i < count; ++i) {
    // The point is captured by value because creation may finish after this method has returned. A
    // count of 3 makes three requests for the same point.
    Assets::Get(*engine).InstantiateAsync(
        prefab, nullptr,
        [spawnPoint](GameObject& projectile) { projectile.transform().setPosition(spawnPoint); },
        [](std::string_view address) {
          Debug::LogErrorF("ItemObject: failed to create power up projectile {0}", address);
        });
  }
}

}  // namespace burrow
