#pragma once
// Clips everything below its object to its rectangle, for drawing and for pointer hits (the viewport
// of a scroll view).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class RectMask : public Component {
 public:
  PLAT_COMPONENT(RectMask)
};

}  // namespace plat
