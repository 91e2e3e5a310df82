#pragma once
// Something drawn on a canvas (an image or a text) that can also catch the pointer. A raycast target
// under the pointer stops it from reaching what is behind: a transparent full-screen image is a
// blocker. Images are raycast targets unless the scene says otherwise; texts are not.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;
};

}  // namespace plat
