#pragma once
// One row of the stats table: a stat's name and the formula that computes it from attributes
// (the values upgrades set) and the caller's base value.

#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class StatConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    return std::tuple{CsvColumn{"id", &StatConfigEntry::_id},
                      CsvColumn{"statFormula", &StatConfigEntry::_statFormula}};
  }

  StatConfigEntry() = default;
  StatConfigEntry(std::string id, std::string statFormula)
      : _id(std::move(id)), _statFormula(std::move(statFormula)) {}

  const std::string& Id() const override { return _id; }
  // The key consumers ask for; the same text as Id().
  const std::string& StatName() const { return _id; }
  const std::string& StatFormula() const { return _statFormula; }

 private:
  std::string _id;
  std::string _statFormula;
};

}  // namespace burrow
