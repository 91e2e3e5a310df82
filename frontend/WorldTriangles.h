#pragma once
// Textured, coloured triangles in world space, grouped by texture: the world-space interface (price
// tags, box labels, the register screen) as the interface drawer builds it for the scene renderer.
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/core/Math.h"

namespace frontend {

struct WorldVertex {
  plat::Vec3 position;
  plat::Vec2 uv;
  plat::Color color;
};

struct WorldTriangles {
  struct Batch {
    GLuint texture = 0;
    std::vector<WorldVertex> vertices;  // three per triangle
  };
  std::vector<Batch> batches;  // in drawing order

  void add(GLuint texture, const WorldVertex& a, const WorldVertex& b, const WorldVertex& c) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back(Batch{texture, {}});
    batches.back().vertices.insert(batches.back().vertices.end(), {a, b, c});
  }
  void clear() { batches.clear(); }
};

}  // namespace frontend
