#pragma once
// The tween service: moves, turns and scales objects to a target over a duration with an easing curve.
//
// Rules the game relies on:
//  - The start value is taken when the tween is made; the target is the value given.
//  - Tweens update in the tween phase, in the order they were made, so the newest writes last. The first
//    update of a new tween already advances by that frame's time, so a move re-made every frame still
//    gets somewhere. Several tweens may run on one object, on the same or different properties.
//  - Durations count in whole nanoseconds of frame time: a 0.4 s tween at 10 ms frames completes on
//    its 40th update and lands exactly on its target.
//  - Rotations interpolate Euler degrees. Each axis turns by the difference between target and start
//    wrapped into [-180, 180), so a target of -83 from a stored reading of 277 does not spin a full turn,
//    and targets past 360 are fine (0 -> 450 turns 90 degrees).
//  - A tween whose object is destroyed (or waits to be destroyed at the end of this frame) stops where it
//    stands: no completion, but its end callback runs. Hidden objects keep tweening.
//  - Callbacks run after all updates of the phase, completion before end, in tween order; they may
//    destroy objects, kill tweens and start new ones (which first update in the next frame).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace plat {

class GameObject;
class Object;

class Tweens : public Service {
 public:
  Tweens() = default;
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The running engine's tween service (the host adds it with Engine::add_service<Tweens>()).
  static Tweens& current();

  TweenHandle move(GameObject& target, const Vec3& to, float seconds, Ease ease = kDefaultEase);
  TweenHandle local_move(GameObject& target, const Vec3& to, float seconds, Ease ease = kDefaultEase);
  // Euler degrees (see the rotation rule above).
  TweenHandle rotate(GameObject& target, const Vec3& to_degrees, float seconds, Ease ease = kDefaultEase);
  TweenHandle local_rotate(GameObject& target, const Vec3& to_degrees, float seconds,
                           Ease ease = kDefaultEase);
  // Local scale.
  TweenHandle scale(GameObject& target, const Vec3& to, float seconds, Ease ease = kDefaultEase);
  // Any 3-vector property of `target` through a getter and a setter, e.g. an interface rectangle's scale.
  // The getter is read once, now; the setter is called on every update while `target` lives.
  TweenHandle rect_scale(Object& target, const std::function<Vec3()>& get,
                         std::function<void(const Vec3&)> set, const Vec3& to, float seconds,
                         Ease ease = kDefaultEase);

  // Kills every running tween on `target` (all properties); their end callbacks run before this
  // returns. Returns how many were killed.
  std::size_t kill(const Object& target);
  void kill(Tween& t);
  void kill_all();

  std::size_t running_count() const;

  void run(Phase p) override;
  void on_scene_unload() override { kill_all(); }

 private:
  TweenHandle add(std::shared_ptr<Tween> t, GameObject* object, float seconds, Ease ease);
  void update_all(std::int64_t dt_ns);
  void stop_dead_targets();
  void finish(Tween& t);
  static void apply(Tween& t, float eased, bool done);
  static bool target_gone(const Tween& t);
  static void call(const TweenCallback& c, const char* what);

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::uint64_t next_serial_ = 1;
};

}  // namespace plat
