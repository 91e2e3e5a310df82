#include "platform/nav/NavObstacle.h"

namespace plat {

PLAT_REFLECT(NavObstacle) { t.field("size", &NavObstacle::size).field("center", &NavObstacle::center); }

}  // namespace plat
