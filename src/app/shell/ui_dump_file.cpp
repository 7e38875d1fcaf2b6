/*
 * Checks, captures and writes the dump as separate steps; the two that touch the disk return a
 * message on failure and nothing on success.
 */
#include "app/shell/ui_dump_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"

namespace burrow {

std::optional<std::string> UiDumpFile::CheckWritable(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty()) return std::string("the UI dump path is empty");
  if (std::filesystem::is_directory(path, error)) {
    return fmt::format("cannot write the UI dump to '{}': it is a folder", path.string());
  }
  // Must be asked before the probe, which creates a missing file; only such a file is removed
  // again, after the inner scope has closed it.
  const bool existed = std::filesystem::exists(path, error);
  {
    // Append mode: an existing dump is not truncated by the check.
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe)
      return fmt::format("cannot write the UI dump to '{}': {}", path.string(), std::strerror(errno));
  }
  if (!existed) std::filesystem::remove(path, error);
  return std::nullopt;
}

std::string UiDumpFile::Capture(const Scene& scene) {
  const SceneCanvas* canvas = SceneCanvas::Main(scene);
  // The text is returned by value, so it can be written later without the scene.
  return canvas != nullptr ? UiTreeText::Format(canvas->canvas()) : std::string();
}

std::optional<std::string> UiDumpFile::Write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return fmt::format("cannot write the UI dump to '{}': {}", path.string(), std::strerror(errno));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes buffered text, so the check after it also catches errors that surface late,
  // such as a full disk.
  out.close();
  if (!out) return fmt::format("cannot write the UI dump to '{}': the write failed", path.string());
  return std::nullopt;
}

}  // namespace burrow
