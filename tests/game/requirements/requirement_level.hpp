#pragma once
// The part of a level requirements live in: saves in a temporary folder, the player's items, and the
// requirement system, optionally with quests faked by the test.

#include <memory>
#include <vector>

#include "game/economy/item_system.hpp"
#include "game/frame/context.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

class RequirementLevel {
 public:
  explicit RequirementLevel(IQuestLookup* quests = nullptr) {
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false));
    context.Add(std::make_unique<ItemSystem>(ConfigTable(
        std::vector<ItemConfigEntry>{{"rusty_key", "Key"}, {"bridge_pass", "Key"}, {"old_map", "generic"}})));
    auto system = std::make_unique<RequirementSystem>();
    system->SetQuestLookup(quests);
    context.Add(std::move(system));
    context.Initialize();
    items = context.GetInstanceByType<ItemSystem>();
    requirements = context.GetInstanceByType<RequirementSystem>();
  }
  ~RequirementLevel() { Stop(); }
  // Ends the level as application quit does.
  void Stop() {
    if (stopped) return;
    stopped = true;
    context.Clean();
  }
  RequirementLevel(const RequirementLevel&) = delete;
  RequirementLevel& operator=(const RequirementLevel&) = delete;

  TempDir dir;
  Context context;
  ItemSystem* items = nullptr;
  RequirementSystem* requirements = nullptr;
  bool stopped = false;
};

}  // namespace burrow::test
