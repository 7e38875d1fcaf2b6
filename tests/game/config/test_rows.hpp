/*
 * Gives the reader and table tests two row types to fill, one mixing text, number, bool, enum and
 * double columns and one keyed by an index as well as an id. A row lists its CSV columns in a
 * constexpr Columns() as pairs of header name and member pointer. The reader can reach the private
 * fields through those pointers, and tests read the outcome back through the getters.
 */
#pragma once
// Row types shaped like the game's configuration rows, for the reader and table tests.

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/config/enum_utils.hpp"

namespace burrow::test {

// The values skip from 1 to 5, so Chest has value 5 at position 2 and code that mixes up value and
// position gives a wrong member.
enum class TestDropType { Resource = 0, Item = 1, Chest = 5 };
// The unnamed parameter just selects the overload for this enum; its value is not read.
constexpr auto EnumNames(TestDropType) {
  return std::array{EnumName{"Resource", TestDropType::Resource}, EnumName{"Item", TestDropType::Item},
                    EnumName{"Chest", TestDropType::Chest}};
}

class TestResourceRow final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    return std::tuple{CsvColumn{"id", &TestResourceRow::_id},
                      CsvColumn{"maxAmount", &TestResourceRow::_maxAmount},
                      CsvColumn{"name", &TestResourceRow::_name},
                      CsvColumn{"isCargo", &TestResourceRow::_isCargo},
                      CsvColumn{"weight", &TestResourceRow::_weight},
                      CsvColumn{"dropType", &TestResourceRow::_dropType},
                      CsvColumn{"precise", &TestResourceRow::_precise},
                      CsvColumn{"icon", &TestResourceRow::_icon, NotSerialized}};
  }

  const std::string& Id() const override { return _id; }
  int32_t MaxAmount() const { return _maxAmount; }
  const std::string& Name() const { return _name; }
  bool IsCargo() const { return _isCargo; }
  float Weight() const { return _weight; }
  // Parses the stored text on each call, so a misspelled cell goes unnoticed until a caller asks
  // for the enum.
  TestDropType DropType() const { return EnumUtils::ParseEnum<TestDropType>(_dropType); }
  double Precise() const { return _precise; }
  const std::string& Icon() const { return _icon; }

 private:
  std::string _id;
  int32_t _maxAmount = -7;  // not zero, so a test sees an empty cell overwrite it with 0
  std::string _name;
  bool _isCargo = true;
  float _weight = -7.0f;
  std::string _dropType;
  double _precise = 2.5;  // a type the reader cannot fill
  // Its column is marked NotSerialized, and the text is not empty, so a test can tell whether the
  // field was left alone.
  std::string _icon = "default-icon";
};

class TestUpgradeRow final : public IIndexedConfigTableEntry {
 public:
  static constexpr auto Columns() {
    return std::tuple{CsvColumn{"id", &TestUpgradeRow::_id}, CsvColumn{"upgrade", &TestUpgradeRow::_upgrade},
                      CsvColumn{"level", &TestUpgradeRow::_level}};
  }
  const std::string& Id() const override { return _id; }
  const std::string& Index() const override { return _upgrade; }
  int32_t Level() const { return _level; }

 private:
  std::string _id;
  std::string _upgrade;
  int32_t _level = 0;
};

}  // namespace burrow::test
