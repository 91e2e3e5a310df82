#pragma once
// One linked OpenGL ES 3 shader program. A shader that does not compile or link leaves the program
// empty (valid() false) and logs the driver's message; drawing with it then draws nothing.
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace frontend {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string_view name, const char* vertex_src, const char* fragment_src);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& o) noexcept;
  GlProgram& operator=(GlProgram&& o) noexcept;

  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace frontend
