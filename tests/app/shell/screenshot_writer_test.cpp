/*
 * Checks that frame pixels, stored bottom row first, become a PNG with the top row first, and that
 * failures are reported without leaving files behind. Write and CheckWritable both return a
 * problem, or nothing on success, so EXPECT_FALSE means it worked. The PNG is read back with
 * stb_image, and each test works in its own temporary folder.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/screenshot_writer.hpp"

#include <fstream>

#include <gtest/gtest.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "support/temp_dir.hpp"

namespace burrow {
namespace {

TEST(ScreenshotWriterTest, WritesTheTopRowFirst) {
  test::TempDir dir;
  // Two rows read back bottom-up: red at the bottom, blue at the top.
  FramePixels pixels{3, 2, {}};
  for (int i = 0; i < 3; ++i) pixels.rgba.insert(pixels.rgba.end(), {255, 0, 0, 255});
  for (int i = 0; i < 3; ++i) pixels.rgba.insert(pixels.rgba.end(), {0, 0, 255, 255});
  const auto path = dir.Path() / "shot.png";
  ASSERT_FALSE(ScreenshotWriter::Write(path, pixels));
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // The load asks for 4 bytes a pixel, so data[2] is the blue of the top left pixel and data[3 *
  // 4] the red of the first pixel one row down.
  EXPECT_EQ(data[2], 255) << "first row in the file is the top one (blue)";
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(data[3 * 4 + 0], 255) << "second row is red";
  stbi_image_free(data);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shot.png.tmp"));
}

TEST(ScreenshotWriterTest, UnwritablePlacesAreReportedAndLeaveNothing) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "folder");
  // In turn: a parent folder that does not exist, a path that is itself a folder, and no path at
  // all.
  const std::vector<std::filesystem::path> cases = {dir.Path() / "missing" / "shot.png",
                                                    dir.Path() / "folder", ""};
  for (const auto& path : cases) {
    const auto problem = ScreenshotWriter::CheckWritable(path);
    ASSERT_TRUE(problem) << path;
    EXPECT_NE(problem->find(path.string()), std::string::npos) << *problem;
  }
  const FramePixels pixels{1, 1, {1, 2, 3, 255}};
  EXPECT_TRUE(ScreenshotWriter::Write(dir.Path() / "missing" / "shot.png", pixels));
  EXPECT_TRUE(ScreenshotWriter::Write(dir.Path() / "folder", pixels));
  // A failed write must not create the missing parent folder either.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

TEST(ScreenshotWriterTest, CheckLeavesNoFileAndKeepsAnExistingOne) {
  test::TempDir dir;
  const auto fresh = dir.Path() / "fresh.png";
  EXPECT_FALSE(ScreenshotWriter::CheckWritable(fresh));
  EXPECT_FALSE(std::filesystem::exists(fresh));
  const auto old = dir.Path() / "old.png";
  std::ofstream(old) << "keep";
  EXPECT_FALSE(ScreenshotWriter::CheckWritable(old));
  // The 4 bytes are "keep"; a check that truncated the file on opening would leave 0.
  EXPECT_EQ(std::filesystem::file_size(old), 4u);
}

TEST(ScreenshotWriterTest, MissingPictureIsAnError) {
  test::TempDir dir;
  EXPECT_TRUE(ScreenshotWriter::Write(dir.Path() / "a.png", FramePixels{}));
  // A 2x2 picture needs 2 * 2 * 4 = 16 bytes but gets 4, so it must be refused rather than read
  // past its end.
  EXPECT_TRUE(ScreenshotWriter::Write(dir.Path() / "a.png", FramePixels{2, 2, {0, 0, 0, 0}}));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a.png"));
}

}  // namespace
}  // namespace burrow
#endif
