#pragma once
// A table with many rows per id, kept in file order: an enemy's drop rows share the enemy's id.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/config_table_entry.hpp"

namespace burrow {

template <typename T>
class IMultiConfigTable {
 public:
  virtual ~IMultiConfigTable() = default;
  // The rows of this id in file order, or null when the id has none. Lives as long as the table.
  virtual const std::vector<T>* GetById(std::string_view id) const = 0;
};

template <ConfigEntry T>
class MultiConfigTable final : public IMultiConfigTable<T> {
 public:
  MultiConfigTable() = default;
  // Appends each row to the list of its id.
  explicit MultiConfigTable(std::vector<T> rows) {
    for (T& row : rows) {
      const std::string_view id = row.Id();
      auto it = _entries.find(id);
      if (it == _entries.end()) {
        it = _entries.emplace(std::string(id), std::vector<T>()).first;
        _ids.emplace_back(id);
      }
      it->second.push_back(std::move(row));
    }
  }

  const std::vector<T>* GetById(std::string_view id) const override {
    const auto it = _entries.find(id);
    return it == _entries.end() ? nullptr : &it->second;
  }
  // Every id once, in order of first appearance.
  const std::vector<std::string>& Ids() const { return _ids; }

 private:
  std::map<std::string, std::vector<T>, std::less<>> _entries;
  std::vector<std::string> _ids;
};

}  // namespace burrow
