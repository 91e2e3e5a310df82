#pragma once
// Navigation on a tiled navmesh: built with Recast from the scene's NavSurface and NavObstacle markers
// and queried with Detour. The first mesh is built whole (at once, or a few tiles a frame); afterwards a
// marker change rebuilds only the tiles its old and new outlines reach, at most `tiles_per_frame` of them in
// a frame. Heights on a path are taken from the surfaces' exact top faces, so an agent's feet stand exactly
// on the floor.
#include <memory>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavService.h"
#include "platform/nav/NavTiles.h"

class dtNavMeshQuery;

namespace plat {

class DetourNav : public NavService {
 public:
  explicit DetourNav(NavBuildSettings settings = {});
  ~DetourNav() override;

  // Tiles rebuilt in one frame at most while a change is being worked in (a few tenths of a millisecond
  // each on a desktop core); the change reaches the agents once its last tile stands.
  int tiles_per_frame = 4;
  // The scene's first mesh: built whole in its first update (negative), or this many tiles a frame
  // (the window, so that a big store never stalls a frame). Until its last tile stands there is no
  // walkable space: queries find nothing and agents wait (`mesh_pending`).
  int first_tiles_per_frame = -1;

  const NavBuildSettings& settings() const { return settings_; }
  bool has_mesh() const { return query_ != nullptr; }
  bool mesh_pending() const override { return pending_; }
  const dtNavMesh* mesh() const { return tiles_.mesh(); }  // for drawing
  const NavTiles& tiles() const { return tiles_; }

  bool nearest_point(const Vec3& p, Vec3& out) const override;
  NavPath find_path(const Vec3& from, const Vec3& to) const override;
  float ground_height(const Vec3& p) const override;

 protected:
  void rebuild(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
               const NavChange& change) override;
  bool build_step(bool all) override;
  float change_margin() const override;

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  NavBuildSettings settings_;
  NavTiles tiles_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::vector<NavBox> surfaces_, obstacles_;
  bool pending_ = false;  // a first mesh is being built over several frames
  bool finish_first();
};

}  // namespace plat
