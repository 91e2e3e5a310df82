/*
 * Decides when the markers' boxes become a new walkable space and records where each rebuild
 * changed it. In the update phase run() looks at the markers, lets the backend work in its share
 * of a started rebuild and then moves the agents. Boxes go from collect() into the seen lists and
 * on to start_rebuild(), which gives the backend the difference from the built lists.
 * finish_rebuild() raises the version and logs the changed areas, against which
 * path_touched_since() tests a path.
 */
#include "platform/nav/NavService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMarker.h"

namespace plat {

NavService* NavService::current() {
  return Engine::has_current() ? Engine::current().service<NavService>() : nullptr;
}

namespace {
constexpr std::size_t kLoggedRebuilds = 32;

// The boxes of `from` that `to` does not have (as many times as they are missing).
void missing(const std::vector<NavBox>& from, const std::vector<NavBox>& to, std::vector<NavBox>& out) {
  // Each box of `to` can be matched once, so duplicates are counted: {A, A} against {A} leaves one
  // A.
  std::vector<char> used(to.size(), 0);
  for (const NavBox& b : from) {
    bool found = false;
    for (std::size_t i = 0; i < to.size() && !found; ++i)
      if (!used[i] && to[i] == b) used[i] = 1, found = true;
    if (!found) out.push_back(b);
  }
}

// Whether the segment a-b (in the ground plane) passes through the rectangle.
bool crosses(const Vec3& a, const Vec3& b, const std::array<float, 4>& r) {
  // t0 to t1 is the part of the segment still inside, cut down axis by axis. From (0, 0) to (10,
  // 0), a rectangle with x from 4 to 6 and z from -1 to 1 leaves 0.4 to 0.6, so it is crossed.
  float t0 = 0.0f, t1 = 1.0f;
  const float d[2] = {b.x - a.x, b.z - a.z};
  const float p[2] = {a.x, a.z};
  for (int k = 0; k < 2; ++k) {
    const float lo = r[k], hi = r[k + 2];
    // A segment parallel to this axis's sides would divide by zero; it is either between them all
    // along or misses.
    if (std::abs(d[k]) < 1e-9f) {
      if (p[k] < lo || p[k] > hi) return false;
      continue;
    }
    float u0 = (lo - p[k]) / d[k], u1 = (hi - p[k]) / d[k];
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

void NavService::run(Phase p) {
  if (p != Phase::Update) return;
  if (!scanned_) {
    // Objects made before this service was added never registered themselves.
    scanned_ = true;
    World& w = Engine::current().world();
    for (NavMarker* m : w.find_objects_of_type<NavMarker>())
      if (m->active_and_enabled()) add_marker(*m);
    for (NavAgent* a : w.find_objects_of_type<NavAgent>())
      if (a->active_and_enabled()) add_agent(*a);
  }
  const float dt = Engine::current().clock().delta_time();
  // Markers come first, so a rebuild started here gets its first share of work in the same frame.
  update_markers(dt);
  // A first mesh is no change to batch: holds do not stop it.
  if (building_ && (!held() || mesh_pending()) && build_step(false)) finish_rebuild();
  step_agents(dt);
}

void NavService::on_scene_unload() {
  markers_.clear();
  seen_valid_ = false;
  agents_.clear();
  dirty_ = true;
  // The built lists still describe the old scene, so the next rebuild must not be worked out as a
  // difference from them. The version counts on, which keeps it from repeating a number held by an
  // old path.
  whole_ = true;
  holds_ = 0;
  building_ = false;
  working_ = {};
  log_.clear();
}

void NavService::collect(std::vector<NavBox>& surfaces, std::vector<NavBox>& obstacles) {
  // References to destroyed markers go first, as the loop below dereferences each one unchecked.
  std::erase_if(markers_, [](const Ref<NavMarker>& m) { return !m; });
  for (const Ref<NavMarker>& r : markers_) {
    const NavMarker* m = r.get();
    if (!m->active_and_enabled()) continue;
    const NavBox box = m->world_box();
    if (box.degenerate()) continue;
    (m->carves() ? obstacles : surfaces).push_back(box);
  }
}

void NavService::update_markers(float dt) {
  bool differs = seen_differs_, moving = false;
  // No marker changed since the last look: what it would collect is what it saw then.
  if (NavMarker::changes() != seen_changes_ || !seen_valid_) {
    seen_changes_ = NavMarker::changes();
    seen_valid_ = true;
    std::vector<NavBox> surfaces, obstacles;
    collect(surfaces, obstacles);
    // The comparison is by order as well as by value, so the same boxes in another order also
    // count as a difference.
    differs = surfaces != built_surfaces_ || obstacles != built_obstacles_;
    moving = surfaces != seen_surfaces_ || obstacles != seen_obstacles_;
    seen_surfaces_ = std::move(surfaces);
    seen_obstacles_ = std::move(obstacles);
  }
  seen_differs_ = differs;
  if (!dirty_ && !differs) {
    still_for_ = stale_for_ = 0.0f;
    return;
  }
  // With the default times, a marker in steady motion keeps still_for_ at 0 and rebuilds when
  // stale_for_ reaches 1 second; one that stops rebuilds after 0.2 seconds.
  still_for_ = moving ? 0.0f : still_for_ + dt;
  // This also counts during a hold, so a long hold is followed by a rebuild at the first update
  // after its release.
  stale_for_ += dt;
  if (held()) return;  // the changes wait for the release
  if (dirty_ || still_for_ >= settle_seconds || stale_for_ >= max_stale_seconds)
    start_rebuild(seen_surfaces_, seen_obstacles_);
}

void NavService::start_rebuild(std::vector<NavBox> surfaces, std::vector<NavBox> obstacles) {
  NavChange change;
  change.whole = whole_;
  if (!change.whole) {
    // Both directions are needed: a box moved from A to B is missing as A from the new list and as
    // B from the built one.
    missing(built_surfaces_, surfaces, change.boxes);
    missing(surfaces, built_surfaces_, change.boxes);
    missing(built_obstacles_, obstacles, change.boxes);
    missing(obstacles, built_obstacles_, change.boxes);
  }
  rebuild(surfaces, obstacles, change);
  built_surfaces_ = std::move(surfaces);
  built_obstacles_ = std::move(obstacles);
  // refresh() passes boxes it has just collected, which can differ from those last seen by
  // update_markers().
  seen_differs_ = built_surfaces_ != seen_surfaces_ || built_obstacles_ != seen_obstacles_;
  dirty_ = whole_ = false;
  still_for_ = stale_for_ = 0.0f;
  building_ = true;
  // A rebuild can start before the last one is finished; adding up the changes lets the one log
  // entry cover both.
  working_.whole = working_.whole || change.whole;
  working_.boxes.insert(working_.boxes.end(), change.boxes.begin(), change.boxes.end());
}

void NavService::finish_rebuild() {
  ++version_;
  Logged entry{version_, working_.whole, {}};
  const float m = change_margin();
  for (const NavBox& b : working_.boxes) {
    // The rectangle starts inside out, so the first corner sets all four sides. Corners with x
    // from 2 to 3 and a margin of 0.5 give 1.5 to 3.5.
    std::array<float, 4> r{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vec3& c : b.corners()) {
      r[0] = std::min(r[0], c.x - m);
      r[1] = std::min(r[1], c.z - m);
      r[2] = std::max(r[2], c.x + m);
      r[3] = std::max(r[3], c.z + m);
    }
    entry.areas.push_back(r);
  }
  log_.push_back(std::move(entry));
  while (log_.size() > kLoggedRebuilds) log_.pop_front();
  working_ = {};
  building_ = false;
}

void NavService::refresh() {
  std::vector<NavBox> surfaces, obstacles;
  collect(surfaces, obstacles);
  if (dirty_ || surfaces != built_surfaces_ || obstacles != built_obstacles_)
    start_rebuild(std::move(surfaces), std::move(obstacles));
  if (!building_) return;
  // Asked for everything, the backend leaves nothing for later frames, so the rebuild is closed
  // straight away.
  build_step(true);
  finish_rebuild();
}

bool NavService::path_touched_since(std::uint64_t version, const NavPath& path, std::size_t next,
                                    const Vec3& here) const {
  if (version >= version_) return false;
  // A change anywhere could open a way to a destination that was out of reach.
  if (path.status != NavPathStatus::Complete) return true;
  // For a path of version 5 the log must still hold version 6; if it starts at 7, a change may
  // have been forgotten, so the path counts as touched.
  if (log_.empty() || log_.front().version > version + 1) return true;  // older than what is kept
  const std::vector<Vec3>& c = path.corners;
  for (const Logged& e : log_) {
    if (e.version <= version) continue;
    if (e.whole) return true;
    for (const auto& area : e.areas) {
      // The leg from the present position comes first, then the legs still ahead; corners already
      // passed do not matter.
      if (next < c.size() && crosses(here, c[next], area)) return true;
      for (std::size_t i = next; i + 1 < c.size(); ++i)
        if (crosses(c[i], c[i + 1], area)) return true;
    }
  }
  return false;
}

void NavService::step_agents(float dt) {
  // The copy keeps the loop valid if advance() leads to an agent being added or removed.
  const std::vector<Ref<NavAgent>> snapshot = agents_;
  for (const Ref<NavAgent>& a : snapshot)
    if (a && a->active_and_enabled()) a->advance(*this, dt);
}

void NavService::add_marker(NavMarker& m) {
  if (std::find(markers_.begin(), markers_.end(), &m) == markers_.end()) markers_.emplace_back(&m);
  // Being dirty skips the settling time, and the cleared seen_valid_ forces a new look at the
  // markers even if their count has not moved.
  dirty_ = true;
  seen_valid_ = false;
}

void NavService::remove_marker(NavMarker& m) {
  std::erase(markers_, &m);
  dirty_ = true;
  seen_valid_ = false;
}

void NavService::add_agent(NavAgent& a) {
  // The first run's scan may meet an agent that has already registered, and a second entry would
  // move it twice a frame.
  if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.emplace_back(&a);
}

void NavService::remove_agent(NavAgent& a) { std::erase(agents_, &a); }

}  // namespace plat
