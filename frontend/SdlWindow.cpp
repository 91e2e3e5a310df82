#include "frontend/SdlWindow.h"

#include <cstring>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace frontend {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           std::string& why_not) {
  // A desktop without an X or Wayland display has nowhere to show a window (asking SDL would only
  // make its drivers complain on the terminal).
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    why_not = "no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why_not = SDL_GetError();
    return nullptr;
  }
  // Drivers that draw into memory are no window for a player.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    why_not = "no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    why_not = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    why_not = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  return w;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video stays initialised until the process ends: shutting it down unloads the GL driver,
  // whose last allocations would then show up as leaks of an unknown library in sanitizer builds.
}

plat::Vec2 SdlWindow::pixel_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return plat::Vec2(static_cast<float>(w), static_cast<float>(h));
}

plat::Vec2 SdlWindow::to_pixels(plat::Vec2 p) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const plat::Vec2 px = pixel_size();
  if (ww <= 0 || wh <= 0) return p;
  return plat::Vec2(p.x * px.x / static_cast<float>(ww), p.y * px.y / static_cast<float>(wh));
}

void SdlWindow::set_vsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::read_pixels(std::vector<unsigned char>& rgba, int& width, int& height) const {
  const plat::Vec2 size = pixel_size();
  width = static_cast<int>(size.x);
  height = static_cast<int>(size.y);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  rgba.resize(flipped.size());
  // GL reads bottom row first.
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<std::size_t>(y) * row],
                &flipped[static_cast<std::size_t>(height - 1 - y) * row], row);
  // The picture is of what is seen: fully opaque.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace frontend
