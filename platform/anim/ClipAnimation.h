#pragma once
// A legacy clip player: plays one named clip at a time ("Open", "Close" on a lid). Headless it
// keeps which clip plays and for how long; the Animators service moves it on and fires clip events.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimState.h"
#include "platform/anim/Playhead.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class ClipAnimation : public Component {
 public:
  PLAT_COMPONENT(ClipAnimation)

  std::vector<AnimState> clips;

  // Plays the clip from its start, replacing the one playing; an unknown name is a logged no-op.
  void play(std::string_view clip);
  void stop() { playhead_.clear(); }
  // A clip is playing (a looping one until stopped, another until its end).
  bool is_playing() const;
  bool is_playing(std::string_view clip) const { return is_playing() && current_clip() == clip; }
  // The clip last played (kept after it ends, until stop()); empty before any.
  const std::string& current_clip() const;
  float clip_time() const { return static_cast<float>(playhead_.time()); }

  void advance(std::int64_t dt_ns);

  void check_scene_data(std::vector<DataMistake>& mistakes) const override;
  void on_enable() override;
  void on_disable() override;

 private:
  int find_clip(std::string_view name) const;
  Playhead playhead_;
};

}  // namespace plat
