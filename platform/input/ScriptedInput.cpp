/*
 * Plays scripted input into the frame on each poll. Direct calls, due steps and running drags all
 * write to `queued_`, which poll copies into the frame and empties, so calls made between polls
 * come ahead of those made by steps, and drags come last. Releases owed by key_press and held axes
 * go straight to the frame, before and after that queue.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {
std::int64_t to_ns(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e9)); }
}  // namespace

void ScriptedInput::at(double seconds, Step step) {
  // The running number settles the order of steps that share a time.
  steps_.push_back(Timed{to_ns(seconds), next_order_++, std::move(step)});
}

void ScriptedInput::hold_axis(const std::string& name, float value) {
  if (value == 0.0f)
    held_axes_.erase(name);
  else
    held_axes_[name] = value;
}

void ScriptedInput::key_down(const std::string& key) { queued_.key_down(key); }
void ScriptedInput::key_up(const std::string& key) { queued_.key_up(key); }
void ScriptedInput::key_press(const std::string& key) {
  queued_.key_down(key);
  // Kept apart from `queued_`, so the release misses the poll that delivers the press.
  release_next_.push_back(key);
}

void ScriptedInput::pointer_down(int id, Vec2 point) { queued_.pointer_down(id, point); }
void ScriptedInput::pointer_move(int id, Vec2 point) { queued_.pointer_move(id, point); }
void ScriptedInput::pointer_up(int id, Vec2 point) { queued_.pointer_up(id, point); }

void ScriptedInput::tap(Vec2 point, int id) {
  queued_.pointer_down(id, point);
  queued_.pointer_up(id, point);
}

void ScriptedInput::tap_ray(const Ray& ray) { queued_.tap_ray(ray); }

void ScriptedInput::drag(int id, Vec2 from, Vec2 to, double start, double seconds, bool release) {
  const std::int64_t s = to_ns(start);
  // A negative length counts as 0, so a drag never ends before it starts.
  drags_.push_back(Drag{id, from, to, s, s + std::max<std::int64_t>(0, to_ns(seconds)), release});
}

void ScriptedInput::type_text(const std::string& text) { queued_.text(TextEdit::Insert, text); }
void ScriptedInput::backspace() { queued_.text(TextEdit::Backspace); }
void ScriptedInput::submit_text() { queued_.text(TextEdit::Submit); }

void ScriptedInput::poll(InputFrame& frame, std::int64_t now_ns) {
  // Keys pressed for one frame in the previous poll go up first.
  for (auto& k : release_next_) frame.key_up(k);
  release_next_.clear();

  // Due steps, in time order then in the order they were added; a step may add more steps.
  for (;;) {
    // Searched afresh each round, because the step just run may have added another one that is
    // due.
    auto due = std::min_element(steps_.begin(), steps_.end(), [](const Timed& a, const Timed& b) {
      return a.at_ns != b.at_ns ? a.at_ns < b.at_ns : a.order < b.order;
    });
    if (due == steps_.end() || due->at_ns > now_ns) break;
    // Moved out and erased before it runs: a step that calls at() may reallocate `steps_`.
    Step step = std::move(due->step);
    steps_.erase(due);
    step(*this);
  }

  for (auto& d : drags_) {
    if (now_ns < d.start_ns) continue;
    // The first due poll only presses, unless the end has passed too; then press, move and release
    // share one poll.
    if (!d.down) {
      queued_.pointer_down(d.id, d.from);
      d.down = true;
      if (d.end_ns > d.start_ns && now_ns < d.end_ns) continue;
    }
    const double span = static_cast<double>(d.end_ns - d.start_ns);
    const float t =
        span > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(now_ns - d.start_ns) / span)) : 1.0f;
    // Halfway through a drag from (100, 600) to (160, 560), t is 0.5 and the point is (130, 580).
    queued_.pointer_move(d.id, d.from + (d.to - d.from) * t);
    if (now_ns >= d.end_ns && d.release) queued_.pointer_up(d.id, d.to);
  }
  std::erase_if(drags_, [now_ns](const Drag& d) { return d.down && now_ns >= d.end_ns; });

  frame.append(queued_);
  queued_.clear();
  for (auto& [name, value] : held_axes_) frame.axis(name, value);
}

}  // namespace plat
