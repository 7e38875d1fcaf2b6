#pragma once
// A fresh folder under the system temporary folder, removed with everything in it on destruction.

#include <filesystem>

namespace burrow::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace burrow::test
