#pragma once
// Builds a single-tile Detour navmesh with Recast: the top faces of the surfaces are walkable, the
// footprints of the obstacles are carved out, and everything is shrunk by the agent radius.
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavBox.h"
#include "platform/nav/NavBuildSettings.h"

class dtNavMesh;

namespace plat {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
 public:
  // Null when nothing is walkable; `error` then says why when it was a failure rather than an
  // empty scene (no surface, or obstacles covering every surface).
  static NavMeshPtr build(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
                          const NavBuildSettings& settings, std::string& error);
};

}  // namespace plat
