#include "tests/store_core/StandIns.h"

namespace storetest {

PLAT_REFLECT(StandInEmployee) {
  t.field("kind", &StandInEmployee::kind)
      .field("UniqueID", &StandInEmployee::UniqueID)
      .field("Instiated", &StandInEmployee::Instiated);
}

PLAT_REFLECT(StandInProp) { t.field("NoDetect", &StandInProp::NoDetect); }

}  // namespace storetest
