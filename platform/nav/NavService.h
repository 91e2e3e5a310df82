#pragma once
// The path-finding service: keeps the walkable-space markers and the agents of the scene, rebuilds its
// walkable space when a marker changes, and moves the agents. It runs in Phase::Update after every
// component's update, so targets set in updates take effect in the same frame and routines that poll
// arrival see this frame's positions. Backends: StraightLineNav (no mesh) and DetourNav (a navmesh).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/nav/NavBox.h"
#include "platform/nav/NavPath.h"

namespace plat {

class NavAgent;
class NavMarker;

class NavService : public Service {
 public:
  // The engine's navigation service, or null when the run has none.
  static NavService* current();

  void run(Phase p) override;
  void on_scene_unload() override;

  // ---- queries ----
  // The walkable point nearest to `p` within the snap extent; false when there is none.
  virtual bool nearest_point(const Vec3& p, Vec3& out) const = 0;
  virtual NavPath find_path(const Vec3& from, const Vec3& to) const = 0;
  // The height of the walkable ground at (p.x, p.z), on the level nearest to `p.y`.
  virtual float ground_height(const Vec3& p) const { return p.y; }
  // Bumped by every rebuild, so agents re-plan.
  std::uint64_t mesh_version() const { return version_; }

  // When walkable space is rebuilt. A marker added, removed, shown or hidden rebuilds at the next
  // update. A marker that moves or resizes (a tween, a fixture being dragged) rebuilds once it has kept
  // still for `settle_seconds`, or after `max_stale_seconds` of continuous change, so that a moving
  // fixture does not rebuild every frame; until then agents walk the previous space.
  float settle_seconds = 0.2f;
  float max_stale_seconds = 1.0f;

  // Rebuilds now when anything differs from the last build (tools, tests).
  void refresh();
  // Forces a rebuild at the next update.
  void mark_dirty() { dirty_ = true; }
  // Moves every agent by one frame of `dt` seconds (the update phase does this with the frame time).
  void step_agents(float dt);

  // ---- called by the components ----
  void add_marker(NavMarker& m);
  void remove_marker(NavMarker& m);
  void add_agent(NavAgent& a);
  void remove_agent(NavAgent& a);

 protected:
  virtual void rebuild(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles) = 0;

 private:
  std::vector<Ref<NavMarker>> markers_;
  std::vector<Ref<NavAgent>> agents_;
  void collect(std::vector<NavBox>& surfaces, std::vector<NavBox>& obstacles);
  void update_markers(float dt);

  std::vector<NavBox> built_surfaces_, built_obstacles_;
  std::vector<NavBox> seen_surfaces_, seen_obstacles_;  // as of the last update
  float still_for_ = 0.0f, stale_for_ = 0.0f;
  bool dirty_ = true;
  bool scanned_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace plat
