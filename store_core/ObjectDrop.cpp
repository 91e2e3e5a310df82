#include "store_core/ObjectDrop.h"

namespace game {

PLAT_REFLECT(ObjectDrop) {}

}  // namespace game
