/*
 * Gives RotateMoveCamera its reflection entry, with no fields or methods listed.
 */
#include "store_core/RotateMoveCamera.h"

namespace game {

PLAT_REFLECT(RotateMoveCamera) {}

}  // namespace game
