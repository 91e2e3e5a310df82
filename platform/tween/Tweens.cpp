/*
 * Keeps the running tweens in one list and advances them once per tween phase. Each maker records
 * start, target and difference, and add() stamps the tween, lists it and hands out a weak handle.
 * An update writes the eased values first and gathers the tweens that ended, then runs their
 * callbacks through finish(), as the kill functions also do. A second pass at the end of the frame
 * ends tweens whose target has gone. The state is set before finish() is called, because it
 * decides whether the completion callback runs.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace plat {
namespace {
// Stands in when the engine has no tween service: tweens made on it never run, and each one logs.
Tweens& dormant() {
  static Tweens t;
  return t;
}

// Wraps each axis on its own: from 350 to 10 the raw difference is -340, which becomes a turn of
// 20 degrees.
Vec3 wrapped_difference(const Vec3& from, const Vec3& to) {
  return Vec3(wrap180(to.x - from.x), wrap180(to.y - from.y), wrap180(to.z - from.z));
}
}  // namespace

Tweens::~Tweens() {
  // A tween may still be held by a shared pointer elsewhere; with the pointer cleared,
  // TweenHandle::kill skips it instead of calling into a destroyed service. No callbacks run here.
  for (auto& t : tweens_) t->service = nullptr;
}

Tweens& Tweens::current() {
  if (Engine::has_current())
    if (Tweens* t = Engine::current().service<Tweens>()) return *t;
  return dormant();
}

TweenHandle Tweens::add(std::shared_ptr<Tween> t, GameObject* object, float seconds, Ease ease) {
  // The tween is not listed and is freed on return, so the empty handle ignores callbacks added to
  // it.
  if (this == &dormant()) {
    Log::error("a tween was started, but the engine has no tween service; it does nothing");
    return {};
  }
  t->service = this;
  t->serial = next_serial_++;
  // Custom tweens pass null here, because rect_scale has already set their target and they have no
  // object to move.
  if (object) {
    t->object = Ref<GameObject>(object);
    t->target = RefBase(object);
  }
  t->duration_ns = seconds_to_ns(seconds);
  t->ease = ease;
  tweens_.push_back(t);
  return TweenHandle(t);
}

TweenHandle Tweens::move(GameObject& target, const Vec3& to, float seconds, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::Position;
  t->from = target.transform().position();
  t->to = to;
  t->delta = to - t->from;
  return add(std::move(t), &target, seconds, ease);
}

TweenHandle Tweens::local_move(GameObject& target, const Vec3& to, float seconds, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::LocalPosition;
  t->from = target.transform().local_position();
  t->to = to;
  t->delta = to - t->from;
  return add(std::move(t), &target, seconds, ease);
}

TweenHandle Tweens::rotate(GameObject& target, const Vec3& to_degrees, float seconds, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::Rotation;
  t->from = target.transform().euler_angles();
  t->to = to_degrees;
  t->delta = wrapped_difference(t->from, to_degrees);
  return add(std::move(t), &target, seconds, ease);
}

TweenHandle Tweens::local_rotate(GameObject& target, const Vec3& to_degrees, float seconds, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::LocalRotation;
  t->from = target.transform().local_euler();
  t->to = to_degrees;
  t->delta = wrapped_difference(t->from, to_degrees);
  return add(std::move(t), &target, seconds, ease);
}

TweenHandle Tweens::scale(GameObject& target, const Vec3& to, float seconds, Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::Scale;
  t->from = target.transform().local_scale();
  t->to = to;
  t->delta = to - t->from;
  return add(std::move(t), &target, seconds, ease);
}

TweenHandle Tweens::rect_scale(Object& target, const std::function<Vec3()>& get,
                               std::function<void(const Vec3&)> set, const Vec3& to, float seconds,
                               Ease ease) {
  auto t = std::make_shared<Tween>();
  t->property = TweenProperty::Custom;
  t->target = RefBase(&target);
  t->from = get ? get() : Vec3(0, 0, 0);
  t->to = to;
  t->delta = to - t->from;
  t->setter = std::move(set);
  return add(std::move(t), nullptr, seconds, ease);
}

// A null raw pointer means the target is already freed. Otherwise the search starts at the object,
// or at the object that holds the component, and climbs through the parents, so a child counts as
// gone as soon as an ancestor is being destroyed.
bool Tweens::target_gone(const Tween& t) {
  Object* raw = t.target.raw();
  if (!raw) return true;
  const GameObject* o = dynamic_cast<const GameObject*>(raw);
  if (!o)
    if (auto* c = dynamic_cast<const Component*>(raw)) o = &c->object();
  for (; o; o = o->parent())
    if (o->is_destroying()) return true;
  return false;
}

void Tweens::apply(Tween& t, float eased, bool done) {
  if (t.property == TweenProperty::Custom) {
    // The last write uses the target itself, since from + delta can miss it by rounding, and for
    // rotations it can differ by whole turns: 0 to 450 has a delta of 90.
    if (t.setter) t.setter(done ? t.to : t.from + t.delta * eased);
    return;
  }
  GameObject* o = t.object.get();
  if (!o) return;
  Transform& tr = o->transform();
  switch (t.property) {
    case TweenProperty::Position:
      tr.set_position(done ? t.to : t.from + t.delta * eased);
      break;
    case TweenProperty::LocalPosition:
      tr.set_local_position(done ? t.to : t.from + t.delta * eased);
      break;
    case TweenProperty::Rotation:
      tr.set_euler_angles(done ? t.to : t.from + t.delta * eased);
      break;
    case TweenProperty::LocalRotation:
      tr.set_local_euler(done ? t.to : t.from + t.delta * eased);
      break;
    case TweenProperty::Scale:
      tr.set_local_scale(done ? t.to : t.from + t.delta * eased);
      break;
    case TweenProperty::Custom:
      break;
  }
}

void Tweens::call(const TweenCallback& c, const char* what) {
  if (!c.fn) return;
  if (c.owned && !c.owner.alive()) return;
  // Exceptions stop here, so one failing callback does not keep the remaining callbacks of the
  // frame from running.
  try {
    c.fn();
  } catch (const std::exception& e) {
    Log::error(std::string("a tween's ") + what + " callback failed: " + e.what());
  } catch (...) {
    Log::error(std::string("a tween's ") + what + " callback failed");
  }
}

void Tweens::finish(Tween& t) {
  // Makes the callbacks run at most once, even if a callback ends up back here for the same tween.
  if (t.callbacks_done) return;
  t.callbacks_done = true;
  // Moved out first: the callbacks may start or kill tweens, and their captures are released after.
  const TweenCallback complete = std::move(t.on_complete);
  const TweenCallback end = std::move(t.on_end);
  t.on_complete = {};
  t.on_end = {};
  t.setter = nullptr;
  if (t.state == Tween::State::Completed) call(complete, "completion");
  call(end, "end");
}

void Tweens::kill(Tween& t) {
  if (t.state != Tween::State::Running) return;
  // Set before finish(), so that the completion callback is skipped and an end callback that kills
  // the same tween again returns at the check above. The tween stays listed until run() or
  // kill_all() removes it.
  t.state = Tween::State::Killed;
  finish(t);
}

std::size_t Tweens::kill(const Object& target) {
  // Collected before any kill, because end callbacks may add tweens and so reallocate the list
  // during the loop. Tweens they start on the same target are not in this batch and keep running.
  std::vector<std::shared_ptr<Tween>> hit;
  for (auto& t : tweens_)
    if (t->state == Tween::State::Running && t->target.raw() == &target) hit.push_back(t);
  for (auto& t : hit) kill(*t);
  return hit.size();
}

void Tweens::kill_all() {
  // End callbacks may start tweens of their own; those are ended too (a few rounds at most).
  for (int round = 0; round < 8 && !tweens_.empty(); ++round) {
    // Takes the whole list, so tweens started by the end callbacks land in an empty one and form
    // the next round. The cap stops a callback that keeps starting tweens from looping forever;
    // what remains after it is dropped without callbacks.
    const auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all) kill(*t);
  }
  tweens_.clear();
}

std::size_t Tweens::running_count() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return t->state == Tween::State::Running; }));
}

void Tweens::update_all(std::int64_t dt_ns) {
  std::vector<std::shared_ptr<Tween>> ended;
  const std::size_t n = tweens_.size();  // tweens made by callbacks below first update next frame
  for (std::size_t i = 0; i < n; ++i) {
    // This copy keeps the tween alive while its value is written.
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->state != Tween::State::Running) continue;
    if (target_gone(*t)) {
      t->state = Tween::State::Killed;
      ended.push_back(std::move(t));
      continue;
    }
    t->elapsed_ns += std::max<std::int64_t>(0, dt_ns);
    // A duration of zero is done on the first update, even with no time passed, so the division
    // below never has a zero divisor.
    const bool done = t->elapsed_ns >= t->duration_ns;
    // Divided as doubles and narrowed last: 50 ms of a 200 ms tween gives 0.25, which OutQuad
    // turns into 0.4375.
    const float progress =
        done ? 1.0f
             : static_cast<float>(static_cast<double>(t->elapsed_ns) / static_cast<double>(t->duration_ns));
    try {
      apply(*t, ease(t->ease, progress), done);
    } catch (const std::exception& e) {
      Log::error(std::string("a tween failed to write its value: ") + e.what());
      // A tween that cannot write is ended as killed: its end callback runs, its completion does
      // not, and it is not retried next frame.
      t->state = Tween::State::Killed;
      ended.push_back(std::move(t));
      continue;
    }
    if (done) {
      t->state = Tween::State::Completed;
      ended.push_back(std::move(t));
    }
  }
  for (auto& t : ended) finish(*t);
}

void Tweens::stop_dead_targets() {
  std::vector<std::shared_ptr<Tween>> dead;
  for (auto& t : tweens_)
    if (t->state == Tween::State::Running && target_gone(*t)) dead.push_back(t);
  for (auto& t : dead) kill(*t);
}

void Tweens::run(Phase p) {
  if (p == Phase::Tweens) {
    update_all(Engine::current().clock().delta_ns());
  } else if (p == Phase::EndOfFrame) {
    // Objects destroyed this frame are gone now: their tweens end in the frame of the destruction.
    stop_dead_targets();
  } else {
    return;
  }
  // Done after the passes above, which still need the list. Tweens killed between phases wait here
  // until the next pass, which is why running_count() checks the state.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->state != Tween::State::Running; });
}

}  // namespace plat
