/*
 * Checks the limits that keep level data within what the engine can hold: numbers that fit a
 * double and then a float, and nesting that stays shallow. The tests follow the data inwards, from
 * the raw JSON reader to the level reader and on to the loader that creates scene objects. The
 * outcome depends on the stage: a document the JSON reader cannot hold is refused whole, whereas a
 * bad entry inside a readable level is dropped by name and the rest is kept. Each refusal is
 * compared with its message, so wording and positions are part of the contract.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/level/json_document_reader.hpp"
#include "engine/level/level_file.hpp"
#include "engine/level/level_loader.hpp"

namespace burrow {
namespace {

// Reserves the full length first, as the callers ask for up to 100000 copies.
std::string Repeat(std::string_view text, size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// `levels` levels of children below one top-level object "n0": n0 > n1 > ... > n<levels>.
std::string ChildChain(int levels) {
  // The result holds levels + 1 objects, since n0 is not itself a child. Each level adds two JSON
  // containers, an object and its children list, so 64 levels make 2 + 2 * 64 + 1 = 131
  // containers. That stays below the JSON limit of 256, which lets the child limit be tested by
  // itself.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
  text += R"({"name": "n)" + std::to_string(levels) + R"("})";
  // Each pair closes one children list and the object that owns it, innermost first.
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// One JSON text and the single problem expected from it.
struct DocumentCase {
  const char* name;
  std::string text;
  std::string problem;  // empty: the document is read
};

// googletest finds this by argument-dependent lookup and shows the case by name in failures,
// instead of dumping the bytes of the struct.
void PrintTo(const DocumentCase& c, std::ostream* out) {
  *out << c.name;
}

class JsonDocumentReaderTest : public ::testing::TestWithParam<DocumentCase> {};

// A depth of 3 keeps the texts readable; the level reader's own limit is checked below.
TEST_P(JsonDocumentReaderTest, RefusesWhatCannotBeHeldWithLineAndColumn) {
  const DocumentCase& c = GetParam();
  std::vector<std::string> problems;
  // The file name is passed just to prefix the messages; the text comes from memory.
  const auto document = JsonDocumentReader::Parse("f.json", c.text, 3, problems);
  if (c.problem.empty()) {
    EXPECT_TRUE(document.has_value());
    EXPECT_TRUE(problems.empty()) << problems.front();
    return;
  }
  EXPECT_FALSE(document.has_value());
  EXPECT_EQ(problems, std::vector<std::string>{c.problem});
}

// Positions are line and column counted from 1, and a nesting error points at the first bracket
// too many: in "[[[[1]]]]" that is column 4. A number too small for a double is accepted, while
// one too large is refused. The case with brackets inside strings has exactly three real
// containers, so counting even one quoted bracket, or misreading an escaped quote or backslash,
// would exceed the limit. Surplus closing brackets must reach the parser as an ordinary syntax
// error.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDocumentReaderTest,
    ::testing::Values(DocumentCase{"NumberPastDouble", R"({"a": 1e400})",
                                   "f.json:1:7: number out of range: 1e400"},
                      DocumentCase{"NegativeNumberPastDoubleOnALaterLine", "{\n  \"a\": [1, -1e400]}",
                                   "f.json:2:12: number out of range: -1e400"},
                      DocumentCase{"IntegerOfFourHundredDigits", "[" + Repeat("9", 400) + "]",
                                   "f.json:1:2: number out of range: " + Repeat("9", 400)},
                      DocumentCase{"TinyNumberIsZero", "[1e-400]", ""},
                      DocumentCase{"ListsAtTheLimit", "[[[1]]]", ""},
                      DocumentCase{"ListsPastTheLimit", "[[[[1]]]]",
                                   "f.json:1:4: lists and objects nested more than 3 deep"},
                      DocumentCase{"ObjectsPastTheLimitOnALaterLine", "{\"a\": {\"b\":\n  [{}]}}",
                                   "f.json:2:4: lists and objects nested more than 3 deep"},
                      DocumentCase{"BracketsInTextDoNotCount", R"(["[[[[", {"k\"[{[": ["\\", "{{{{"]}])", ""},
                      DocumentCase{"SyntaxErrorAfterManyClosers", "[]]]]]]]",
                                   "f.json:1:3: syntax error: "
                                   "[json.exception.parse_error.101] parse error "
                                   "at line 1, column 3: syntax error while parsing "
                                   "value - unexpected ']'; expected end of input"}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

// The inputs that crashed the game: a number past a double aborted with an uncaught exception, deep
// children and deep lists overflowed the stack.
TEST(LevelFileLimitsTest, InputsThatCrashedAreTheFilesOwnErrors) {
  // Here problem is just the beginning of the expected message, so the two deep inputs need not
  // spell out a column.
  struct Case {
    const char* file;
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"big.json", R"({"name":"Big","walls":[{"name":"w","center":[1e400,1,0],"size":[1,1,1]}]})",
       "big.json:1:46: number out of range: 1e400"},
      {"children.json", ChildChain(10000), "children.json:1:"},
      {"lists.json",
       R"({"objects":[{"name":"a","components":{"X":{"f":)" + Repeat("[", 100000) + Repeat("]", 100000) +
           "}}}]}",
       "lists.json:1:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> problems;
    EXPECT_FALSE(LevelFileReader::Parse(c.file, c.text, problems).has_value());
    // Must stop the test on failure, as the next line reads the first problem.
    ASSERT_EQ(problems.size(), 1u);
    // Searching backwards from position 0 can match there and nowhere else, which makes this a
    // check that the message starts with the expected text.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
  }
  std::vector<std::string> problems;
  // The text before the first repeated bracket is 47 characters long and opens 5 containers. That
  // leaves room for 256 - 5 = 251 lists, so the 252nd is one too many, at column 47 + 252 = 299.
  // The brackets are never closed, yet the depth is what gets reported, not a syntax error.
  LevelFileReader::Parse("lists.json",
                         R"({"objects":[{"name":"a","components":{"X":{"f":)" + Repeat("[", 300), problems);
  // The five containers around the value, then lists up to the limit.
  EXPECT_EQ(problems,
            std::vector<std::string>{"lists.json:1:299: lists and objects nested more than 256 deep"});
}

// One entry to test, the level list it belongs to, and the problem expected from it.
struct FloatCase {
  const char* name;
  const char* entry;  // one wall, surface or object, beside a good one of its kind
  const char* list;
  std::string problem;  // empty: the entry is kept
};

void PrintTo(const FloatCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelFileFloatTest : public ::testing::TestWithParam<FloatCase> {};

// Numbers a double holds and a float does not would become infinities in poses, colliders and the
// navigation mesh; the entry is refused by name and field and the rest of the level kept.
TEST_P(LevelFileFloatTest, NumbersPastAFloatAreRefusedByEntryAndField) {
  const FloatCase& c = GetParam();
  // The neighbour has to be valid for its own list, or its problem would mix with the one under
  // test: a surface gets an outline and a wall gets a center.
  const std::string good = std::string(c.list) == "surfaces"
                               ? R"({"name": "ok", "outline": [[0, 0], [1, 0], [1, 1]]})"
                           : std::string(c.list) == "walls" ? R"({"name": "ok", "center": [0, 0, 0]})"
                                                            : R"({"name": "ok"})";
  const std::string text = std::string(R"({")") + c.list + R"(": [)" + good + ", " + c.entry + "]}";
  std::vector<std::string> problems;
  const auto level = LevelFileReader::Parse("l.json", text, problems);
  // A level must come back even when an entry is refused; that is the difference from a number no
  // double can hold.
  ASSERT_TRUE(level.has_value());
  // The text fills one of the three lists, so the sum is the number of entries kept there: 2 when
  // both are good, 1 when the tested one is dropped.
  const size_t kept = level->surfaces.size() + level->walls.size() + level->objects.size();
  if (c.problem.empty()) {
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(kept, 2u);
  } else {
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    EXPECT_EQ(kept, 1u);
  }
}

// The largest float is about 3.4028e38, so 3.4e38 passes with either sign and 3.5e38 does not. All
// the refused numbers still fit a double, so they get past the JSON reader and reach the check by
// field. Negative values are included because the limit applies to magnitude.
INSTANTIATE_TEST_SUITE_P(
    Fields, LevelFileFloatTest,
    ::testing::Values(
        FloatCase{"WallCenter", R"({"name": "w", "center": [1e39, 1, 0]})", "walls",
                  "l.json: wall 'w', field 'center': number out of range for a float"},
        FloatCase{"WallSize", R"({"name": "w", "center": [0, 0, 0], "size": [1, 3.5e38, 1]})", "walls",
                  "l.json: wall 'w', field 'size': number out of range for a float"},
        FloatCase{"WallYaw", R"({"name": "w", "center": [0, 0, 0], "yaw": -1e39})", "walls",
                  "l.json: wall 'w', field 'yaw': number out of range for a float"},
        FloatCase{"WallAtTheFloatLimit", R"({"name": "w", "center": [3.4e38, -3.4e38, 0]})", "walls", ""},
        FloatCase{"SurfaceHeight", R"({"name": "s", "height": 1e300, "outline": [[0, 0], [1, 0], [1, 1]]})",
                  "surfaces", "l.json: surface 's', field 'height': number out of range for a float"},
        FloatCase{"SurfaceOutline", R"({"name": "s", "outline": [[0, 0], [1e39, 0], [1, 1]]})", "surfaces",
                  "l.json: surface 's', field 'outline': number out of range for a float"},
        FloatCase{"ObjectPosition", R"({"name": "o", "position": [0, 0, 1e39]})", "objects",
                  "l.json: object 'o', field 'position': number out of range for a float"},
        FloatCase{"ObjectRotation", R"({"name": "o", "rotation": [-1e39, 0, 0]})", "objects",
                  "l.json: object 'o', field 'rotation': number out of range for a float"},
        FloatCase{"ObjectScale", R"({"name": "o", "scale": [1, 18446744073709551615e30, 1]})", "objects",
                  "l.json: object 'o', field 'scale': number out of range for a float"}),
    [](const ::testing::TestParamInfo<FloatCase>& info) { return std::string(info.param.name); });

TEST(LevelFileLimitsTest, ChildrenLoadSixtyFourLevelsDeepAndDeeperOnesAreLeftOutByName) {
  {
    std::vector<std::string> problems;
    const auto level =
        LevelFileReader::Parse("l.json", ChildChain(LevelFileReader::kMaxChildDepth), problems);
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(problems.empty()) << problems.front();
    Engine engine;
    const LevelLoadResult result = LevelLoader::Load(engine, *level, "l.json");
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    // The limit of 64 counts levels below the top object, so n0 to n64 make 65 objects.
    EXPECT_EQ(engine.scene().objectCount(), 65u);
  }
  std::vector<std::string> problems;
  const auto level =
      LevelFileReader::Parse("l.json", ChildChain(LevelFileReader::kMaxChildDepth + 1), problems);
  ASSERT_TRUE(level.has_value());
  // n64 would hold the 65th level: it goes, with what is below it; n0 to n63 stay.
  EXPECT_EQ(problems, std::vector<std::string>{
                          "l.json: object 'n64', field 'children': nested more than 64 levels deep"});
  Engine engine;
  LevelLoader::Load(engine, *level, "l.json");
  EXPECT_EQ(engine.scene().objectCount(), 64u);
}

// A level built in code never met the reader's limit; the loader keeps the scene's hierarchy within it.
TEST(LevelFileLimitsTest, LoaderLeavesOutChildrenPastTheLimitOfALevelBuiltInCode) {
  LevelFile level;
  // The pointer stays valid while the chain grows, because each children list receives a single
  // element and is never reallocated afterwards.
  LevelObject* deepest = &level.objects.emplace_back();
  deepest->name = "n0";
  // Builds n0 to n70, six levels past the limit.
  for (int i = 1; i <= 70; ++i) {
    deepest = &deepest->children.emplace_back();
    deepest->name = "n" + std::to_string(i);
  }
  Engine engine;
  const LevelLoadResult result = LevelLoader::Load(engine, level, "code");
  EXPECT_EQ(result.problems, std::vector<std::string>{
                                 "code: object 'n64', field 'children': nested more than 64 levels deep"});
  // The loader keeps n64 and leaves out what is below it, so 65 objects remain. The reader, given
  // a text that is too deep, drops n64 itself and ends with 64.
  EXPECT_EQ(engine.scene().objectCount(), 65u);
  ASSERT_EQ(result.roots.size(), 1u);
}

}  // namespace
}  // namespace burrow
