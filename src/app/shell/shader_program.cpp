/*
 * Builds an OpenGL program from two sources and owns it until destruction. Create compiles each
 * stage with Compile, links them and wraps the program name, and each failure path deletes the GL
 * objects made so far. Every call, the destructor included, needs the GL context current.
 */
#include "app/shell/shader_program.hpp"

#include <algorithm>
#include <vector>

#include "app/shell/gl_api.hpp"

namespace burrow {
namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed explicitly because a string_view need not end in a null character.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint logLength = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
  // At least one zeroed byte, so log.data() is a valid empty string when the driver has no log.
  std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
  glGetShaderInfoLog(shader, logLength, nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(std::string_view vertexSource,
                                                     std::string_view fragmentSource, std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) return nullptr;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    // The vertex stage already compiled and nothing else owns it yet.
    glDeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them for deletion and frees them once the
  // program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
    glGetProgramInfoLog(program, logLength, nullptr, log.data());
    error = std::string("shader link: ") + log.data();
    glDeleteProgram(program);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique here.
  return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
  glUseProgram(_program);
}

int ShaderProgram::Uniform(const char* name) const {
  return glGetUniformLocation(_program, name);
}

}  // namespace burrow
