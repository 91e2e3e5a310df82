#pragma once
// Scenes by name: immediate loads (at the end of the current frame) and background loads whose
// activation is held until the game allows it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class World;

struct AsyncSceneLoad {
  std::string scene;
  float progress = 0.0f;         // held at 0.9 while activation is not allowed
  bool allow_activation = true;  // set false right after starting to hold the switch
  bool done = false;
  bool failed = false;  // done, but the scene is unknown or could not start (the world is then empty)
};

class SceneManager {
 public:
  // Builds a scene into the world (objects, fields); returns false with `error` set when it cannot.
  using Builder = std::function<bool(World&, std::string& error)>;

  static SceneManager& current();
  void register_scene(std::string name, Builder b);
  bool has(std::string_view name) const;
  // The scene in the world now; empty before the first load and after a scene that could not start.
  const std::string& active() const { return active_; }

  // Replaces the current scene at the end of this frame.
  void load(std::string name);
  // Loads in the background; the switch happens in the scene-switch phase of the first frame that
  // finds progress at 0.9 and activation allowed.
  std::shared_ptr<AsyncSceneLoad> load_async(std::string name);
  // Progress gained per frame by a background load (loading is instant here; this paces it).
  void set_async_step(float per_frame) { async_step_ = per_frame; }

  // Engine side.
  void run_switch_phase(World& w);
  void run_end_of_frame(World& w);
  // Tears down the current scene and builds `name` now. Returns false if the scene is unknown or broken.
  bool switch_now(World& w, const std::string& name);
  std::function<void()> before_unload;  // services drop scene state

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<AsyncSceneLoad> async_;
  float async_step_ = 0.3f;
};

}  // namespace plat
