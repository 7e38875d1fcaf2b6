#pragma once
// A table by id whose rows are also grouped by an index key: the upgrades table keeps one row per
// upgrade level, indexed by the upgrade they belong to.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/config_table.hpp"

namespace burrow {

template <ConfigEntry T>
class IndexedConfigTable : public ConfigTable<T> {
  static_assert(IndexedConfigEntry<T>, "rows of an indexed table need an Index()");

 public:
  IndexedConfigTable() = default;
  // Each row is added to this table by id and then to the sub-table of its index (created at the
  // first row with that index); both follow the ConfigTable rules (an empty id is warned about by
  // each, a duplicate id throws ConfigError).
  explicit IndexedConfigTable(std::vector<T> rows)
      : ConfigTable<T>(std::move(rows), typename ConfigTable<T>::Unfilled{}) {
    for (size_t i = 0; i < this->_rows.size(); ++i) {
      const T& row = this->_rows[i];
      this->AddTableEntry(row, i);
      const std::string_view index = row.Index();
      auto it = _index.find(index);
      if (it == _index.end()) {
        it = _index.emplace(std::string(index), ConfigTable<T>()).first;
        _indexValues.emplace_back(index);
      }
      it->second.AddTableEntry(row, i);
    }
  }

  // The rows with this index, or null.
  const ConfigTable<T>* GetByIndex(std::string_view index) const {
    const auto it = _index.find(index);
    return it == _index.end() ? nullptr : &it->second;
  }
  // Every index key once, in order of first appearance.
  const std::vector<std::string>& IndexValues() const { return _indexValues; }

 private:
  std::map<std::string, ConfigTable<T>, std::less<>> _index;
  std::vector<std::string> _indexValues;
};

}  // namespace burrow
