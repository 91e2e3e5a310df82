/*
 * Uploads a vertex list once into a static buffer, records its layout in a vertex array and draws
 * it all as triangles. An empty list creates no GL objects. The caller needs a current context,
 * and its shader in use before draw().
 */
#include "frontend/GpuMesh.h"

#include <cstddef>

namespace frontend {

GpuMesh::GpuMesh(const std::vector<ShapeVertex>& vertices) : count_(static_cast<GLsizei>(vertices.size())) {
  if (vertices.empty()) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Must be bound before the attrib calls, which record the current array buffer; their pointer
  // argument is then a byte offset into it.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ShapeVertex)),
               vertices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(ShapeVertex);
  auto attrib = [&](GLuint slot, GLint n, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, offsetof(ShapeVertex, position));
  attrib(1, 3, offsetof(ShapeVertex, normal));
  attrib(2, 2, offsetof(ShapeVertex, uv));
  attrib(3, 3, offsetof(ShapeVertex, outline));
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw() const {
  if (!count_) return;
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, count_);
}

}  // namespace frontend
