#include "frontend/UiRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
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

glm::mat4 UiRenderer::facing(const glm::mat4& canvas_to_world, const plat::Vec3& eye) {
  // A canvas reads the right way round from its front, the side its local -z points to. Seen from
  // behind (a label turned to look at the player has its +z towards the eye), it is mirrored across
  // its own vertical axis, so the text still reads from left to right.
  const plat::Vec3 origin(canvas_to_world[3]);
  const plat::Vec3 forward(canvas_to_world[2]);
  if (glm::dot(eye - origin, forward) <= 0.0f) return canvas_to_world;
  return canvas_to_world * glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
}

void UiRenderer::build(const std::vector<plat::UiDrawItem>& items, GLuint font_texture, WorldTriangles& world,
                       ImDrawList& screen, const plat::Vec3& eye) {
  UiGeometry geometry(UiGeometry::Font{&font_, font_texture, font_.white_uv(), &layouts_, font_.generation()},
                      [this](const std::string& sprite) { return textures_.sprite(sprite); });
  std::vector<char32_t> missing;
  // World-space canvases, each a run of items with one placement, go far to near: the labels do not
  // write depth, so a nearer one must come later to cover what is behind it.
  struct Canvas {
    std::size_t first, end;
    float distance;
  };
  std::vector<Canvas> canvases;
  {
    ScreenSink screen_sink(screen);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const plat::UiDrawItem& item = items[i];
      if (!item.world_space) {
        geometry.build(item, screen_sink, &missing);
      } else if (!canvases.empty() && canvases.back().end == i &&
                 items[canvases.back().first].canvas_to_world == item.canvas_to_world) {
        canvases.back().end = i + 1;
      } else {
        canvases.push_back({i, i + 1, glm::length(plat::Vec3(item.canvas_to_world[3]) - eye)});
      }
    }
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas& a, const Canvas& b) { return a.distance > b.distance; });
  for (const Canvas& c : canvases) {
    WorldSink sink(world, facing(items[c.first].canvas_to_world, eye));
    for (std::size_t i = c.first; i < c.end; ++i) geometry.build(items[i], sink, &missing);
  }
  layouts_.end_frame();
  for (char32_t c : missing) font_.want(c);
}

}  // namespace frontend
