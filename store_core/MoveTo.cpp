#include "store_core/MoveTo.h"

namespace game {

PLAT_REFLECT(MoveTo) {}

}  // namespace game
