#include "platform/nav/NavSurface.h"

namespace plat {

PLAT_REFLECT(NavSurface) { t.field("size", &NavSurface::size).field("center", &NavSurface::center); }

}  // namespace plat
