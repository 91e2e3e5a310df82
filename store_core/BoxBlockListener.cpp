/*
 * Gives BoxBlockListener its reflection entry, with no fields or methods listed.
 */
#include "store_core/BoxBlockListener.h"

namespace game {

PLAT_REFLECT(BoxBlockListener) {}

}  // namespace game
