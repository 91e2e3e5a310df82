#include "platform/nav/NavMarker.h"

#include "platform/core/Transform.h"
#include "platform/nav/NavService.h"

namespace plat {

NavBox NavMarker::world_box() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.pose_stamp();
  if (!kept_.valid || kept_.stamp != stamp || kept_.size != size || kept_.center != center) {
    kept_.box = NavBox::from(t.local_to_world(), center, size);
    kept_.valid = true;
    kept_.stamp = stamp;
    kept_.size = size;
    kept_.center = center;
  }
  return kept_.box;
}

void NavMarker::on_enable() {
  if (NavService* nav = NavService::current()) nav->add_marker(*this);
}

void NavMarker::on_disable() {
  if (NavService* nav = NavService::current()) nav->remove_marker(*this);
}

}  // namespace plat
