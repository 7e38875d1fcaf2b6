#pragma once
// Text resources shipped under assets/ (configuration tables, level files), read by address.
// An address is a relative path below the assets root ("config/resources.csv"). Tests and tools may
// register in-memory texts under an address; those win over files. The tables' folder ("config/")
// can be pointed elsewhere on its own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace burrow {

class TextAssets {
 public:
  // The folder addresses resolve against; defaults to the assets folder the build was made from.
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // A folder that replaces the root's config/ folder: "config/resources.csv" is then read from
  // `folder`/resources.csv, so edited tables can be tried without touching the shipped ones. Every
  // other address still reads from the root. An empty path puts the root's own config/ back.
  static void SetConfigRoot(const std::filesystem::path& folder);
  // The folder "config/" addresses read from: the override, else the root's config/.
  static std::filesystem::path ConfigRoot();

  // Registers (or replaces) an in-memory text under an address.
  static void Register(std::string_view address, std::string text);
  static void Unregister(std::string_view address);
  static void ClearRegistered();

  // The text at an address, or nothing when neither a registered text nor a readable file exists.
  // Addresses that climb out of the root ("../x", absolute paths) are refused: an address names a
  // resource of the game, never an arbitrary file.
  static std::optional<std::string> Load(std::string_view address);
};

}  // namespace burrow
