/*
 * Locks the weak pointer on each call, so a handle whose tween is gone does nothing and reads as
 * inactive. Callbacks are stored just while the tween runs; one added later is dropped without
 * being called.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace plat {
namespace {
TweenCallback make(std::function<void()> fn, const Object* owner) {
  TweenCallback c;
  c.fn = std::move(fn);
  c.owner = RefBase(owner);
  // Tells a callback made without an owner, which may run, from one whose owner has died.
  c.owned = owner != nullptr;
  return c;
}
}  // namespace

bool TweenHandle::active() const {
  auto t = t_.lock();
  return t && t->state == Tween::State::Running;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> fn, const Object* owner) {
  if (auto t = t_.lock(); t && t->state == Tween::State::Running) t->on_complete = make(std::move(fn), owner);
  return *this;
}

TweenHandle& TweenHandle::on_end(std::function<void()> fn, const Object* owner) {
  if (auto t = t_.lock(); t && t->state == Tween::State::Running) t->on_end = make(std::move(fn), owner);
  return *this;
}

void TweenHandle::kill() {
  if (auto t = t_.lock(); t && t->service) t->service->kill(*t);
}

}  // namespace plat
