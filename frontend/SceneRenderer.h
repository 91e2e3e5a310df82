#pragma once
// Draws one frame's RenderScene with OpenGL ES 3: every renderer as a lit, coloured shape or mesh,
// the lit outlines as a ring of their width in pixels around the object's silhouette, playing
// particle effects as a short puff, and the world-space interface. Read-only: it never changes the
// scene. Without a camera it clears to the background colour.
#include <map>
#include <memory>
#include <vector>

#include "frontend/GlProgram.h"
#include "frontend/GpuMesh.h"
#include "frontend/WorldTriangles.h"
#include "platform/render/RenderScene.h"

namespace frontend {

class TextureCache;

class SceneRenderer {
 public:
  // The colour behind everything.
  static constexpr plat::Color kBackground{0.62f, 0.72f, 0.80f, 1.0f};

  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into the bound framebuffer's (0, 0, width, height). `pixel_scale` is the framebuffer's
  // pixels per window pixel (the render scale), so outlines keep their width in window pixels.
  void draw(const plat::RenderScene& scene, const WorldTriangles& world_ui, int width, int height,
            float pixel_scale = 1.0f);

 private:
  struct View;
  const GpuMesh& geometry(const plat::DrawItem& item);
  void draw_items(const std::vector<const plat::DrawItem*>& items, const View& v);
  void draw_outlines(const std::vector<const plat::DrawItem*>& items, const View& v);
  void draw_particles(const std::vector<plat::ParticleItem>& particles, const View& v);
  void draw_world_ui(const WorldTriangles& tris, const View& v);
  void set_lights(const std::vector<plat::LightItem>& lights, const plat::Vec3& eye);
  void stream(const std::vector<WorldVertex>& vertices);

  TextureCache& textures_;
  GlProgram lit_, outline_, sprite_;
  std::map<plat::Shape, std::unique_ptr<GpuMesh>> shapes_;
  std::map<const plat::Mesh*, std::unique_ptr<GpuMesh>> meshes_;
  GLuint stream_vao_ = 0, stream_vbo_ = 0, white_ = 0;
  std::vector<WorldVertex> scratch_;
};

}  // namespace frontend
