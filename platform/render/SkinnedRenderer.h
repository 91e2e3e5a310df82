#pragma once
// A renderer of a rigged model (the carried-box preview, characters). It is drawn like a
// MeshRenderer in its rest pose; game code shows, hides and re-materials it the same way.
#include "platform/render/MeshRenderer.h"

namespace plat {

class SkinnedRenderer : public MeshRenderer {
 public:
  PLAT_COMPONENT(SkinnedRenderer)
};

}  // namespace plat
