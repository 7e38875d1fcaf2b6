#pragma once
// The configuration check of the heroes table: read and built as at level start; an error when it
// lacks the row "Rider" or "Worm" (the level cannot start without both); and a warning for every
// empty stat column an actor reads (its number would be 0), one line each naming the table, the
// row's line and the column. Whether the named stats exist is checked with the stats table.
//
//   ConfigCheckRegistry registry;
//   AddHeroesConfigChecks(registry);
//   return PrintConfigCheck(RunConfigCheck(registry, folder), std::cout);

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

// `address`: where the table is; the default is the level's default address.
void AddHeroesConfigChecks(ConfigCheckRegistry& registry, const std::string& address = "config/heroes.csv");

}  // namespace burrow
