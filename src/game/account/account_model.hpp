/*
 * Carries one id, fixed at construction, and gives it out both through the account interface and
 * as a record ready for saving.
 */
#pragma once
// The account system's model: holds the installation id.

#include <string>
#include <utility>

#include "game/account/account_save_data.hpp"
#include "game/account/i_account_model.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow {

class AccountModel final : public ObservableModel<IAccountModel>, public IAccountModel {
 public:
  explicit AccountModel(std::string id) : _id(std::move(id)) {}

  const std::string& Id() const override { return _id; }
  AccountSaveData GetSaveData() const { return AccountSaveData{_id}; }

 private:
  // Const, so a reference returned by Id() shows the same text for the model's lifetime.
  const std::string _id;
};

}  // namespace burrow
