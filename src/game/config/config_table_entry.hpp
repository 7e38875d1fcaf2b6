#pragma once
// What a keyed table needs from its rows: an id, and for indexed tables an index key too.
// Row types normally return their `_id` (and `_index`-like) columns.

#include <concepts>
#include <string>
#include <string_view>

namespace burrow {

class IConfigTableEntry {
 public:
  virtual ~IConfigTableEntry() = default;
  // The row's id; empty when the table has no id column (such rows are skipped by tables).
  virtual const std::string& Id() const = 0;

 protected:
  IConfigTableEntry() = default;
  IConfigTableEntry(const IConfigTableEntry&) = default;
  IConfigTableEntry& operator=(const IConfigTableEntry&) = default;
  IConfigTableEntry(IConfigTableEntry&&) = default;
  IConfigTableEntry& operator=(IConfigTableEntry&&) = default;
};

class IIndexedConfigTableEntry : public IConfigTableEntry {
 public:
  // The key rows are grouped by in an IndexedConfigTable (for example an upgrade's id, shared by
  // all its levels).
  virtual const std::string& Index() const = 0;
};

template <typename T>
concept ConfigEntry = requires(const T& row) {
  { row.Id() } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept IndexedConfigEntry = ConfigEntry<T> && requires(const T& row) {
  { row.Index() } -> std::convertible_to<std::string_view>;
};

}  // namespace burrow
