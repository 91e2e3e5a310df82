#pragma once
// A small scene builder for the navigation tests: floors, fixtures, agents and targets.
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/DetourNav.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/StraightLineNav.h"

namespace navtest {

using plat::GameObject;
using plat::NavAgent;
using plat::Vec3;

struct Scene {
  plat::Engine engine;

  // On a navmesh (DetourNav) by default, else on straight lines.
  explicit Scene(bool navmesh = true) {
    plat::Log::clear();
    if (navmesh)
      engine.add_service<plat::DetourNav>();
    else
      engine.add_service<plat::StraightLineNav>();
  }

  // A floor slab whose top face is at `top`, centred on (x, z).
  GameObject* floor(Vec3 size, float x = 0, float top = 0, float z = 0) {
    GameObject* o = engine.world().create("Floor");
    o->transform().set_position(Vec3(x, top - size.y * 0.5f, z));
    o->add<plat::NavSurface>()->set_size(size);
    return o;
  }
  // A fixture standing on the floor: a box of `size` whose footprint is centred on (x, z).
  GameObject* fixture(Vec3 size, float x, float z) {
    GameObject* o = engine.world().create("Fixture");
    o->transform().set_position(Vec3(x, 0, z));
    auto* ob = o->add<plat::NavObstacle>();
    ob->set_size(size);
    ob->set_center(Vec3(0, size.y * 0.5f, 0));
    return o;
  }
  GameObject* point(Vec3 p) {
    GameObject* o = engine.world().create("Point");
    o->transform().set_position(p);
    return o;
  }
  // An agent standing at `p` that walks to `target` (when given) through a destination setter.
  NavAgent* agent(Vec3 p, GameObject* target = nullptr, float stopping_distance = 0.0f) {
    GameObject* o = engine.world().create("Agent");
    o->transform().set_position(p);
    auto* a = o->add<NavAgent>();
    a->stopping_distance = stopping_distance;
    o->add<plat::NavDestination>()->target = target;
    return a;
  }
  void frame() { engine.tick(10'000'000); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames until `done` holds (checked after each frame) or `limit` frames have passed.
  template <class F>
  int run_until(F done, int limit = 3000) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (done()) return i;
    }
    return -1;
  }
};

inline float flat_distance(Vec3 a, Vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
inline Vec3 pos(const NavAgent* a) { return a->transform().position(); }

}  // namespace navtest
