#pragma once
// Navigation on a tiled navmesh: built with Recast from the scene's NavSurface and NavObstacle markers
// and queried with Detour. The first mesh is built whole; afterwards a marker change rebuilds only the
// tiles its old and new outlines reach, at most `tiles_per_frame` of them in a frame. Heights on a path
// are taken from the surfaces' exact top faces, so an agent's feet stand exactly on the floor.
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

  const NavBuildSettings& settings() const { return settings_; }
  bool has_mesh() const { return query_ != nullptr; }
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
};

}  // namespace plat
