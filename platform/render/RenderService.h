#pragma once
// The render side of a frame: in the late phase it casts one view ray per camera that a running
// HoverTrigger looks through, and tells each trigger what its ray met. The ray cast itself is
// injected (usually by the physics owner), so rendering does not depend on physics:
//   render.set_ray_cast([&](const Ray& r, float max) -> GameObject* { ... closest hit's object ... });
// Without a ray cast nothing is ever hovered.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace plat {

class GameObject;
class HoverTrigger;

class RenderService : public Service {
 public:
  using RayCast = std::function<GameObject*(const Ray& ray, float max_distance)>;

  // The current engine's render service, or nullptr when it has none.
  static RenderService* find();

  void set_ray_cast(RayCast cast) { ray_cast_ = std::move(cast); }

  void add(HoverTrigger& t);
  void remove(HoverTrigger& t);
  std::size_t trigger_count() const { return triggers_.size(); }
  // Rays cast in the last late phase (one per camera in use).
  std::size_t rays_last_frame() const { return rays_last_frame_; }

  void run(Phase p) override;
  void on_scene_unload() override { triggers_.clear(); }

 private:
  void update_hover();

  RayCast ray_cast_;
  std::vector<Ref<HoverTrigger>> triggers_;
  std::size_t rays_last_frame_ = 0;
};

}  // namespace plat
