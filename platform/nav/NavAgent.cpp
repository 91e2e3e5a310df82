/*
 * Moves an agent along a planned path, one step per call of advance. Each step first takes over
 * the NavDestination target, then plans again if needed, works out a speed, walks the corners and
 * writes the transform. plan, warp and advance all record `last_feet`, and a difference from it in
 * the next frame means that something else moved the object. halt clears only the speed and
 * velocity, so a stopped agent keeps its path and destination.
 */
#include "platform/nav/NavAgent.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavDestination.h"
#include "platform/nav/NavService.h"

namespace plat {

// The strings are the names used in scene data: a member may be renamed, but its string has to
// stay.
PLAT_REFLECT(NavAgent) {
  t.field("speed", &NavAgent::speed)
      .field("angularSpeed", &NavAgent::angular_speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("stoppingDistance", &NavAgent::stopping_distance)
      .field("baseOffset", &NavAgent::base_offset)
      .field("updateRotation", &NavAgent::update_rotation)
      .field("isStopped", &NavAgent::is_stopped);
}

namespace {
// A position that differs more than this from where the agent left itself was moved by someone else.
constexpr float kMovedTolerance = 1e-3f;

// Length from `from` to the corner at `from_index` and on through the rest; 0 when no corner is
// left.
float path_length(const std::vector<Vec3>& c, std::size_t from_index, const Vec3& from) {
  if (from_index >= c.size()) return 0.0f;
  float len = glm::distance(from, c[from_index]);
  for (std::size_t i = from_index + 1; i < c.size(); ++i) len += glm::distance(c[i - 1], c[i]);
  return len;
}

std::string point_text(const Vec3& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}
}  // namespace

Vec3 NavAgent::feet() const { return transform().position() - Vec3(0, base_offset, 0); }

// Checks `is_stopped` itself, so the velocity reads zero as soon as the flag is set, before the
// next advance.
Vec3 NavAgent::velocity() const { return is_stopped ? Vec3(0, 0, 0) : state().velocity; }

bool NavAgent::set_destination(const Vec3& p) {
  State& s = state();
  s.has_destination = true;
  s.destination = p;
  // Stays set when the call returns early, so a later advance does the planning.
  s.needs_plan = true;
  NavService* nav = NavService::current();
  if (!nav || !active_and_enabled()) return false;
  if (nav->mesh_pending()) return true;  // waits for the walkable space, then plans
  plan(*nav, feet());
  return has_path();
}

void NavAgent::reset_path() {
  State& s = state();
  s.has_destination = false;
  s.needs_plan = false;
  s.path = NavPath{};
  // Corner 0 is the start of a path, so the first one to walk to is 1.
  s.next = 1;
  s.remaining = 0.0f;
  halt();
}

bool NavAgent::warp(const Vec3& p) {
  State& s = state();
  Vec3 q = p;
  bool on_mesh = false;
  if (NavService* nav = NavService::current()) {
    on_mesh = nav->nearest_point(p, q);
    if (on_mesh)
      q.y = nav->ground_height(q);
    else
      q = p;
  }
  transform().set_position(q + Vec3(0, base_offset, 0));
  // Recorded so that advance doesn't take the jump for a move by someone else.
  s.last_feet = feet();
  s.placed = true;
  // The old path starts elsewhere, so an agent with a destination needs a new one.
  s.needs_plan = s.has_destination;
  halt();
  return on_mesh;
}

void NavAgent::halt() {
  state().velocity = Vec3(0, 0, 0);
  state().current_speed = 0.0f;
}

void NavAgent::on_enable() {
  State& s = state();
  s.placed = false;
  // The destination outlives a disable, and the agent plans towards it again.
  s.needs_plan = s.has_destination;
  if (NavService* nav = NavService::current())
    nav->add_agent(*this);
  else
    Log::info("NavAgent on '" + object().path() + "': the run has no navigation service; it stands still");
}

void NavAgent::on_disable() {
  if (NavService* nav = NavService::current()) nav->remove_agent(*this);
  halt();
}

// An enabled NavDestination overrules set_destination: its target's position replaces the
// destination, and without a target the path is reset.
void NavAgent::follow_destination_setter() {
  const NavDestination* d = get<NavDestination>();
  if (!d || !d->enabled()) return;
  if (const GameObject* t = d->target.get()) {
    const Vec3 p = t->transform().position();
    if (!state().has_destination || p != state().destination) {
      state().has_destination = true;
      state().destination = p;
      state().needs_plan = true;
    }
  } else if (state().has_destination) {
    reset_path();
  }
}

void NavAgent::plan(NavService& nav, const Vec3& from) {
  State& s = state();
  s.path = nav.find_path(from, s.destination);
  // Has to match the new path: the old index would skip corners or point past the end.
  s.next = 1;
  s.fresh_plan = true;
  s.needs_plan = false;
  s.planned_version = nav.mesh_version();
  s.placed = true;
  // Set even when planning fails, so an agent without a path doesn't plan again every frame.
  s.last_feet = from;
  if (s.path.status == NavPathStatus::None) {
    s.remaining = 0.0f;
    halt();
    // Logged once, then not again until a plan has succeeded.
    if (!s.warned) {
      Vec3 unused;
      const bool start_ok = nav.nearest_point(from, unused);
      Log::info(
          "NavAgent on '" + object().path() + "' finds no walkable space near " +
          (start_ok ? "its destination " + point_text(s.destination) : "itself at " + point_text(from)) +
          "; it stands still");
      s.warned = true;
    }
    return;
  }
  s.warned = false;
  s.remaining = path_length(s.path.corners, 1, s.path.corners.front());
}

void NavAgent::advance(NavService& nav, float dt) {
  State& s = state();
  follow_destination_setter();
  if (!s.has_destination) return halt();
  if (nav.mesh_pending()) {
    // The destination may have been planned on an earlier mesh, so a plan is due whatever came
    // before.
    s.needs_plan = true;  // plans in the frame the walkable space stands
    return halt();
  }

  const Vec3 here = feet();
  if (s.needs_plan || !s.placed || glm::distance(here, s.last_feet) > kMovedTolerance) {
    plan(nav, here);
  } else if (s.planned_version != nav.mesh_version()) {
    // Walkable space changed: plan again only when the change touches the way still to go.
    if (nav.path_touched_since(s.planned_version, s.path, s.next, here))
      plan(nav, here);
    else
      s.planned_version = nav.mesh_version();
  }
  const std::vector<Vec3>& c = s.path.corners;
  // The negated comparisons also turn away NaN, and a positive dt is needed for the division that
  // gives the velocity.
  if (is_stopped || s.path.status == NavPathStatus::None || !(dt > 0.0f) || !(speed > 0.0f)) return halt();
  if (s.next >= c.size() || s.remaining <= stopping_distance) return halt();  // arrived

  // Speed: up by the acceleration to the maximum, and braking so as to come to rest at the end.
  float target = speed;
  if (acceleration > 0.0f) {
    // The highest speed from which the agent can still brake in the distance left. With an
    // acceleration of 8 and 0.25 to go it is sqrt(2 * 8 * 0.25) = 2; with 1 to go it is 4, so a
    // speed of 3.5 is not held back.
    target = std::min(target, std::sqrt(2.0f * acceleration * s.remaining));
    s.current_speed = move_towards(s.current_speed, target, acceleration * dt);
  } else {
    s.current_speed = target;
  }

  // A new path begins at the walkable point nearest to the feet, so the first move starts there
  // and brings a slightly displaced agent back onto the mesh.
  Vec3 pos = s.fresh_plan ? c.front() : here;
  s.fresh_plan = false;
  const Vec3 start = pos;
  float budget = s.current_speed * dt;
  // Walk the corners in the ground plane; the height follows the walkable ground.
  while (budget > 0.0f && s.next < c.size()) {
    const Vec3 to = c[s.next] - pos;
    const float len = glm::length(glm::vec2(to.x, to.z));
    // With a budget of 0.5 and a corner 0.2 away, the corner is reached and the other 0.3 goes
    // towards the next one. A corner at the current spot costs nothing.
    if (len <= budget) {
      pos = c[s.next++];
      budget -= len;
    } else {
      // `len` is greater than a positive budget here, so the division can't be by zero.
      pos += to * (budget / len);
      pos.y = nav.ground_height(pos);
      budget = 0.0f;
    }
  }
  s.remaining = path_length(c, s.next, pos);

  transform().set_position(pos + Vec3(0, base_offset, 0));
  // Read back from the transform, so the next comparison uses the position as it was stored.
  s.last_feet = feet();
  // Faces along the whole move of this frame, even when it went round a corner.
  if (update_rotation) turn_towards(pos - start, dt);

  if (s.next >= c.size() || s.remaining <= stopping_distance)
    halt();  // arrived this frame
  else
    s.velocity = (pos - start) / dt;
}

void NavAgent::turn_towards(const Vec3& direction, float dt) {
  const Vec3 flat(direction.x, 0.0f, direction.z);
  // Without movement in the ground plane there is no direction to face, so the rotation stays.
  if (!(glm::length(flat) > 1e-6f) || !(angular_speed > 0.0f)) return;
  const Quat current = transform().rotation();
  const Quat wanted = look_rotation(flat);
  const float angle = angle_between(current, wanted);
  const float step = angular_speed * dt;
  // At 120 degrees/s and a dt of 0.1 the step is 12, so a 90 degree turn covers 12/90 of the way.
  // An angle of 0 takes the first branch and never reaches the division.
  transform().set_rotation(angle <= step ? wanted : glm::slerp(current, wanted, step / angle));
}

}  // namespace plat
