#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

std::string Repeat(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// Level files that took the game down (an uncaught exception, a stack overflow) load the way any
// broken file does: nothing of the file, one report naming where, and the engine still usable.
TEST(LevelFileFaultsTest, FilesThatCrashedLoadNothingAndSayWhere) {
  test::TempDir dir;
  PersistentData::SetRoot(dir.Path());
  struct Case {
    const char* file;
    std::string text;
    std::string where;  // how the report starts, after the folder
  };
  const Case cases[] = {
      {"big.json", R"({"name":"Big","walls":[{"name":"w","center":[1e400,1,0],"size":[1,1,1]}]})",
       "big.json:1:46: number out of range: 1e400"},
      {"children.json",
       R"({"objects":[)" + Repeat(R"({"name":"a","children":[)", 10000) + R"({"name":"b"})" +
           Repeat("]}", 10000) + "]}",
       "children.json:1:3061: lists and objects nested more than 256 deep"},
      {"lists.json",
       R"({"objects":[{"name":"a","components":{"X":{"f":)" + Repeat("[", 100000) + Repeat("]", 100000) +
           "}}}]}",
       "lists.json:1:299: lists and objects nested more than 256 deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path path = dir.Path() / c.file;
    std::ofstream(path) << c.text;
    LogCapture log;
    Engine engine;
    const LevelSceneResult result = LoadLevel(engine, path.string());
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.problems, std::vector<std::string>{(dir.Path() / c.where).string()});
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  }
  PersistentData::SetRoot({});
}

}  // namespace
}  // namespace burrow
