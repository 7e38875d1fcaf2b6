#pragma once
// Saves the last frame of a run as a PNG (CI compares it; players share it). The path is checked
// before the run starts, so a typo does not cost a whole run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace burrow {

// Pixels as OpenGL reads them back: RGBA8, rows from the bottom of the picture up.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

class ScreenshotWriter {
 public:
  // Why a PNG could not be written there (a folder, a missing or read-only folder), or nothing when
  // it can. Leaves no file behind.
  static std::optional<std::string> CheckWritable(const std::filesystem::path& path);
  // Writes the pixels top row first, as PNG viewers expect. Returns the reason on failure; a failed
  // write leaves no half-written file.
  static std::optional<std::string> Write(const std::filesystem::path& path, const FramePixels& pixels);
};

}  // namespace burrow
