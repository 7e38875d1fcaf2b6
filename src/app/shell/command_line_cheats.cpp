/*
 * Runs debug cheats by name in two passes: the first turns every name into a cell of a cheats
 * window view model built for this call, the second executes the cells' commands. An unmatched
 * name returns during the first pass, before any command has run. The cheat system comes from the
 * current level context, so a level must be running.
 */
#include "app/shell/command_line_cheats.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "game/cheats/cheat_system.hpp"
#include "game/cheats/cheat_window_view_model.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"

namespace burrow {
namespace {

CheatCellViewModel* FindCell(const CheatWindowViewModel& window, const std::string& name) {
  // Titles must match exactly, case included, and the first actionable match wins.
  for (const auto& cell : window.CheatViewModels()) {
    if (cell->IsActionable() && cell->Title() == name) return cell.get();
  }
  return nullptr;
}

std::string KnownNames(const CheatSystem* cheats) {
  if (cheats == nullptr || cheats->CheatNames().empty()) return "none (the level has no cheats)";
  std::string known;
  for (const std::string& name : cheats->CheatNames()) {
    if (!known.empty()) known += ", ";
    known += "\"" + name + "\"";
  }
  return known;
}

}  // namespace

int CommandLineCheats::Run(const std::vector<std::string>& names) {
  if (names.empty()) return 0;
  Context* context = LevelContext::GetContext();
  CheatSystem* cheats = context != nullptr ? context->GetInstanceByType<CheatSystem>() : nullptr;
  // The same view models the cheats window shows, so a cheat runs exactly as its tapped cell would.
  auto window = cheats != nullptr ? std::make_unique<CheatWindowViewModel>(*cheats)
                                  : std::make_unique<CheatWindowViewModel>();
  // These pointers are borrowed from the window's cells, so the window must outlive the second
  // loop. A name given twice is stored twice and runs twice.
  std::vector<CheatCellViewModel*> cells;
  for (const std::string& name : names) {
    CheatCellViewModel* cell = FindCell(*window, name);
    if (cell == nullptr) {
      Debug::LogErrorF("--cheat: no cheat is named \"{0}\"; known cheats: {1}", name, KnownNames(cheats));
      return kUnknownCheatExitCode;
    }
    cells.push_back(cell);
  }
  for (CheatCellViewModel* cell : cells) cell->CheatCommand().Execute();
  return 0;
}

}  // namespace burrow
