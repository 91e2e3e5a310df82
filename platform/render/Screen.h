#pragma once
// The size of the screen in pixels. The window sets it; headless runs keep 1280 x 720.
#include "platform/core/Math.h"

namespace plat {

class Screen {
 public:
  static Vec2 size();
  static void set_size(Vec2 pixels);
};

}  // namespace plat
