/*
 * Checks how command-line words become options, an exit code and messages, without playing the
 * game. The tests go through ParseArgs, which runs AppOptionsParser::Parse on a list of words with
 * two string streams and returns the result beside the captured text. An accepted command line
 * holds options; help and bad arguments leave them empty, and the exit code tells those two apart.
 * No state is shared between the tests, so their order does not matter. Nothing here is compiled
 * when BURROW_APP_ABSENT is defined.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/app_options.hpp"

#include <sstream>
#include <utility>

#include <gtest/gtest.h>

namespace burrow {
namespace {

// The two texts are kept apart because the tests look for help in out and for complaints in err.
struct Parsed {
  AppOptionsParse result;
  std::string out;
  std::string err;
};

// The words leave out the program's name, so an empty list stands for a run with no arguments.
// Both texts are copied after Parse has returned, so they hold everything it wrote.
Parsed ParseArgs(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  Parsed parsed{AppOptionsParser::Parse(args, out, err), "", ""};
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(AppOptionsTest, NoArgumentsPlaysInAWindowUntilClosed) {
  const Parsed parsed = ParseArgs({});
  // An ASSERT, because the next line dereferences the options, which is undefined when they are
  // empty.
  ASSERT_TRUE(parsed.result.options);
  const AppOptions& options = *parsed.result.options;
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.frames);
  EXPECT_FALSE(options.seed);
  EXPECT_FALSE(options.dataDir);
  EXPECT_FALSE(options.level);
  EXPECT_FALSE(options.screenshot);
  EXPECT_FALSE(options.fps);
  EXPECT_FALSE(options.check);
}

TEST(AppOptionsTest, EveryOptionIsRead) {
  const Parsed parsed =
      ParseArgs({"--frames", "30", "--seed", "18446744073709551615", "--data-dir", "/tmp/d", "--level",
                 "flats", "--screenshot", "out.png", "--fps", "--assets", "/opt/a", "--config", "edited"});
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  const AppOptions& options = *parsed.result.options;
  EXPECT_EQ(options.frames, 30);
  // This is 2^64 - 1, the largest unsigned 64-bit value, so reading it through a signed or
  // floating type would fail or change it. One more, 18446744073709551616, is among the refused
  // values further down.
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.level, "flats");
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_TRUE(options.fps);
  EXPECT_EQ(options.assets, "/opt/a");
  EXPECT_EQ(options.config, "edited");
}

TEST(AppOptionsTest, HeadlessWithFramesAndZeroFrames) {
  const Parsed parsed = ParseArgs({"--headless", "--frames", "0"});
  ASSERT_TRUE(parsed.result.options);
  EXPECT_TRUE(parsed.result.options->headless);
  // Zero is the lowest count accepted: -1 is refused as below 0.
  EXPECT_EQ(parsed.result.options->frames, 0);
}

TEST(AppOptionsTest, CheckSubcommandWithAndWithoutFolder) {
  Parsed parsed = ParseArgs({"check"});
  ASSERT_TRUE(parsed.result.options);
  EXPECT_TRUE(parsed.result.options->check);
  // The folder after check may be left out, but a second one is refused, as the "check a b" case
  // shows.
  EXPECT_FALSE(parsed.result.options->checkFolder);
  parsed = ParseArgs({"check", "assets/config"});
  ASSERT_TRUE(parsed.result.options);
  EXPECT_EQ(parsed.result.options->checkFolder, "assets/config");
}

TEST(AppOptionsTest, HelpListsEveryOptionAndExitsZero) {
  const Parsed parsed = ParseArgs({"--help"});
  // Help leaves the options empty although nothing is wrong, so a caller has to look at the exit
  // code before treating empty options as an error.
  EXPECT_FALSE(parsed.result.options);
  EXPECT_EQ(parsed.result.exitCode, 0);
  for (const char* name : {"--headless", "--frames", "--seed", "--data-dir", "--level", "--screenshot",
                           "--dump-ui", "--fps", "--cheats", "--cheat", "check"}) {
    EXPECT_NE(parsed.out.find(name), std::string::npos) << name;
  }
}

TEST(AppOptionsTest, BadArgumentsExplainAndExitTwo) {
  // Each inner list is one command line. The bad screenshot names fail in different ways: another
  // extension, no extension, and the bare word png without its dot. An empty value counts as bad,
  // not as an option left out.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--seed", "-5"},
      {"--seed", "abc"},
      {"--seed", "18446744073709551616"},
      {"--data-dir", ""},
      {"--dump-ui", ""},
      {"--screenshot", "a.png", "--headless"},
      {"stray"},
      {"check", "a", "b"},
      {"--screenshot", "x.jpg"},
      {"--screenshot", "shot"},
      {"--screenshot", "png"},
      {"--assets", ""},
      {"--config", ""},
  };
  for (const auto& args : cases) {
    const Parsed parsed = ParseArgs(args);
    std::string joined;
    // Names the failing command line, since the EXPECT checks let the loop carry on. An empty word
    // shows up only as a doubled space.
    for (const auto& a : args) joined += a + " ";
    EXPECT_FALSE(parsed.result.options) << joined;
    EXPECT_EQ(parsed.result.exitCode, AppOptionsParser::kBadArgumentsExitCode) << joined;
    EXPECT_FALSE(parsed.err.empty()) << joined;
  }
}

// The message names the option and what is wrong with the value, not the library's conversion.
TEST(AppOptionsTest, BadValuesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The whole value has to be a number: a reader stopping at the first odd character would take 12
  // from 12x and 1 from 1.5. The count 100000001 is one above the largest accepted, which a later
  // test reads. Only the first case spells out the option's name; the others match from the quoted
  // value on.
  const std::vector<Case> cases = {
      {{"--frames", "abc"}, "--frames: 'abc' is not a number"},
      {{"--frames", "12x"}, "'12x' is not a number"},
      {{"--frames", "1.5"}, "'1.5' is not a number"},
      {{"--frames", "-1"}, "'-1' is below 0"},
      {{"--frames", "100000001"}, "'100000001' is too many"},
      {{"--screenshot", "x.jpg"}, "'x.jpg' is not a .png file name"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = ParseArgs(c.args);
    EXPECT_EQ(parsed.result.exitCode, AppOptionsParser::kBadArgumentsExitCode) << c.args.back();
    EXPECT_NE(parsed.err.find(c.message), std::string::npos) << c.message << "\n" << parsed.err;
  }
}

TEST(AppOptionsTest, StickScriptIsReadIntoSteps) {
  const Parsed parsed = ParseArgs({"--headless", "--stick", "0:0,-1;5:0,1;10:release"});
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  ASSERT_TRUE(parsed.result.options->stick);
  const std::vector<JoystickScriptStep>& steps = parsed.result.options->stick->steps();
  // Guards the indexing below, which reaches up to steps[2].
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].time, 5.0);
  // Step 5:0,1 splits at the colon into time 5 and axes (0, 1); 10:release carries no axes and is
  // read as not held.
  EXPECT_EQ(steps[1].axes, glm::vec2(0.0f, 1.0f));
  EXPECT_FALSE(steps[2].held);
  EXPECT_FALSE(ParseArgs({}).result.options->stick);
}

// The reader's own wording after the option's name; JoystickScriptParser's tests cover every kind.
TEST(AppOptionsTest, ABadStickStepExitsTwoNamingIt) {
  // In the first text step 0:0,1 is good and 5:0 lacks its second axis: one bad step refuses the
  // whole script, and the message quotes that step alone.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"0:0,1;5:0", "--stick: step '5:0' is not t:x,y or t:release"},
           {"0:2,0", "--stick: step '0:2,0' has an axis outside -1..1"},
           {"", "--stick: no steps"}}) {
    const Parsed parsed = ParseArgs({"--stick", text});
    EXPECT_FALSE(parsed.result.options) << text;
    EXPECT_EQ(parsed.result.exitCode, AppOptionsParser::kBadArgumentsExitCode) << text;
    EXPECT_NE(parsed.err.find(message), std::string::npos) << message << "\n" << parsed.err;
  }
}

TEST(AppOptionsTest, SafeAreaIsReadAndBadTextExitsTwoNamingTheValue) {
  const Parsed parsed = ParseArgs({"--headless", "--safe-area", "0,0,0,132"});
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  ASSERT_TRUE(parsed.result.options->safeArea);
  // The fourth number is the inset at the top and the second the one at the bottom, as the
  // messages below name them.
  EXPECT_EQ(*parsed.result.options->safeArea, (SafeAreaInsets{0, 0, 0, 132}));
  EXPECT_FALSE(ParseArgs({}).result.options->safeArea);

  // The nan case needs a check of its own: every ordered comparison with nan is false, so a test
  // for "below 0" would let it through.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"0,0,132", "--safe-area: '0,0,132' is not four insets in pixels"},
           {"0,0,0,-1", "--safe-area: the top inset '-1' is below 0"},
           {"0,nan,0,0", "--safe-area: the bottom inset 'nan' is not a finite number of pixels"}}) {
    const Parsed bad = ParseArgs({"--safe-area", text});
    EXPECT_FALSE(bad.result.options) << text;
    EXPECT_EQ(bad.result.exitCode, AppOptionsParser::kBadArgumentsExitCode) << text;
    EXPECT_NE(bad.err.find(message), std::string::npos) << message << "\n" << bad.err;
  }
}

TEST(AppOptionsTest, ScreenshotNameIsPngInAnyCase) {
  // The dot in dir.v2 shows that the extension is taken from the end of the name, not from the
  // first dot.
  for (const char* name : {"out.png", "OUT.PNG", "dir.v2/Shot.Png"}) {
    const Parsed parsed = ParseArgs({"--screenshot", name});
    ASSERT_TRUE(parsed.result.options) << name << ": " << parsed.err;
    // The name comes back as typed; ignoring case applies to the check only.
    EXPECT_EQ(parsed.result.options->screenshot, name);
  }
  const Parsed frames = ParseArgs({"--frames", "100000000"});
  ASSERT_TRUE(frames.result.options) << frames.err;
  EXPECT_EQ(frames.result.options->frames, 100'000'000);
}

TEST(AppOptionsTest, CheatsAreOffUnlessAskedForAndEveryNamedCheatImpliesThem) {
  struct Case {
    std::vector<std::string> args;
    bool cheats;
    std::vector<std::string> names;
  };
  // A named cheat turns cheats on without --cheats, and a name with a space stays one word.
  const std::vector<Case> cases = {
      {{}, false, {}},
      {{"--cheats"}, true, {}},
      {{"--cheat", "Gain Scrap"}, true, {"Gain Scrap"}},
      // In the order given, one name per occurrence.
      {{"--cheat", "Gain XP", "--headless", "--cheat", "Clear Save"}, true, {"Gain XP", "Clear Save"}},
  };
  for (const Case& test : cases) {
    const Parsed parsed = ParseArgs(test.args);
    ASSERT_TRUE(parsed.result.options) << parsed.err;
    // Prints the whole list, because the first case is empty and has no last word to show.
    EXPECT_EQ(parsed.result.options->cheats, test.cheats) << ::testing::PrintToString(test.args);
    EXPECT_EQ(parsed.result.options->cheatNames, test.names) << ::testing::PrintToString(test.args);
  }
  // An option placed before the check word is kept along with it.
  const Parsed beforeCheck = ParseArgs({"--cheat", "Gain XP", "check"});
  ASSERT_TRUE(beforeCheck.result.options) << beforeCheck.err;
  EXPECT_EQ(beforeCheck.result.options->cheatNames, std::vector<std::string>{"Gain XP"});
  EXPECT_TRUE(beforeCheck.result.options->check);
  const Parsed empty = ParseArgs({"--cheat", ""});
  EXPECT_EQ(empty.result.exitCode, AppOptionsParser::kBadArgumentsExitCode);
}

}  // namespace
}  // namespace burrow
#endif
