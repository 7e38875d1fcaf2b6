#pragma once
// A configuration table that cannot be used: a number cell that does not parse (the import
// error), a duplicate row id, an enumeration name that names no member. Raised to whoever reads
// the table; the level start catches it, logs it and stops (see config_loader.hpp).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace burrow {

class ConfigError : public std::runtime_error {
 public:
  // rowIndex: position of the offending row in the list the table was built from, when known.
  explicit ConfigError(const std::string& message, std::optional<size_t> rowIndex = std::nullopt)
      : std::runtime_error(message), _rowIndex(rowIndex) {}

  const std::optional<size_t>& RowIndex() const { return _rowIndex; }

 private:
  std::optional<size_t> _rowIndex;
};

}  // namespace burrow
