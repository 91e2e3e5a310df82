/*
 * Puts the reflection entry for TriggerLog, with no fields listed, in one source file.
 */
#include "PhysicsFixture.h"

PLAT_REFLECT(TriggerLog) {}
