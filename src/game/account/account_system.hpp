#pragma once
// Gives the player's installation a stable identifier: read from the save on start, made as a new
// random GUID when there is none, and written back at once so it survives from the first start on.

#include <string_view>

#include "game/account/account_model.hpp"
#include "game/frame/base_game_system.hpp"
#include "game/frame/injector.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

class AccountSystem final : public BaseGameSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "Account";

  void Inject(Injector& in) override { in(_saveSystem); }

  // The account model; null before the system is initialised.
  IAccountModel* Model() const { return _model; }

 protected:
  void OnInit() override;

 private:
  SaveSystem* _saveSystem = nullptr;
  AccountModel* _model = nullptr;
};

}  // namespace burrow
