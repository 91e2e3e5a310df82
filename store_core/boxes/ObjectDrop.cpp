#include "store_core/boxes/ObjectDrop.h"

namespace game {

PLAT_REFLECT(ObjectDrop) {}

}  // namespace game
