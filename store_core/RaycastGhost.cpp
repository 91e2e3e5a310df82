#include "store_core/RaycastGhost.h"

namespace game {

PLAT_REFLECT(RaycastGhost) {}

}  // namespace game
