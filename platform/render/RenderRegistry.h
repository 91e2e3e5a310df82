#pragma once
// The shown renderers, particle effects and lights (what a frame may draw), cameras and outlines, each in
// the order they were made. Their enable and disable hooks keep the lists current as objects are made,
// shown, hidden, switched on or off and destroyed, so that drawing a frame and finding the camera visit
// only these, never the whole world.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace plat {

class RenderRegistry {
 public:
  enum class Kind { Drawn, Camera, Outline };
  struct Entry {
    std::uint64_t serial = 0;
    Ref<Component> component;  // every component leaves through its disable hook; readers skip empties
  };

  static void add(Kind k, Component& c);
  static void remove(Kind k, Component& c);
  static const std::vector<Entry>& list(Kind k);
};

}  // namespace plat
