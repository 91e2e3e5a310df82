/*
 * Registers four methods of Target by name, so bindings can call them.
 */
#include "tests/ui/TestTarget.h"

namespace uitest {

PLAT_REFLECT(Target) {
  t.method("Hit", &Target::Hit)
      .method("Add", &Target::Add)
      .method("SetValue", &Target::SetValue)
      .method("SetText", &Target::SetText);
}

}  // namespace uitest
