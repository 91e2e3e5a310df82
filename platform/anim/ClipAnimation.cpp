/*
 * Plays one clip at a time by index into clips, with playhead_ holding the index and the time.
 * play() restarts the playhead, and advance() moves it on by the plain frame time, without a speed
 * or fade, and sends the clip's events. Enabling and disabling register the player with the
 * Animators service and remove it again.
 */
#include "platform/anim/ClipAnimation.h"

#include "platform/anim/Animators.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace plat {

PLAT_REFLECT(ClipAnimation) { t.field("clips", &ClipAnimation::clips); }

namespace {
const std::string kNone;
}

// Returns the first match, or -1, which play() reports while the current clip carries on.
int ClipAnimation::find_clip(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

void ClipAnimation::play(std::string_view clip) {
  const int i = find_clip(clip);
  if (i < 0) {
    Log::error("clip player on '" + object().path() + "' has no clip '" + std::string(clip) + "'");
    return;
  }
  playhead_.restart(i);
}

const std::string& ClipAnimation::current_clip() const {
  const int i = playhead_.state();
  return i >= 0 && i < static_cast<int>(clips.size()) ? clips[i].name : kNone;
}

bool ClipAnimation::is_playing() const {
  const int i = playhead_.state();
  // An ended clip stays current, so the index alone does not tell; finished() decides.
  return i >= 0 && i < static_cast<int>(clips.size()) && !playhead_.finished(clips[i]);
}

void ClipAnimation::advance(std::int64_t dt_ns) {
  const int i = playhead_.state();
  // Covers no clip as well as an index left behind by a shortened list.
  if (i < 0 || i >= static_cast<int>(clips.size())) return;
  // A clip without events fires nothing, so nothing can change the list while it advances.
  if (clips[i].events.empty()) {
    playhead_.advance(dt_ns, clips[i], [](const AnimEvent&) { return true; });
    return;
  }
  const AnimState clip = clips[i];  // a copy: an event may change the clip list or play another clip
  // Returning false stops the pass: if an event of clip 0 plays clip 1, state() is 1 and no longer
  // equals i, so the rest of clip 0's events are not sent.
  playhead_.advance(dt_ns, clip, [this, i](const AnimEvent& e) {
    e.send_to(object());
    return active_and_enabled() && !object().is_destroying() && playhead_.state() == i;
  });
}

void ClipAnimation::check_scene_data(std::vector<DataMistake>& mistakes) const {
  // Reports event methods that no component has, with paths such as "clips[1].events[0].method".
  for (std::size_t i = 0; i < clips.size(); ++i)
    clips[i].check_events(object(), "clips[" + std::to_string(i) + "]", mistakes);
}

void ClipAnimation::on_enable() {
  if (Animators* a = Animators::find()) a->add(*this);
}

void ClipAnimation::on_disable() {
  if (Animators* a = Animators::find()) a->remove(*this);
}

}  // namespace plat
