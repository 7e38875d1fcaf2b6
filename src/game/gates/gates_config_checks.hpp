#pragma once
// The configuration check of the gates table: read and built as the level reads it, then each row
// is checked against the tables it names, one line per problem naming the table, the row's line
// and the column:
// - requiredItemId is empty or a row of the items table;
// - requiredLevel is a level of the progress table (a gate waiting for a level that does not
//   exist never opens).

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

struct GatesConfigAddresses {
  std::string gates = "config/gates.csv";
  std::string items = "config/items.csv";
  std::string progress = "config/progress.csv";
};

void AddGatesConfigChecks(ConfigCheckRegistry& registry, const GatesConfigAddresses& addresses = {});

}  // namespace burrow
