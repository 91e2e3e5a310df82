#include "store_core/ordering/SpawnBox.h"

namespace game {

PLAT_REFLECT(SpawnBox) {}

}  // namespace game
