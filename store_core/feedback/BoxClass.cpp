#include "store_core/feedback/BoxClass.h"

namespace game {

PLAT_REFLECT(BoxClass) {}

}  // namespace game
