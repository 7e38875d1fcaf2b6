#pragma once
// How a configuration row type names its columns. Each row type lists its columns once, in a
// static Columns() function returning a tuple of CsvColumn (column name without the field's
// leading underscore, pointer to the field):
//
//   class ResourceEntryConfig final : public IConfigTableEntry {
//    public:
//     static constexpr auto Columns() {
//       return std::tuple{CsvColumn{"id", &ResourceEntryConfig::_id},
//                         CsvColumn{"maxAmount", &ResourceEntryConfig::_maxAmount},
//                         CsvColumn{"icon", &ResourceEntryConfig::_icon, NotSerialized}};
//     }
//    private:
//     std::string _id; int32_t _maxAmount = 0; std::string _icon;
//   };
//
// Text, bool, int32_t and float fields are read from cells; a field of any other type is listed
// but never filled (the reader warns). A column marked NotSerialized is not read at all: a file
// column of that name is reported like a column the row does not have.

#include <concepts>
#include <string_view>
#include <tuple>

namespace burrow {

enum class CsvSerialization { Serialized = 0, NotSerialized = 1 };
inline constexpr CsvSerialization NotSerialized = CsvSerialization::NotSerialized;

template <typename Row, typename Member>
struct CsvColumn {
  std::string_view name;  // exact, case-sensitive column name, without the leading underscore
  Member Row::*member = nullptr;
  CsvSerialization serialization = CsvSerialization::Serialized;
};

template <typename Row, typename Member>
CsvColumn(std::string_view, Member Row::*) -> CsvColumn<Row, Member>;
template <typename Row, typename Member>
CsvColumn(std::string_view, Member Row::*, CsvSerialization) -> CsvColumn<Row, Member>;

// A row type the CSV reader can fill: default-constructible with a static column table.
template <typename T>
concept CsvRow = std::default_initializable<T> && std::movable<T> && requires {
  T::Columns();
};

}  // namespace burrow
