#pragma once
// One thing for the window to draw: an image or a text, with everything it needs to draw it.
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace plat {

struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const Component* source = nullptr;  // the Image or Text (valid until the world changes)
  bool world_space = false;
  int sort_order = 0;
  // Screen space: pixels. World space: canvas units in the canvas's plane; canvas_to_world maps a
  // canvas point (x, y) as the local point (x, -y, 0) into the world.
  Rect rect;
  Rect clip;
  bool clipped = false;
  glm::mat4 canvas_to_world{1.0f};
  Color color;
  bool dimmed = false;   // on a widget that is not interactable
  bool pressed = false;  // on a widget a finger is holding down

  std::string sprite;
  FillMethod fill_method = FillMethod::None;
  float fill_amount = 1;

  // Without colour tags and without U+0000; the label's own, the same pointer until its text changes.
  std::shared_ptr<const std::vector<TextRun>> runs;
  float font_size = 0;  // in the units of rect
  TextAlign alignment = TextAlign::TopLeft;
};

}  // namespace plat
