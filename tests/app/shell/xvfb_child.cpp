#ifndef BURROW_APP_ABSENT
#include "xvfb_child.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"

namespace burrow::test {
namespace {

constexpr const char* kChildVariable = "BURROW_XVFB_TEST_CHILD";
// Set by `make sanitize`: the GL driver to keep loaded in processes that draw. The display library
// unloads the driver when the window closes, and a leak inside an unloaded library can be neither
// named nor suppressed; kept loaded, it is named and support/lsan.supp suppresses it.
constexpr const char* kGlPreloadVariable = "BURROW_TEST_GL_PRELOAD";

}  // namespace

std::string XvfbRun() {
  std::string run =
      "xvfb-run -a -n " + std::to_string(100 + getpid() % 20000) + " -s '-screen 0 1280x720x24'";
  const char* driver = std::getenv(kGlPreloadVariable);
  if (driver != nullptr && *driver != '\0' && std::string(driver).find('\'') == std::string::npos) {
    run += std::string(" env LD_PRELOAD='") + driver + "'";
  }
  return run;
}

bool InXvfbChild() {
  return std::getenv(kChildVariable) != nullptr;
}

void RunInXvfbChild() {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xvfb-run is not installed (scripts/deps.sh installs it)";
  }
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  TempDir dir;
  const std::string log = (dir.Path() / "child.log").string();
  const std::string command = std::string("env -u SDL_VIDEODRIVER ") + kChildVariable + "=1 " + XvfbRun() +
                              " /proc/" + std::to_string(getpid()) + "/exe --gtest_filter=" + filter +
                              " > '" + log + "' 2>&1 < /dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream output;
  output << in.rdbuf();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();
  EXPECT_NE(output.str().find("[  PASSED  ] 1 test"), std::string::npos) << output.str();
}

}  // namespace burrow::test
#endif
