#include "frontend/UiRenderer.h"

#include <glm/vec4.hpp>

#include "frontend/FontAtlas.h"
#include "frontend/TextureCache.h"
#include "frontend/UiGeometry.h"

namespace frontend {
namespace {

class ScreenSink : public UiSink {
 public:
  explicit ScreenSink(ImDrawList& list) : list_(list) {}
  ~ScreenSink() override {
    if (texture_) list_.PopTextureID();
  }
  void triangle(GLuint texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) override {
    if (texture != texture_) {
      if (texture_) list_.PopTextureID();
      list_.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
      texture_ = texture;
    }
    list_.PrimReserve(3, 3);
    for (const UiVertex* v : {&a, &b, &c}) {
      list_.PrimWriteIdx(static_cast<ImDrawIdx>(list_._VtxCurrentIdx));
      list_.PrimWriteVtx(
          ImVec2(v->pos.x, v->pos.y), ImVec2(v->uv.x, v->uv.y),
          ImGui::ColorConvertFloat4ToU32(ImVec4(v->color.r, v->color.g, v->color.b, v->color.a)));
    }
  }

 private:
  ImDrawList& list_;
  GLuint texture_ = 0;
};

class WorldSink : public UiSink {
 public:
  WorldSink(WorldTriangles& out, const glm::mat4& canvas_to_world) : out_(out), m_(canvas_to_world) {}
  void triangle(GLuint texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) override {
    out_.add(texture, at(a), at(b), at(c));
  }

 private:
  WorldVertex at(const UiVertex& v) const {
    // A canvas point (x, y) is the local point (x, -y, 0) of the canvas's object.
    const glm::vec4 p = m_ * glm::vec4(v.pos.x, -v.pos.y, 0.0f, 1.0f);
    return WorldVertex{plat::Vec3(p), v.uv, v.color};
  }
  WorldTriangles& out_;
  glm::mat4 m_;
};

}  // namespace

void UiRenderer::build(const std::vector<plat::UiDrawItem>& items, GLuint font_texture, WorldTriangles& world,
                       ImDrawList& screen) {
  UiGeometry geometry(UiGeometry::Font{&font_, font_texture, font_.white_uv()},
                      [this](const std::string& sprite) { return textures_.sprite(sprite); });
  std::vector<char32_t> missing;
  {
    ScreenSink screen_sink(screen);
    for (const plat::UiDrawItem& item : items) {
      if (item.world_space) {
        WorldSink sink(world, item.canvas_to_world);
        geometry.build(item, sink, &missing);
      } else {
        geometry.build(item, screen_sink, &missing);
      }
    }
  }
  for (char32_t c : missing) font_.want(c);
}

}  // namespace frontend
