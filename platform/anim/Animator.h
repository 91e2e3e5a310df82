#pragma once
// An animator: named states (play, cross-fade), float/bool/trigger parameters, layer weights, playback
// speed and the enabled flag. Headless it is a state record with a clock: the Animators service moves
// the current state's time on in the late phase and fires its animation events.
//
// Scene data: "states" (name, length, loop, events), "defaultState", "layers" (the starting weight of
// each layer; layer 0 is the base), "speed", and the parameter names "floats", "bools", "triggers".
// An unknown state, parameter or layer is a logged error that changes nothing.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimState.h"
#include "platform/anim/Playhead.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Animator : public Component {
 public:
  PLAT_COMPONENT(Animator)

  std::vector<AnimState> states;
  std::string defaultState;  // empty: the first state
  std::vector<float> layers{1.0f};
  float speed = 1.0f;  // playback speed; below 0 holds the state where it is
  std::vector<std::string> floats, bools, triggers;

  // Enters the state from its start at once (also when it is the current state already).
  void play(std::string_view state);
  // Enters the state at once and blends out of the previous one over `seconds`.
  void cross_fade(std::string_view state, float seconds);
  // The current state's name; empty before any state.
  const std::string& current_state() const;
  bool has_state(std::string_view state) const { return find_state(state) >= 0; }
  // The state being faded out of, while a cross-fade runs.
  bool in_transition() const { return fade_from_ >= 0; }
  const std::string& previous_state() const;
  // Seconds since the current state was entered (wrapped for a looping state), and that time over its length.
  float state_time() const { return static_cast<float>(playhead_.time()); }
  float normalized_time() const;

  void set_float(std::string_view name, float v);
  float get_float(std::string_view name) const;
  void set_bool(std::string_view name, bool v);
  bool get_bool(std::string_view name) const;
  // A trigger stays set until reset (there is no state machine here to consume it).
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool get_trigger(std::string_view name) const;

  int layer_count() const { return static_cast<int>(weights_.size()); }
  // Weights are kept in [0, 1].
  void set_layer_weight(int layer, float w);
  float layer_weight(int layer) const;

  // Moves time on by one frame time (called by the Animators service).
  void advance(std::int64_t dt_ns);

  void check_scene_data(std::vector<DataMistake>& mistakes) const override;
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  int find_state(std::string_view name) const;
  bool declared(const std::vector<std::string>& list, std::string_view name, const char* kind) const;
  void ensure_ready();
  void enter(int state, float fade_seconds);

  bool ready_ = false;
  Playhead playhead_;
  int fade_from_ = -1;
  std::int64_t fade_total_ns_ = 0, fade_elapsed_ns_ = 0;
  std::vector<float> weights_;
  std::map<std::string, float, std::less<>> float_values_;
  std::map<std::string, bool, std::less<>> bool_values_;
  std::set<std::string, std::less<>> set_triggers_;
};

}  // namespace plat
