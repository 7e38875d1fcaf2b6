#pragma once
// The account's save record: {"id":"<guid>"}, stored under "Account" with an empty record id
// (the file Account_).

#include <string>
#include <tuple>

#include "game/saves/save_record.hpp"

namespace burrow {

struct AccountSaveData {
  std::string id;

  static constexpr auto Members() { return std::tuple{JsonMember{"id", &AccountSaveData::id}}; }
  bool operator==(const AccountSaveData&) const = default;
};

}  // namespace burrow
