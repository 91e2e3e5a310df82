#include "platform/nav/NavService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMarker.h"

namespace plat {

NavService* NavService::current() {
  return Engine::has_current() ? Engine::current().service<NavService>() : nullptr;
}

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
  update_markers(dt);
  step_agents(dt);
}

void NavService::on_scene_unload() {
  markers_.clear();
  agents_.clear();
  dirty_ = true;
}

void NavService::collect(std::vector<NavBox>& surfaces, std::vector<NavBox>& obstacles) {
  std::erase_if(markers_, [](const Ref<NavMarker>& m) { return !m; });
  for (const Ref<NavMarker>& m : markers_) {
    if (!m->active_and_enabled()) continue;
    const NavBox box = m->world_box();
    if (box.degenerate()) continue;
    (m->carves() ? obstacles : surfaces).push_back(box);
  }
}

void NavService::update_markers(float dt) {
  std::vector<NavBox> surfaces, obstacles;
  collect(surfaces, obstacles);
  const bool differs = surfaces != built_surfaces_ || obstacles != built_obstacles_;
  const bool moving = surfaces != seen_surfaces_ || obstacles != seen_obstacles_;
  seen_surfaces_ = std::move(surfaces);
  seen_obstacles_ = std::move(obstacles);
  if (!dirty_ && !differs) {
    still_for_ = stale_for_ = 0.0f;
    return;
  }
  still_for_ = moving ? 0.0f : still_for_ + dt;
  stale_for_ += dt;
  if (dirty_ || still_for_ >= settle_seconds || stale_for_ >= max_stale_seconds) refresh();
}

void NavService::refresh() {
  std::vector<NavBox> surfaces, obstacles;
  collect(surfaces, obstacles);
  if (!dirty_ && surfaces == built_surfaces_ && obstacles == built_obstacles_) return;
  rebuild(surfaces, obstacles);
  built_surfaces_ = std::move(surfaces);
  built_obstacles_ = std::move(obstacles);
  dirty_ = false;
  still_for_ = stale_for_ = 0.0f;
  ++version_;
}

void NavService::step_agents(float dt) {
  const std::vector<Ref<NavAgent>> snapshot = agents_;
  for (const Ref<NavAgent>& a : snapshot)
    if (a && a->active_and_enabled()) a->advance(*this, dt);
}

void NavService::add_marker(NavMarker& m) {
  if (std::find(markers_.begin(), markers_.end(), &m) == markers_.end()) markers_.emplace_back(&m);
  dirty_ = true;
}

void NavService::remove_marker(NavMarker& m) {
  std::erase(markers_, &m);
  dirty_ = true;
}

void NavService::add_agent(NavAgent& a) {
  if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.emplace_back(&a);
}

void NavService::remove_agent(NavAgent& a) { std::erase(agents_, &a); }

}  // namespace plat
