#pragma once
// The game's window: SDL2 with an OpenGL ES 3 context (the same API the phones have), a depth and a
// stencil buffer, resizable. Mesa draws it in software where there is no GPU (Xvfb included).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Window;

namespace frontend {

class SdlWindow {
 public:
  // nullptr with `why_not` set when there is no display or no GL ES 3 driver.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                         std::string& why_not);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  // Drawable pixels (larger than the window's size on high-density screens).
  plat::Vec2 pixel_size() const;
  // Window coordinates (mouse events) to drawable pixels.
  plat::Vec2 to_pixels(plat::Vec2 window_point) const;
  // Sync with the display (on) or draw as fast as possible (off).
  void set_vsync(bool on);
  void swap();
  // The drawn frame (before swap) as RGBA rows, top row first.
  void read_pixels(std::vector<unsigned char>& rgba, int& width, int& height) const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace frontend
