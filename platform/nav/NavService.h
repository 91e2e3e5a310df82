#pragma once
// The path-finding service: keeps the walkable-space markers and the agents of the scene, rebuilds its
// walkable space when a marker changes, and moves the agents. It runs in Phase::Update after every
// component's update, so targets set in updates take effect in the same frame and routines that poll
// arrival see this frame's positions. Backends: StraightLineNav (no mesh) and DetourNav (a navmesh).
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/nav/NavBox.h"
#include "platform/nav/NavPath.h"

namespace plat {

class NavAgent;
class NavMarker;

// What a rebuild changes: everything, or the space of these boxes (the old and the new place of each
// marker that was added, removed, moved or resized).
struct NavChange {
  bool whole = false;
  std::vector<NavBox> boxes;
};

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
  // While the scene's first walkable space is still being built (over several frames): queries find
  // nothing yet, and agents wait with their destinations and plan once it stands.
  virtual bool mesh_pending() const { return false; }
  // Bumped each time a rebuild has been worked in completely.
  std::uint64_t mesh_version() const { return version_; }
  // Whether walkable space changed since `version` where a path from `here` through `corners` (from
  // index `next` on) runs, or anywhere at all for a path that is not complete.
  bool path_touched_since(std::uint64_t version, const NavPath& path, std::size_t next,
                          const Vec3& here) const;

  // When walkable space is rebuilt. A marker added, removed, shown or hidden rebuilds at the next
  // update. A marker that moves or resizes (a tween, a fixture being dragged) rebuilds once it has kept
  // still for `settle_seconds`, or after `max_stale_seconds` of continuous change, so that a moving
  // fixture does not rebuild every frame; until then agents walk the previous space.
  float settle_seconds = 0.2f;
  float max_stale_seconds = 1.0f;

  // Holds rebuilds back while many markers change together (a restore placing every fixture): changes
  // wait until the last hold is released, then go into one rebuild. A scene unload drops every hold.
  void hold() { ++holds_; }
  void release() {
    if (holds_ > 0) --holds_;
  }
  bool held() const { return holds_ > 0; }

  // Rebuilds now, every tile the change needs, when anything differs from the last build (tools, tests);
  // holds do not apply.
  void refresh();
  // Forces a whole rebuild at the next update.
  void mark_dirty() { dirty_ = whole_ = true; }
  // Moves every agent by one frame of `dt` seconds (the update phase does this with the frame time).
  void step_agents(float dt);

  // ---- called by the components ----
  void add_marker(NavMarker& m);
  void remove_marker(NavMarker& m);
  void add_agent(NavAgent& a);
  void remove_agent(NavAgent& a);

 protected:
  // Starts a rebuild for these markers; build_step() then works it in.
  virtual void rebuild(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
                       const NavChange& change) = 0;
  // Works in a frame's share of the rebuild (all of it when `all`); true once nothing is left.
  virtual bool build_step(bool all) {
    (void)all;
    return true;
  }
  // How far around a changed box a path counts as touched.
  virtual float change_margin() const { return 0.0f; }

 private:
  struct Logged {
    std::uint64_t version;
    bool whole;
    std::vector<std::array<float, 4>> areas;  // min x, min z, max x, max z
  };
  std::vector<Ref<NavMarker>> markers_;
  std::vector<Ref<NavAgent>> agents_;
  void collect(std::vector<NavBox>& surfaces, std::vector<NavBox>& obstacles);
  void update_markers(float dt);
  void start_rebuild(std::vector<NavBox> surfaces, std::vector<NavBox> obstacles);
  void finish_rebuild();

  std::vector<NavBox> built_surfaces_, built_obstacles_;
  std::vector<NavBox> seen_surfaces_, seen_obstacles_;  // as of the last look at the markers
  std::uint64_t seen_changes_ = 0;                      // NavMarker::changes() at that look
  bool seen_valid_ = false;                             // there was one since the scene came
  bool seen_differs_ = false;                           // what it saw is not what was built
  float still_for_ = 0.0f, stale_for_ = 0.0f;
  bool dirty_ = true;
  bool whole_ = true;  // the next rebuild makes everything anew (first build, scene change, mark_dirty)
  bool scanned_ = false;
  bool building_ = false;   // a rebuild is being worked in
  NavChange working_;       // what it changes so far
  std::deque<Logged> log_;  // the last rebuilds, for agents deciding whether to plan again
  int holds_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace plat
