#include "store_core/build/RaycastGhost.h"

namespace game {

PLAT_REFLECT(RaycastGhost) {}

}  // namespace game
