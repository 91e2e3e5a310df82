#include "platform/anim/Animators.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Engine.h"

namespace plat {
namespace {
template <class T>
void add_once(std::vector<Ref<T>>& list, T& item) {
  for (auto& r : list)
    if (r.get() == &item) return;
  list.emplace_back(&item);
}
template <class T>
void drop(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item || !r; });
}
// `pass` holds this frame's list while it runs (events may switch animators on or off); it is the
// service's own buffer, kept from frame to frame.
template <class T>
void advance_all(std::vector<Ref<T>>& list, std::vector<Ref<T>>& pass, std::int64_t dt_ns) {
  pass.assign(list.begin(), list.end());
  for (auto& r : pass)
    if (T* t = r.get(); t && t->active_and_enabled()) t->advance(dt_ns);
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

Animators* Animators::find() {
  return Engine::has_current() ? Engine::current().service<Animators>() : nullptr;
}

void Animators::add(Animator& a) { add_once(animators_, a); }
void Animators::remove(Animator& a) { drop(animators_, a); }
void Animators::add(ClipAnimation& c) { add_once(clips_, c); }
void Animators::remove(ClipAnimation& c) { drop(clips_, c); }

void Animators::run(Phase p) {
  if (p != Phase::Late) return;
  const std::int64_t dt_ns = Engine::current().clock().delta_ns();
  advance_all(animators_, pass_animators_, dt_ns);
  advance_all(clips_, pass_clips_, dt_ns);
}

}  // namespace plat
