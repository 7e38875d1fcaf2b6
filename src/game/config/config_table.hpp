#pragma once
// A read-only table of configuration rows, one row per id, in load order.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "game/config/config_error.hpp"
#include "game/config/config_table_entry.hpp"
#include "game/config/type_name.hpp"

namespace burrow {

template <typename T>
class IConfigTable {
 public:
  virtual ~IConfigTable() = default;
  // The row with this id, or null. The pointer lives as long as the table.
  virtual const T* GetById(std::string_view id) const = 0;
  // Every row that was added, in load order.
  virtual const std::vector<const T*>& Entries() const = 0;
};

template <ConfigEntry T>
class IndexedConfigTable;

template <ConfigEntry T>
class ConfigTable : public IConfigTable<T> {
 public:
  ConfigTable() = default;
  // Adds each row in order. A row with an empty id is skipped with the warning "ConfigTable of
  // {0}, entry id is null"; a second row with an id already present throws ConfigError (the table
  // cannot be built).
  explicit ConfigTable(std::vector<T> rows) : _rows(std::move(rows)) {
    for (size_t i = 0; i < _rows.size(); ++i) AddTableEntry(_rows[i], i);
  }

  // Rows are referred to by address, so a table moves but never copies.
  ConfigTable(ConfigTable&&) noexcept = default;
  ConfigTable& operator=(ConfigTable&&) noexcept = default;
  ConfigTable(const ConfigTable&) = delete;
  ConfigTable& operator=(const ConfigTable&) = delete;

  const T* GetById(std::string_view id) const override {
    const auto it = _entries.find(id);
    return it == _entries.end() ? nullptr : it->second;
  }
  const std::vector<const T*>& Entries() const override { return _order; }
  size_t Count() const { return _order.size(); }

 protected:
  friend class IndexedConfigTable<T>;

  struct Unfilled {};
  // Takes the rows without adding them; a derived table adds them in its own order.
  ConfigTable(std::vector<T> rows, Unfilled) : _rows(std::move(rows)) {}

  // Adds one row that outlives this table; rowIndex is its position in the list the table was
  // built from (named in the duplicate error).
  void AddTableEntry(const T& row, size_t rowIndex) {
    const std::string_view id = row.Id();
    if (id.empty()) {
      Debug::LogWarningF("ConfigTable of {0}, entry id is null", TypeNameOf<T>());
      return;
    }
    const auto [it, added] = _entries.try_emplace(std::string(id), &row);
    if (!added) {
      throw ConfigError(fmt::format("ConfigTable of {0}, duplicate entry id {1}", TypeNameOf<T>(), id),
                        rowIndex);
    }
    _order.push_back(&row);
  }

  std::vector<T> _rows;  // owned rows (empty for a sub-table, whose rows belong to its parent)

 private:
  std::map<std::string, const T*, std::less<>> _entries;
  std::vector<const T*> _order;
};

}  // namespace burrow
