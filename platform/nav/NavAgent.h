#pragma once
// A figure that walks on the navigation service.
//
// Give it somewhere to go with a NavDestination on the same object (its `target` is followed every
// frame) or with set_destination(). Each frame of the update phase it plans a path when something
// changed (destination, walkable space, or its own position moved by someone else: the transform is
// the source of truth), speeds up by `acceleration` to `speed`, brakes towards the end, and stops as
// soon as the remaining path is at most `stopping_distance`. Stopped, arrived or without a path it
// reports a velocity of exactly zero and never writes its transform, so game code may pose it freely.
// Agents never push each other: several may stand on one point.
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/NavPath.h"

namespace plat {

class NavService;

class NavAgent : public Component {
 public:
  PLAT_COMPONENT(NavAgent)

  // Settings; scene data names in quotes.
  float speed = 3.5f;              // "speed": the maximum speed, units per second
  float angular_speed = 120.0f;    // "angularSpeed": turning towards the walking direction, degrees/s
  float acceleration = 8.0f;       // "acceleration": speeding up and braking, units/s^2 (0: at once)
  float stopping_distance = 0.0f;  // "stoppingDistance": arrival, as remaining path length
  float base_offset = 0.0f;        // "baseOffset": height of the object's pivot above the feet
  bool update_rotation = true;     // "updateRotation": turn to face the walking direction
  bool is_stopped = false;         // "isStopped": stand still and keep the path; clear it to walk on

  // Walks to `p` (the walkable point nearest to it). The path is planned at once when the agent is
  // active; false when no path can be found (the agent then stands still). While the scene's first
  // walkable space is still being built it stands, returns true and plans once the space stands.
  bool set_destination(const Vec3& p);
  // Forgets the destination and the path: the agent stands still.
  void reset_path();
  // Puts the agent at `p` (on the nearest walkable point when there is one, which returns true).
  bool warp(const Vec3& p);

  // Zero while stopped, arrived, braked to a halt or without a path.
  Vec3 velocity() const;
  // Length of the path still to walk (0 without a path).
  float remaining_distance() const { return state().remaining; }
  bool has_path() const { return state().path.status != NavPathStatus::None; }
  NavPathStatus path_status() const { return state().path.status; }
  bool has_destination() const { return state().has_destination; }
  const Vec3& destination() const { return state().destination; }
  const NavPath& path() const { return state().path; }

  // Called by the navigation service once per frame.
  void advance(NavService& nav, float dt);

  void on_enable() override;
  void on_disable() override;

 private:
  struct State {
    bool has_destination = false;
    Vec3 destination{0, 0, 0};
    NavPath path;
    std::size_t next = 1;     // index of the corner being walked to
    bool fresh_plan = false;  // the next move starts from path.corners.front()
    bool needs_plan = false;
    std::uint64_t planned_version = 0;
    float remaining = 0.0f;
    float current_speed = 0.0f;
    Vec3 velocity{0, 0, 0};
    bool placed = false;  // last_feet holds where the agent last stood
    Vec3 last_feet{0, 0, 0};
    bool warned = false;  // the "no walkable space" message was logged for this episode
  };
  // Copies of an agent (template copies) start with no path.
  struct FreshState {
    State s;
    FreshState() = default;
    FreshState(const FreshState&) {}
    FreshState& operator=(const FreshState&) { return *this; }
  };
  const State& state() const { return fresh_.s; }
  State& state() { return fresh_.s; }

  Vec3 feet() const;
  void follow_destination_setter();
  void plan(NavService& nav, const Vec3& from);
  void halt();
  void turn_towards(const Vec3& direction, float dt);

  FreshState fresh_;
};

}  // namespace plat
