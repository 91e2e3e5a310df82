/*
 * Keeps scene builders by name and swaps the world's content through one path, switch_now. An
 * immediate load only records a name for run_end_of_frame to consume, while a background load
 * shares a state object with its caller that run_switch_phase advances. Each kind of request has a
 * single slot, so a later one replaces an earlier one still waiting.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace plat {

SceneManager& SceneManager::current() { return Engine::current().scenes(); }

void SceneManager::register_scene(std::string name, Builder b) { builders_[std::move(name)] = std::move(b); }

bool SceneManager::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::load(std::string name) {
  if (!has(name)) {
    Log::error("there is no scene named '" + name + "'");
    return;
  }
  pending_ = std::move(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::load_async(std::string name) {
  auto a = std::make_shared<AsyncSceneLoad>();
  a->scene = name;
  if (!has(name)) {
    Log::error("there is no scene named '" + name + "'");
    a->done = a->failed = true;
    return a;
  }
  async_ = a;
  return a;
}

void SceneManager::run_switch_phase(World& w) {
  if (!async_) return;
  // With the default step of 0.3, progress reads 0.3, 0.6 and 0.9 after three calls, and the
  // fourth call switches if activation is allowed.
  if (async_->progress >= 0.9f && async_->allow_activation) {
    // The slot is emptied before the switch, so a load_async made by the scene's builder is kept
    // for later frames.
    auto a = std::move(async_);
    async_.reset();
    a->failed = !switch_now(w, a->scene);
    a->progress = 1.0f;
    a->done = true;
    return;
  }
  async_->progress = std::min(0.9f, async_->progress + async_step_);
}

void SceneManager::run_end_of_frame(World& w) {
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  pending_.clear();
  switch_now(w, name);
}

bool SceneManager::switch_now(World& w, const std::string& name) {
  // The lookup comes before any teardown: an unknown name leaves the present scene untouched.
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::error("there is no scene named '" + name + "'");
    return false;
  }
  if (before_unload) before_unload();
  const std::string previous = active_;
  w.unload_scene();
  active_ = name;
  w.begin_scene_build();
  std::string error;
  bool ok = false;
  try {
    ok = it->second(w, error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!ok) {
    // Tear the half-built scene down before the build ends, so none of its hooks ever runs. The world
    // is empty now, and active() says so.
    w.unload_scene();
    w.end_scene_build();
    active_.clear();
    Log::error("scene '" + name + "' cannot start: " + error);
    return false;
  }
  w.end_scene_build();
  Log::info("scene switch: '" + previous + "' -> '" + name + "'");
  return true;
}

}  // namespace plat
