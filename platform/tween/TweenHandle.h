#pragma once
// A weak handle to a tween: add callbacks, ask whether it still runs, kill it.
//
//   auto h = plat::Tweens::current().move(item, slot_pos, 0.2f, plat::Ease::InSine);
//   h.on_complete([this] { OutComplete(); }, this);   // only when it reaches its target
//   h.on_end([] { rotating = false; });               // also when killed or its object is destroyed
#include <functional>
#include <memory>

#include "platform/core/Ref.h"

namespace plat {

struct Tween;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> t) : t_(std::move(t)) {}

  // True while the tween runs (not completed, killed or stopped by its object's destruction).
  bool active() const;
  explicit operator bool() const { return active(); }

  // Called in the tween phase of the frame in which the tween reaches its target, never when it is
  // killed or its object is destroyed. With an `owner`, the call is skipped once the owner is gone.
  TweenHandle& on_complete(std::function<void()> fn, const Object* owner = nullptr);
  // Called once when the tween ends for any reason: after on_complete, on a kill, or when its object
  // is destroyed (at the end of that frame at the latest).
  TweenHandle& on_end(std::function<void()> fn, const Object* owner = nullptr);

  // Stops the tween where it stands; on_end runs before this returns. A finished tween is left alone.
  void kill();

 private:
  std::weak_ptr<Tween> t_;
};

}  // namespace plat
