#include "store_core/BoxClass.h"

namespace game {

PLAT_REFLECT(BoxClass) {}

}  // namespace game
