#include "platform/ui/RectMask.h"

namespace plat {

PLAT_REFLECT(RectMask) {}

}  // namespace plat
