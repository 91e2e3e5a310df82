#include "store_core/SpawnBox.h"

namespace game {

PLAT_REFLECT(SpawnBox) {}

}  // namespace game
