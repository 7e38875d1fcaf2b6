#pragma once
// Tests that draw with OpenGL need a display. Run without one, such a test runs itself again in a
// child process under Xvfb (Mesa's software renderer) and passes when the child passed; it skips
// when xvfb-run is not installed (scripts/deps.sh installs it).
//
//   TEST_F(MyGlTest, Draws) {
//     if (!test::InXvfbChild()) return test::RunInXvfbChild();
//     ... the test body, with a display ...
//   }

#include <string>

namespace burrow::test {

// "xvfb-run ..." for a 1280 x 720 screen. Display numbers start at one of this process's own, so
// tests running side by side do not race for the same free number. Under `make sanitize` the
// command also keeps the GL driver loaded (BURROW_TEST_GL_PRELOAD).
std::string XvfbRun();

// True in the child, which runs the test body.
bool InXvfbChild();
// In the parent: runs the current test in a child under xvfb-run and reports its outcome.
void RunInXvfbChild();

}  // namespace burrow::test
