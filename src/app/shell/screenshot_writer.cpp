/*
 * Checks a screenshot path and writes captured pixels to it as a PNG. Write flips the rows,
 * encodes the picture in memory through AppendBytes, puts the bytes in a temporary file and
 * renames that to the final path. Both methods return a reason on failure and nullopt on success.
 */
#include "app/shell/screenshot_writer.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_REPLACEMENT
#include <stb/stb_image_write.h>

namespace burrow {
namespace {

// The encoder's output callback: context is the vector given to stbi_write_png_to_func, and each
// call adds to its end.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<std::string> ScreenshotWriter::CheckWritable(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty()) return std::string("the screenshot path is empty");
  if (std::filesystem::is_directory(path, error)) {
    return fmt::format("cannot write the screenshot to '{}': it is a folder", path.string());
  }
  // Asked before the probe, because opening in append mode creates a missing file.
  const bool existed = std::filesystem::exists(path, error);
  {
    // Append mode: an existing picture is not truncated by the check.
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe) {
      return fmt::format("cannot write the screenshot to '{}': {}", path.string(), std::strerror(errno));
    }
  }
  // Only a file the probe itself made is removed, after the inner scope has closed it.
  if (!existed) std::filesystem::remove(path, error);
  return std::nullopt;
}

std::optional<std::string> ScreenshotWriter::Write(const std::filesystem::path& path,
                                                   const FramePixels& pixels) {
  // The buffer must match the size exactly, since the row copies below rely on it. Widening to
  // size_t before multiplying avoids int overflow.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4u) {
    return fmt::format("cannot write the screenshot to '{}': no picture was captured", path.string());
  }
  // Rows come bottom-up from the GPU; PNG wants the top row first.
  const size_t stride = static_cast<size_t>(pixels.width) * 4u;
  std::vector<uint8_t> topDown(pixels.rgba.size());
  for (size_t row = 0; row < static_cast<size_t>(pixels.height); ++row) {
    // With a height of 3, output row 0 comes from source row 2, row 1 from 1 and row 2 from 0.
    const size_t from = (static_cast<size_t>(pixels.height) - 1u - row) * stride;
    std::memcpy(topDown.data() + row * stride, pixels.rgba.data() + from, stride);
  }
  std::vector<uint8_t> png;
  if (stbi_write_png_to_func(&AppendBytes, &png, pixels.width, pixels.height, 4, topDown.data(),
                             static_cast<int>(stride)) == 0) {
    return fmt::format("cannot write the screenshot to '{}': PNG encoding failed", path.string());
  }
  // The temporary file sits beside the target, "shot.png.tmp" for "shot.png", so the rename stays
  // in one folder and an earlier picture is untouched until the new one is written.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      return fmt::format("cannot write the screenshot to '{}': {}", path.string(), std::strerror(errno));
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      std::error_code ignored;
      out.close();
      std::filesystem::remove(temporary, ignored);
      return fmt::format("cannot write the screenshot to '{}': the disk refused the data", path.string());
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return fmt::format("cannot write the screenshot to '{}': {}", path.string(), error.message());
  }
  return std::nullopt;
}

}  // namespace burrow
