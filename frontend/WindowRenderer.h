#pragma once
// The window's drawing, as the engine's render phase: the scene (RenderScene) with the world-space
// interface, then the screen-space interface (the widget model's draw list, drawn with Dear ImGui's
// draw lists and its OpenGL 3 back end), then the frame-time overlay when it is shown. The device's
// render scale draws the 3D view at that fraction of the window and scales it up; its texture
// detail drops mipmap levels. It only reads the world.
#include <memory>
#include <string>

#include <GLES3/gl3.h>

#include "frontend/AssetFiles.h"
#include "frontend/FontAtlas.h"
#include "frontend/SceneRenderer.h"
#include "frontend/TextureCache.h"
#include "frontend/UiRenderer.h"
#include "frontend/WorldTriangles.h"
#include "platform/core/Service.h"

struct ImGuiContext;

namespace frontend {

class FrameStats;
class SdlWindow;

class WindowRenderer : public plat::Service {
 public:
  // Shown while the save store cannot write (its commits fail): the game goes on, progress waits.
  static constexpr const char* kSaveNotice = "Progress is not being saved";
  WindowRenderer(SdlWindow& window, const AssetFiles& files, const FrameStats& stats);
  ~WindowRenderer() override;

  void run(plat::Phase p) override;

  bool show_stats = false;
  // Milliseconds the last frame's drawing took on this side of the GL driver.
  double last_draw_ms() const { return last_draw_ms_; }

 private:
  void draw();
  void scan_scene_texts();
  void draw_overlay();
  void draw_save_notice(plat::Vec2 screen);
  GLuint font_texture() const;
  void ensure_offscreen(int w, int h);
  void drop_offscreen();

  SdlWindow& window_;
  const FrameStats& stats_;
  ImGuiContext* imgui_ = nullptr;
  std::unique_ptr<FontAtlas> font_;
  TextureCache textures_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  WorldTriangles world_ui_;
  std::string scanned_scene_;
  GLuint fbo_ = 0, fbo_color_ = 0, fbo_depth_ = 0;
  int fbo_w_ = 0, fbo_h_ = 0;
  double last_draw_ms_ = 0;
};

}  // namespace frontend
