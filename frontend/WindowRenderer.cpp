/*
 * Draws one frame when the engine reaches its Render phase and records how long that took. The
 * textures and font are brought up to date first, then an ImGui frame is opened and the interface
 * is built into two places: screen items into ImGui's background list, world items into world_ui_.
 * The scene renderer draws the world with those triangles, directly or through a smaller or larger
 * offscreen buffer, and ImGui's data goes over it last, at window size.
 */
#include "frontend/WindowRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "frontend/FrameStats.h"
#include "frontend/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace frontend {

WindowRenderer::WindowRenderer(SdlWindow& window, const AssetFiles& files, const FrameStats& stats)
    : window_(window), stats_(stats), textures_(files) {
  IMGUI_CHECKVERSION();
  imgui_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  io.LogFilename = nullptr;
  font_ = std::make_unique<FontAtlas>();
  // The font is baked before the back end creates its device objects, because these include the
  // font texture.
  font_->rebuild_if_needed();
  ImGui_ImplOpenGL3_Init("#version 300 es");
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  scene_ = std::make_unique<SceneRenderer>(textures_);
  ui_ = std::make_unique<UiRenderer>(*font_, textures_);
}

// The GL deletions need the window's context, so the window must outlive this object. The ImGui
// back end is shut down before the context that holds its state.
WindowRenderer::~WindowRenderer() {
  drop_offscreen();
  scene_.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(imgui_);
}

GLuint WindowRenderer::font_texture() const {
  // The back end keeps the GL texture name in TexID. draw asks for it each frame because a font
  // rebuild replaces the texture.
  return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(ImGui::GetIO().Fonts->TexID));
}

void WindowRenderer::run(plat::Phase p) {
  if (p != plat::Phase::Render) return;
  const auto t0 = std::chrono::steady_clock::now();
  draw();
  // This is the time spent in draw on the CPU; WindowHost subtracts it from the tick's time.
  last_draw_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void WindowRenderer::scan_scene_texts() {
  // Every label of a new scene, shown or not, goes into the font before its first frame; texts made
  // later (toasts, typed names) are added when first drawn.
  const std::string& scene = plat::Engine::current().scenes().active();
  // An empty scene name never counts as scanned, so the texts are gathered on every frame until a
  // scene has a name.
  if (scene == scanned_scene_ && !scanned_scene_.empty()) return;
  scanned_scene_ = scene;
  for (const plat::Text* t : plat::World::current().find_objects_of_type<plat::Text>(true))
    font_->want(t->text);
}

void WindowRenderer::ensure_offscreen(int w, int h) {
  // The buffers are kept while the size stays the same; any change makes them anew.
  if (fbo_ && w == fbo_w_ && h == fbo_h_) return;
  drop_offscreen();
  fbo_w_ = w;
  fbo_h_ = h;
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &fbo_color_);
  glGenRenderbuffers(1, &fbo_depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, fbo_color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, fbo_depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fbo_color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fbo_depth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowRenderer::drop_offscreen() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (fbo_color_) glDeleteRenderbuffers(1, &fbo_color_);
  if (fbo_depth_) glDeleteRenderbuffers(1, &fbo_depth_);
  // Zeroed names make a second call harmless and tell ensure_offscreen to create the buffers
  // again.
  fbo_ = fbo_color_ = fbo_depth_ = 0;
}

void WindowRenderer::draw() {
  const plat::Vec2 size = window_.pixel_size();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (w <= 0 || h <= 0) return;  // minimised
  plat::Device& device = plat::Device::current();
  textures_.set_mip_limit(device.texture_mip_limit());
  scan_scene_texts();
  // This comes after the scan, so a new scene's labels are in the texture for its first frame, and
  // before NewFrame, as ImGui locks the font atlas during a frame. Characters found missing while
  // the interface is built below wait for the next draw.
  if (font_->rebuild_if_needed()) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(size.x, size.y);
  // ImGui needs a time step above zero, which the game clock may not give.
  io.DeltaTime = std::max(1e-4f, plat::Engine::current().clock().delta_time());
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();

  const plat::World& world = plat::World::current();
  const plat::RenderScene scene = plat::RenderScene::gather(world);
  world_ui_.clear();
  const plat::Camera* camera = plat::Camera::main();
  const plat::Vec3 eye = camera ? camera->transform().position() : plat::Vec3(0);
  // The background list lies beneath ImGui's windows, so the overlay and the save notice cover the
  // game's interface.
  ui_->build(plat::Ui::current().draw_list(), font_texture(), world_ui_, *ImGui::GetBackgroundDrawList(),
             eye);

  const float scale = device.render_scale();
  // A scale within 0.01 of 1 draws straight to the window and frees the offscreen buffers.
  if (std::abs(scale - 1.0f) > 0.01f) {
    // 1280x720 at 0.75 gives 960x540, and the lower bound keeps a tiny window from a zero side.
    // The ratio passed to the scene is taken from the rounded width.
    const int sw = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(h * scale)));
    ensure_offscreen(sw, sh);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    scene_->draw(scene, world_ui_, sw, sh, static_cast<float>(sw) / static_cast<float>(w));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit stretches only the world to the window; the screen interface is drawn afterwards
    // and keeps its full resolution.
    glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    drop_offscreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    scene_->draw(scene, world_ui_, w, h);
  }

  // Both extra windows must be submitted before ImGui::Render, which closes the frame.
  if (show_stats) draw_overlay();
  if (!plat::SaveStore::current().saving()) draw_save_notice(size);
  ImGui::Render();
  glViewport(0, 0, w, h);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The back end asks the driver for desktop-only state; what it refuses is of no matter here.
  while (glGetError() != GL_NO_ERROR) {
  }
}

void WindowRenderer::draw_save_notice(plat::Vec2 screen) {
  // A small notice in the bottom left corner for as long as the save store's commits fail.
  ImGui::SetNextWindowPos(ImVec2(8, screen.y - 8), ImGuiCond_Always, ImVec2(0, 1));
  ImGui::SetNextWindowBgAlpha(0.75f);
  ImGui::Begin("save notice", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  // Dividing by the baked size makes the text 18 pixels high whatever that size is: a base of 36
  // gives a factor of 0.5.
  ImGui::SetWindowFontScale(18.0f / font_->base_size());
  ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.3f, 1.0f), "%s", kSaveNotice);
  ImGui::End();
}

void WindowRenderer::draw_overlay() {
  // Bottom centre, between the stick and the on-screen keys, where the game shows nothing; sized with
  // the window as the interface is (its layout is made for 720 pixels high).
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  // A window 1080 high gives 1.5, so 24-pixel text and a 12-pixel margin; below 360 high the scale
  // stays at 0.5.
  const float scale = std::max(0.5f, size.y / 720.0f);
  // The pivot (0.5, 1) puts the middle of the window's bottom edge at this point, so it grows
  // upwards and evenly to both sides.
  ImGui::SetNextWindowPos(ImVec2(size.x * 0.5f, size.y - 8.0f * scale), ImGuiCond_Always, ImVec2(0.5f, 1.0f));
  ImGui::SetNextWindowBgAlpha(0.6f);
  ImGui::Begin("frame time", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::SetWindowFontScale(16.0f * scale / font_->base_size());
  ImGui::TextUnformatted(stats_.overlay_text().c_str());
  ImGui::End();
}

}  // namespace frontend
