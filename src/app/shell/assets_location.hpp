#pragma once
// Where the program reads its shipped data from. An installed or copied program carries its assets
// with it, so the folder beside the program wins over the checkout the build was made from; a
// player or designer can name another assets folder, and a folder of edited tables that stands in
// for config/ alone.
//
// Order: --assets DIR; else `assets/` beside the program (a copied build folder); else
// `../share/burrow/assets` from the program's folder (an install prefix: bin/burrow and
// share/burrow/assets); else the assets folder the build was made from.

#include <filesystem>
#include <optional>
#include <string>

namespace burrow {

struct AssetsChoice {
  std::filesystem::path root;  // empty when the named folder cannot be used
  std::string error;           // why not
};

class AssetsLocation {
 public:
  // The folder holding the running program, or empty when the system does not say.
  static std::filesystem::path ProgramFolder();

  // The assets folder to read from: `argument` (from --assets) when given and usable, else the
  // first usable folder beside `programFolder`, else `builtFrom` as it stands.
  static AssetsChoice Resolve(const std::optional<std::string>& argument,
                              const std::filesystem::path& programFolder,
                              const std::filesystem::path& builtFrom);

  // Why a folder named by --config cannot stand in for config/ (missing, a file, no .csv table in
  // it), or nothing when it can.
  static std::optional<std::string> CheckConfigFolder(const std::filesystem::path& folder);
};

}  // namespace burrow
