#pragma once
// Draws the interface's draw list: screen-space items into an ImGui draw list over the world (in the
// list's order, back to front), world-space items as triangles for the scene renderer, each placed by
// its canvas in the world: canvases far to near from the eye, each readable from the side the eye is on
// (see facing). Code points that the font lacks are handed to the font for its next bake.
#include <vector>

#include <imgui.h>
#include <glm/mat4x4.hpp>

#include "frontend/TextLayoutCache.h"
#include "frontend/UiGeometry.h"
#include "frontend/WorldTriangles.h"
#include "platform/ui/UiDrawItem.h"

namespace frontend {

class FontAtlas;
class TextureCache;

class UiRenderer {
 public:
  UiRenderer(FontAtlas& font, TextureCache& textures) : font_(font), textures_(textures) {}

  void build(const std::vector<plat::UiDrawItem>& items, GLuint font_texture, WorldTriangles& world,
             ImDrawList& screen, const plat::Vec3& eye);

  // The placement a world-space canvas is drawn with for an eye there: its own from the front,
  // mirrored across its vertical axis from behind.
  static glm::mat4 facing(const glm::mat4& canvas_to_world, const plat::Vec3& eye);
  const TextLayoutCache& layouts() const { return layouts_; }

 private:
  FontAtlas& font_;
  TextureCache& textures_;
  TextLayoutCache layouts_;
};

}  // namespace frontend
