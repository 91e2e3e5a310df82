/*
 * Reflects the inherited size and centre under their plain names.
 */
#include "platform/nav/NavObstacle.h"

namespace plat {

PLAT_REFLECT(NavObstacle) { t.field("size", &NavObstacle::size_).field("center", &NavObstacle::center_); }

}  // namespace plat
