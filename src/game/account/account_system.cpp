#include "game/account/account_system.hpp"

#include <memory>
#include <optional>
#include <string>

#include "engine/random/guid.hpp"

namespace burrow {

void AccountSystem::OnInit() {
  std::optional<AccountSaveData> saved;
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<AccountSaveData>(SAVE_KEY, "");
  // A record without an id is no account at all: a new one is made (and saved below).
  std::string id = saved && !saved->id.empty() ? saved->id : Guid::NewGuidText();
  _model = &Register(std::make_unique<AccountModel>(std::move(id)));
  if (_saveSystem != nullptr) _saveSystem->Serialize(SAVE_KEY, "", _model->GetSaveData());
}

}  // namespace burrow
