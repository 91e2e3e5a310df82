/*
 * Reflects `target`, so that it can be reached by name.
 */
#include "platform/nav/NavDestination.h"

namespace plat {

PLAT_REFLECT(NavDestination) { t.field("target", &NavDestination::target); }

}  // namespace plat
