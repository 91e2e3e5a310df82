#include "store_core/feedback/MoveTo.h"

namespace game {

PLAT_REFLECT(MoveTo) {}

}  // namespace game
