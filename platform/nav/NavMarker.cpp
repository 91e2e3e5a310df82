#include "platform/nav/NavMarker.h"

#include "platform/core/Transform.h"
#include "platform/nav/NavService.h"

namespace plat {

NavBox NavMarker::world_box() const { return NavBox::from(transform().local_to_world(), center, size); }

void NavMarker::on_enable() {
  if (NavService* nav = NavService::current()) nav->add_marker(*this);
}

void NavMarker::on_disable() {
  if (NavService* nav = NavService::current()) nav->remove_marker(*this);
}

}  // namespace plat
