#pragma once
// Where `burrow --dump-ui FILE` puts the last frame's UI tree (see UiTreeText): the path is
// checked when the command line is read, so a typo does not cost a whole run, and written once the
// run is over.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace burrow {

class Scene;

class UiDumpFile {
 public:
  // Why a text file could not be written there (a folder, a missing or read-only folder), or
  // nothing when it can. Leaves no file behind and an existing one as it was.
  static std::optional<std::string> CheckWritable(const std::filesystem::path& path);
  // The UI tree of the canvas the app draws (SceneCanvas::Main); empty when the scene has none.
  static std::string Capture(const Scene& scene);
  // Replaces the file with `text`. Returns the reason on failure.
  static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace burrow
