/*
 * Keeps a marker's world box up to date and tells the service when the marker comes or goes.
 * Setters, enabling and disabling bump the count shared by all markers, which the service checks
 * before it asks for boxes again.
 */
#include "platform/nav/NavMarker.h"

#include "platform/core/Transform.h"
#include "platform/nav/NavService.h"

namespace plat {

void NavMarker::set_size(const Vec3& s) {
  size_ = s;
  ++changes_;
}

void NavMarker::set_center(const Vec3& c) {
  center_ = c;
  ++changes_;
}

NavBox NavMarker::world_box() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.pose_stamp();
  // Moving back to an earlier size still recomputes, as just the last box is kept.
  if (!kept_.valid || kept_.stamp != stamp || kept_.size != size_ || kept_.center != center_) {
    kept_.box = NavBox::from(t.local_to_world(), center_, size_);
    kept_.valid = true;
    kept_.stamp = stamp;
    kept_.size = size_;
    kept_.center = center_;
  }
  return kept_.box;
}

void NavMarker::on_enable() {
  transform().add_watcher(*this);
  ++changes_;
  if (NavService* nav = NavService::current()) nav->add_marker(*this);
}

void NavMarker::on_disable() {
  transform().remove_watcher(*this);
  ++changes_;
  if (NavService* nav = NavService::current()) nav->remove_marker(*this);
}

}  // namespace plat
