#pragma once
// A triangle list on the GPU (vertex array and buffer). Attribute slots: 0 position, 1 normal,
// 2 texture coordinate, 3 outline direction.
#include <vector>

#include <GLES3/gl3.h>

#include "frontend/ShapeGeometry.h"

namespace frontend {

class GpuMesh {
 public:
  explicit GpuMesh(const std::vector<ShapeVertex>& vertices);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  bool empty() const { return count_ == 0; }
  void draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace frontend
