#pragma once
// The debug cheats: every group the level's systems offer, collected once they are connected (in
// their registration order), and the small UI service a running cheat asks for a text, a choice or
// a confirmation. Registered in every build; whether the player can reach the cheats window is
// ShowShop (a debug build, or a run asked for cheats).
//
// There is no input view for texts yet: a text entry logs that and submits its starting value, so
// every cheat that asks for a number applies its default.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cheats/i_cheat_list_entry.hpp"
#include "game/cheats/i_cheat_ui_manager.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"

namespace burrow {

class Context;
class WindowsSystem;

class CheatSystem final : public BaseSystem, public ICheatUIManager {
 public:
  explicit CheatSystem(bool showShop) : _showShop(showShop) {}

  void Inject(Injector& in) override;

  bool ShowShop() const { return _showShop; }
  // Every heading and cheat, in order; filled when the system connects.
  const std::vector<ICheatListEntry>& CheatEntries() const { return _cheatEntries; }
  // The cheat of that name, or null.
  const CheatEntry* FindCheat(std::string_view name) const;
  // The names of every cheat, in list order.
  std::vector<std::string> CheatNames() const;

  // Runs the cheat with `uiManager` as its UI, and says so in the log.
  void RunCheat(ICheatUIManager& uiManager, const CheatEntry& entry);

  void ShowTextEntry(const std::string& title, const std::string& description,
                     const std::string& startingValue, std::function<void(const std::string&)> onSubmit,
                     std::string_view limitRegex) override;
  void ShowStringListSelection(const std::string& title, std::vector<std::string>& searchOptions,
                               std::function<void(const std::string&)> onSelect, bool shouldSplit,
                               bool shouldSort) override;
  void ShowConfirmationDialog(const std::string& title, const std::string& description,
                              const std::string& confirmText, const std::string& cancelText,
                              std::function<void()> onConfirm) override;

 protected:
  void OnConnect() override;

 private:
  Context* _context = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  bool _showShop;
  std::vector<ICheatListEntry> _cheatEntries;
};

}  // namespace burrow
