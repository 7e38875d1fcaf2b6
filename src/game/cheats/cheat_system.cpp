/*
 * Collects cheats from the level's systems, runs them and answers their requests for input.
 * Connecting fills one flat list in which each group keeps its own order; the lookups and the
 * cheats window read that list afterwards. RunCheat hands the entry's callback a UI service, and
 * the Show methods are this class's own version of that service, presenting windows where it has
 * them. Injection must come before connecting, since the context supplies the systems.
 */
#include "game/cheats/cheat_system.hpp"

#include <algorithm>
#include <list>
#include <memory>
#include <utility>

#include "engine/log/debug.hpp"
#include "game/cheats/i_cheat_system.hpp"
#include "game/cheats/system_cheats.hpp"
#include "game/frame/context.hpp"
#include "game/ui/confirmation_window_view.hpp"
#include "game/ui/confirmation_window_view_model.hpp"
#include "game/ui/options_list_window_view.hpp"
#include "game/ui/options_list_window_view_model.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
void CheatSystem::Inject(Injector& in) {
  in(_context);
  in(_windowsSystem);
}

void CheatSystem::OnConnect() {
  // Emptied first so that connecting again does not list cheats twice. This ends the life of the
  // old entries, and with it pointers from FindCheat and references held by cell view models.
  _cheatEntries.clear();
  if (_context == nullptr) return;
  for (ISystem* system : _context->GetSystems<ISystem>()) {
    std::vector<ICheatListEntry> group;
    // A system that offers cheats itself is asked directly; the others go through SystemCheats,
    // which gives an empty group for a type it does not know.
    if (auto* offering = dynamic_cast<ICheatSystem*>(system)) {
      group = offering->PrepareCheats();
    } else {
      group = SystemCheats::Of(*system);
    }
    std::move(group.begin(), group.end(), std::back_inserter(_cheatEntries));
  }
}

// Headings are skipped, the match is exact, and the first of two cheats with one name wins. The
// pointer leads into the list itself.
const CheatEntry* CheatSystem::FindCheat(std::string_view name) const {
  for (const ICheatListEntry& entry : _cheatEntries) {
    const auto* cheat = std::get_if<CheatEntry>(&entry);
    if (cheat != nullptr && cheat->Name == name) return cheat;
  }
  return nullptr;
}

std::vector<std::string> CheatSystem::CheatNames() const {
  std::vector<std::string> names;
  for (const ICheatListEntry& entry : _cheatEntries) {
    if (const auto* cheat = std::get_if<CheatEntry>(&entry)) names.push_back(cheat->Name);
  }
  return names;
}

void CheatSystem::RunCheat(ICheatUIManager& uiManager, const CheatEntry& entry) {
  Debug::LogF("CheatSystem: ran cheat \"{0}\"", entry.Name);
  // An entry without a callback is still logged as run, but does nothing.
  if (entry.Callback) entry.Callback(uiManager);
}

void CheatSystem::ShowTextEntry(const std::string&, const std::string&, const std::string& startingValue,
                                std::function<void(const std::string&)> onSubmit, std::string_view) {
  Debug::LogError("TODO - Implement a number input view");
  // Submits before returning, so the caller's callback runs inside this call.
  if (onSubmit) onSubmit(startingValue);
}

void CheatSystem::ShowStringListSelection(const std::string& title, std::vector<std::string>& searchOptions,
                                          std::function<void(const std::string&)> onSelect, bool,
                                          bool shouldSort) {
  // Sorts the caller's own vector, even when no window can be shown.
  if (shouldSort) std::sort(searchOptions.begin(), searchOptions.end());
  if (_windowsSystem == nullptr) return;
  _windowsSystem->Present<OptionsListWindowView>(
      OptionsListWindowView::VIEW_NAME,
      std::make_unique<OptionsListWindowViewModel>(title, searchOptions, std::move(onSelect)));
}

void CheatSystem::ShowConfirmationDialog(const std::string& title, const std::string& description,
                                         const std::string& confirmText, const std::string& cancelText,
                                         std::function<void()> onConfirm) {
  // Without a windows system nothing is asked and onConfirm is dropped, so the action stays
  // undone.
  if (_windowsSystem == nullptr) return;
  _windowsSystem->Present<ConfirmationWindowView>(
      ConfirmationWindowView::VIEW_NAME,
      std::make_unique<ConfirmationWindowViewModel>(title, description, confirmText, cancelText,
                                                    std::move(onConfirm)));
}

}  // namespace burrow
