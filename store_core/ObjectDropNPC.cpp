#include "store_core/ObjectDropNPC.h"

namespace game {

PLAT_REFLECT(ObjectDropNPC) {}

}  // namespace game
