#pragma once
// One linked GLSL 3.30 program and its uniform locations by name.

#include <memory>
#include <string>
#include <string_view>

namespace burrow {

class ShaderProgram {
 public:
  // Compiles and links; on failure returns null and the driver's log in `error`.
  static std::unique_ptr<ShaderProgram> Create(std::string_view vertexSource, std::string_view fragmentSource,
                                               std::string& error);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 when the program has no such active uniform.
  int Uniform(const char* name) const;
  unsigned id() const { return _program; }

 private:
  explicit ShaderProgram(unsigned program) : _program(program) {}
  unsigned _program = 0;
};

}  // namespace burrow
