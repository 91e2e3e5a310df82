/*
 * Keeps an animator's current state, cross-fade, parameters and layer weights. play() and
 * cross_fade() look a state up by name and switch through enter(); advance() then moves the fade
 * and the playhead on and sends the events that fall due. Parameters are only stored and read
 * back, and no state is chosen from them. Methods that depend on the start state or the weights
 * call ensure_ready() first, so they also work before on_create().
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animators.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace plat {

PLAT_REFLECT(Animator) {
  t.field("states", &Animator::states)
      .field("defaultState", &Animator::defaultState)
      .field("layers", &Animator::layers)
      .field("speed", &Animator::speed)
      .field("floats", &Animator::floats)
      .field("bools", &Animator::bools)
      .field("triggers", &Animator::triggers);
}

namespace {
// The name getters return references, so "no state" needs a string that outlives the call.
const std::string kNone;
}

// Runs its body once, on first use. Later changes to layers or defaultState have no effect on the
// weights or the state already set up.
void Animator::ensure_ready() {
  if (ready_) return;
  ready_ = true;
  // Scene weights are copied and clamped, so layers {1.5, -1} start as {1, 0}. An empty list still
  // gets a base layer of weight 1.
  weights_ = layers;
  if (weights_.empty()) weights_.push_back(1.0f);
  for (float& w : weights_) w = std::clamp(w, 0.0f, 1.0f);
  if (!states.empty()) {
    int start = defaultState.empty() ? 0 : find_state(defaultState);
    if (start < 0) {
      Log::error("animator on '" + object().path() + "': default state '" + defaultState +
                 "' does not exist");
      // A wrong default name falls back to the first state, so an animator with states always
      // starts in one.
      start = 0;
    }
    playhead_.restart(start);
  }
}

void Animator::check_scene_data(std::vector<DataMistake>& mistakes) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    states[i].check_events(object(), "states[" + std::to_string(i) + "]", mistakes);
}

void Animator::on_create() {
  ensure_ready();
  // A misspelt event method shows when the object first appears, not when the event is due.
  for (const auto& s : states)
    for (const auto& e : s.events)
      if (!e.receivable_by(object()))
        Log::error("animator on '" + object().path() + "': state '" + s.name + "' calls '" + e.method +
                   "', which no component of the object has");
}

void Animator::on_enable() {
  // Without the service nothing registers: play() still switches states, but their time stands
  // still.
  if (Animators* a = Animators::find()) a->add(*this);
}

void Animator::on_disable() {
  if (Animators* a = Animators::find()) a->remove(*this);
}

// With duplicate names the first one wins; -1 means none.
int Animator::find_state(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::enter(int state, float fade_seconds) {
  // Read before restart() overwrites it, since it is the state to fade out of.
  const int from = playhead_.state();
  playhead_.restart(state);
  if (fade_seconds > 0.0f && from >= 0) {
    fade_from_ = from;
    fade_total_ns_ = seconds_to_ns(fade_seconds);
    fade_elapsed_ns_ = 0;
  } else {
    // An immediate switch also ends a fade still running, so in_transition() turns false.
    fade_from_ = -1;
  }
}

void Animator::play(std::string_view state) {
  ensure_ready();
  const int i = find_state(state);
  if (i < 0) {
    Log::error("animator on '" + object().path() + "' has no state '" + std::string(state) + "' to play");
    return;
  }
  enter(i, 0.0f);
}

void Animator::cross_fade(std::string_view state, float seconds) {
  ensure_ready();
  const int i = find_state(state);
  if (i < 0) {
    Log::error("animator on '" + object().path() + "' has no state '" + std::string(state) + "' to fade to");
    return;
  }
  enter(i, seconds);
}

const std::string& Animator::current_state() const {
  const int i = playhead_.state();
  // The states list is public and can shrink after a state was entered, so the index is checked on
  // each use.
  return i >= 0 && i < static_cast<int>(states.size()) ? states[i].name : kNone;
}

const std::string& Animator::previous_state() const {
  return fade_from_ >= 0 && fade_from_ < static_cast<int>(states.size()) ? states[fade_from_].name : kNone;
}

float Animator::normalized_time() const {
  const int i = playhead_.state();
  if (i < 0 || i >= static_cast<int>(states.size())) return 0.0f;
  return static_cast<float>(playhead_.normalized(states[i]));
}

// Guards the parameter accessors: an undeclared name is logged and never reaches the value maps,
// even on a read.
bool Animator::declared(const std::vector<std::string>& list, std::string_view name, const char* kind) const {
  if (std::find(list.begin(), list.end(), name) != list.end()) return true;
  Log::error("animator on '" + object().path() + "' has no " + kind + " parameter '" + std::string(name) +
             "'");
  return false;
}

void Animator::set_float(std::string_view name, float v) {
  if (declared(floats, name, "float")) float_values_[std::string(name)] = v;
}
float Animator::get_float(std::string_view name) const {
  if (!declared(floats, name, "float")) return 0.0f;
  auto it = float_values_.find(name);
  // Declared but never set reads as 0.
  return it == float_values_.end() ? 0.0f : it->second;
}
void Animator::set_bool(std::string_view name, bool v) {
  if (declared(bools, name, "bool")) bool_values_[std::string(name)] = v;
}
bool Animator::get_bool(std::string_view name) const {
  if (!declared(bools, name, "bool")) return false;
  auto it = bool_values_.find(name);
  return it != bool_values_.end() && it->second;
}
void Animator::set_trigger(std::string_view name) {
  if (declared(triggers, name, "trigger")) set_triggers_.emplace(name);
}
void Animator::reset_trigger(std::string_view name) {
  if (!declared(triggers, name, "trigger")) return;
  auto it = set_triggers_.find(name);
  // Erased through the iterator because std::set::erase takes no string_view key before C++23.
  if (it != set_triggers_.end()) set_triggers_.erase(it);
}
bool Animator::get_trigger(std::string_view name) const {
  return declared(triggers, name, "trigger") && set_triggers_.find(name) != set_triggers_.end();
}

void Animator::set_layer_weight(int layer, float w) {
  // weights_ is empty until this has run, and the check below would then refuse even layer 0.
  ensure_ready();
  if (layer < 0 || layer >= layer_count()) {
    Log::error("animator on '" + object().path() + "' has no layer " + std::to_string(layer));
    return;
  }
  weights_[layer] = w > 0.0f ? std::min(w, 1.0f) : 0.0f;  // NaN reads as 0
}

float Animator::layer_weight(int layer) const {
  // A const method cannot run ensure_ready(), so before setup it reads the raw scene list. That is
  // why the result is clamped again, and why an empty list answers 1 for layer 0 without an error.
  const std::vector<float>& w = ready_ ? weights_ : layers;
  if (layer < 0 || layer >= static_cast<int>(w.size())) {
    if (!(layer == 0 && w.empty()))
      Log::error("animator on '" + object().path() + "' has no layer " + std::to_string(layer));
    return layer == 0 ? 1.0f : 0.0f;
  }
  return std::clamp(w[layer], 0.0f, 1.0f);
}

void Animator::advance(std::int64_t dt_ns) {
  ensure_ready();
  // A 16,000,000 ns frame at speed 0.5 counts as 8,000,000 ns. Zero, negative and NaN speeds all
  // fail the test and give 0, so time never runs backwards.
  const std::int64_t scaled =
      speed > 0.0f ? static_cast<std::int64_t>(std::llround(static_cast<double>(dt_ns) * speed)) : 0;
  // The fade uses scaled time too, so a one-second fade takes two seconds at speed 0.5. It moves
  // before the events are sent, so a fade begun by an event starts at zero and is not charged for
  // this frame.
  if (fade_from_ >= 0) {
    fade_elapsed_ns_ += scaled;
    if (fade_elapsed_ns_ >= fade_total_ns_) fade_from_ = -1;
  }
  const int i = playhead_.state();
  if (i < 0 || i >= static_cast<int>(states.size())) return;
  // A state without events fires nothing, so nothing can change the list while it advances.
  if (states[i].events.empty()) {
    playhead_.advance(scaled, states[i], [](const AnimEvent&) { return true; });
    return;
  }
  const AnimState state = states[i];  // a copy: an event may change the state list or play another state
  playhead_.advance(scaled, state, [this, i](const AnimEvent& e) {
    e.send_to(object());
    // Stop at an event that switched the animator off, destroyed its object or changed its state.
    return active_and_enabled() && !object().is_destroying() && playhead_.state() == i;
  });
}

}  // namespace plat
