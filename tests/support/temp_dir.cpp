/*
 * Makes and removes a test's own folder, named from process id and counter.
 */
#include "support/temp_dir.hpp"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace burrow::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate =
        base / ("burrow-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::error_code ec;
    // False when the folder already exists, so the loop moves on to the next counter value.
    if (std::filesystem::create_directory(candidate, ec)) {
      _path = candidate;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace burrow::test
