/*
 * Turns input events into key, axis and tap state for the frame. Each input phase clears the
 * one-frame state, takes the queued key events, lets the sources add theirs, applies them in order
 * and then adds the interface router's axes. A pointer is offered to the router when it goes down,
 * and its answer decides whether the release may become a world tap. Held keys and open touches
 * last across frames; axes and key edges do not.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InterfaceRouter.h"
#include "platform/render/Camera.h"

namespace plat {

Input& Input::current() {
  if (Engine::has_current())
    if (auto* i = Engine::current().service<Input>()) return *i;
  static Input idle;
  return idle;
}

// "Left Shift", "left_shift" and "LEFT-SHIFT" all become "leftshift", so callers need not agree on
// spelling. The cast matters because tolower is undefined for negative char values.
std::string Input::normalize_key(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key) {
    if (c == ' ' || c == '_' || c == '-' || c == '\t') continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

float Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

bool Input::key_down(std::string_view key) const { return down_.count(normalize_key(key)) > 0; }
bool Input::key(std::string_view key) const { return held_.count(normalize_key(key)) > 0; }
bool Input::key_up(std::string_view key) const { return up_.count(normalize_key(key)) > 0; }

// Values of one name add up within a frame: 0.8 from a stick and 1 from a key give 1.8 until run()
// clamps the movement axes.
void Input::add_axis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second += value;
}

void Input::press_key(std::string_view key) {
  // Inside the phase the change applies at once. Outside it is queued, because an edge set now
  // would be wiped by the next begin_frame().
  if (in_phase_) {
    InputEventRecord e;
    e.kind = InputEventRecord::Kind::KeyDown;
    e.name = std::string(key);
    apply(e);
  } else {
    pending_.key_down(std::string(key));
  }
}

void Input::release_key(std::string_view key) {
  if (in_phase_) {
    InputEventRecord e;
    e.kind = InputEventRecord::Kind::KeyUp;
    e.name = std::string(key);
    apply(e);
  } else {
    pending_.key_up(std::string(key));
  }
}

void Input::begin_frame() {
  axes_.clear();
  down_.clear();
  up_.clear();
}

void Input::run(Phase p) {
  if (p != Phase::Input) return;
  begin_frame();
  in_phase_ = true;
  InputFrame frame;
  frame.append(pending_);
  pending_.clear();
  const std::int64_t now = Engine::current().clock().time_ns();
  for (auto& s : sources_) s->poll(frame, now);
  for (auto& e : frame.events()) apply(e);
  // Comes before the clamp so that the router's share is limited too.
  if (auto* router = Engine::current().service<InterfaceRouter>()) router->feed_axes(*this);
  // The movement axes are a stick's deflection: stick and keys together still give at most 1.
  for (const char* name : {"Horizontal", "Vertical"}) {
    auto it = axes_.find(std::string_view(name));
    if (it != axes_.end()) it->second = std::clamp(it->second, -1.0f, 1.0f);
  }
  in_phase_ = false;
}

void Input::apply(const InputEventRecord& e) {
  using K = InputEventRecord::Kind;
  InterfaceRouter* router = Engine::current().service<InterfaceRouter>();
  switch (e.kind) {
    case K::KeyDown: {
      std::string k = normalize_key(e.name);
      // Only a key that was not held gives a down edge, so repeated KeyDown events do not fire
      // again. Down and up in one phase leave both edges set and the key not held.
      if (held_.insert(k).second) down_.insert(std::move(k));
      break;
    }
    case K::KeyUp: {
      std::string k = normalize_key(e.name);
      if (held_.erase(k) > 0) up_.insert(std::move(k));
      break;
    }
    case K::Axis:
      add_axis(e.name, e.value);
      break;
    case K::PointerDown: {
      Touch t;
      t.start = e.point;
      t.start_ns = Engine::current().clock().time_ns();
      // Decided once for the whole touch; moves and release follow this answer. Without a router
      // the touch belongs to the world.
      t.take = router ? router->pointer_down(e.pointer, e.point) : PointerTake::World;
      touches_[e.pointer] = t;
      break;
    }
    case K::PointerMove: {
      auto it = touches_.find(e.pointer);
      if (it == touches_.end()) break;
      // Keeps the farthest distance from the start, so a drag 50 pixels out and back still counts
      // as 50 and not as a still finger.
      it->second.max_move = std::max(it->second.max_move, glm::length(e.point - it->second.start));
      if (router && it->second.take != PointerTake::World) router->pointer_move(e.pointer, e.point);
      break;
    }
    case K::PointerUp: {
      auto it = touches_.find(e.pointer);
      // A touch forgotten by on_scene_unload() stops here, so its release cannot tap the new
      // scene.
      if (it == touches_.end()) break;
      Touch t = it->second;
      // The touch is copied and erased before the router and tap handlers run, so nothing here
      // depends on the map entry if they change touches_.
      touches_.erase(it);
      t.max_move = std::max(t.max_move, glm::length(e.point - t.start));
      if (router && t.take != PointerTake::World) router->pointer_up(e.pointer, e.point);
      const double held_s = static_cast<double>(Engine::current().clock().time_ns() - t.start_ns) * 1e-9;
      if (t.take != PointerTake::Interface && held_s <= tap_max_seconds && t.max_move <= tap_max_move)
        raise_tap(e.pointer, e.point, nullptr);
      break;
    }
    case K::TapRay:
      // No pointer lies behind this tap, so finger and point get -1 as placeholders and the ray is
      // passed in.
      raise_tap(-1, Vec2(-1, -1), &e.ray);
      break;
    case K::Text:
      if (router) router->text_edit(e.edit, e.name);
      break;
  }
}

void Input::raise_tap(int finger, Vec2 point, const Ray* ray) {
  FingerTap tap;
  tap.finger = finger;
  tap.screen_point = point;
  if (ray) {
    tap.ray = *ray;
    tap.has_ray = true;
  } else if (Camera* cam = Camera::main()) {
    tap.ray = cam->screen_ray(point);
    tap.has_ray = true;
  }
  // With neither a ray nor a main camera the tap is still raised, with has_ray false. Catching
  // here lets run() go on to the remaining events and reset in_phase_ after a handler throws a
  // standard exception.
  try {
    finger_tap.raise(tap);
  } catch (const std::exception& e) {
    Log::error(std::string("a finger-tap handler failed: ") + e.what());
  }
}

void Input::on_scene_unload() {
  // Touches that began on the old scene end with it; keys stay held (the keyboard does not care).
  touches_.clear();
}

}  // namespace plat
