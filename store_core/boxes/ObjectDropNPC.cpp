/*
 * Registers ObjectDropNPC for reflection without fields or methods; the landing logic is
 * inherited.
 */
#include "store_core/boxes/ObjectDropNPC.h"

namespace game {

PLAT_REFLECT(ObjectDropNPC) {}

}  // namespace game
