/*
 * Compiles two shader stages, links them and owns the resulting program, with id 0 standing for
 * none. Creating, using and deleting a program need a current GL context.
 */
#include "frontend/GlProgram.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace frontend {
namespace {

GLuint compile(std::string_view name, GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // A driver may report length 0; the one zeroed byte then still gives log.data() a terminator.
    std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    plat::Log::error("shader '" + std::string(name) + "' does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertex_src, const char* fragment_src) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertex_src);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment_src);
  // Both stages are compiled before this test, so one run logs the errors of both.
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      id_ = p;
    } else {
      char log[1024] = {};
      glGetProgramInfoLog(p, sizeof log, nullptr, log);
      plat::Log::error("shader '" + std::string(name) + "' does not link: " + log);
      glDeleteProgram(p);
    }
  }
  // While attached to a linked program a shader is only marked for deletion and goes with the
  // program; the tests also cover a single stage that compiled.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& o) noexcept : id_(std::exchange(o.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
  // Without this test a self-move would delete the program and keep its dead id.
  if (this != &o) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

}  // namespace frontend
