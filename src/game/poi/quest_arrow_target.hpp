#pragma once
// A quest that needs the player to visit its giver (not started yet, or completed and waiting to be
// handed in), with the giver's object when it has registered; null until then.

#include <string>

namespace burrow {

class Transform;

struct QuestArrowTarget {
  std::string questId;
  Transform* giver = nullptr;
};

}  // namespace burrow
