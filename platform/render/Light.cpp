#include "platform/render/Light.h"

namespace plat {

PLAT_REFLECT(Light) {
  t.field("point", &Light::point)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range);
}

}  // namespace plat
