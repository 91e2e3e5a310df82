/*
 * Registers the marker type with reflection, with an empty field list.
 */
#include "store_core/feedback/BoxBlockListener.h"

namespace game {

PLAT_REFLECT(BoxBlockListener) {}

}  // namespace game
