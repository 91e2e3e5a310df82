/*
 * Cancels the widget's pointers through the current Ui when it is disabled.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Ui.h"

namespace plat {

void Selectable::on_disable() { Ui::current().cancel_pointers(*this); }

}  // namespace plat
