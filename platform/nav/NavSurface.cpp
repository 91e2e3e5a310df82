/*
 * Makes a surface's size and center reachable by name through reflection.
 */
#include "platform/nav/NavSurface.h"

namespace plat {

PLAT_REFLECT(NavSurface) { t.field("size", &NavSurface::size_).field("center", &NavSurface::center_); }

}  // namespace plat
