#pragma once
// Navigation on a navmesh: built with Recast from the scene's NavSurface and NavObstacle markers
// (rebuilt whole, at most once per frame, whenever one changes) and queried with Detour. Heights on a
// path are taken from the surfaces' exact top faces, so an agent's feet stand exactly on the floor.
#include <memory>
#include <vector>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavService.h"

class dtNavMeshQuery;

namespace plat {

class DetourNav : public NavService {
 public:
  explicit DetourNav(NavBuildSettings settings = {});
  ~DetourNav() override;

  const NavBuildSettings& settings() const { return settings_; }
  bool has_mesh() const { return mesh_ != nullptr; }
  const dtNavMesh* mesh() const { return mesh_.get(); }  // for drawing

  bool nearest_point(const Vec3& p, Vec3& out) const override;
  NavPath find_path(const Vec3& from, const Vec3& to) const override;
  float ground_height(const Vec3& p) const override;

 protected:
  void rebuild(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles) override;

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  NavBuildSettings settings_;
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::vector<NavBox> surfaces_;
};

}  // namespace plat
