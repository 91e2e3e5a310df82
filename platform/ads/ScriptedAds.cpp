/*
 * Plays the advertising service from queued scripts: each load and each accepted show takes the
 * next script of its queue, or a default one when the queue is empty. Results and events go
 * through later(), which counts frames on the engine's main queue, so none runs inside the call
 * that caused it. The table of advertisements holds weak handles, so the game owns them. At most
 * one shows at a time, from show() until close_showing().
 */
#include "platform/ads/ScriptedAds.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace plat {

ScriptedAds::ScriptedAds() : life_(std::make_shared<int>(0)) {}

void ScriptedAds::Delayed::operator()() {
  // The life check comes first: once the service is gone, self dangles and must not be read. A
  // call from an older generation is dropped.
  if (life.expired() || generation != self->generation_) return;
  // With frames_left at 3, the first two runs post a copy again (2, then 1 left) and the third
  // calls fn.
  if (--frames_left > 0) {
    Engine::current().main_queue().post(*this);
    return;
  }
  fn();
}

void ScriptedAds::later(int frames, std::function<void()> fn) {
  Engine::current().main_queue().post(Delayed{this, life_, generation_, std::max(1, frames), std::move(fn)});
}

// The advertisement is looked up when the event fires, not when it is queued, so one destroyed or
// released in between gets nothing, and handlers set after show() still count.
void ScriptedAds::event(int ad_id, std::function<void(Ad&)> fire) {
  later(1, [this, ad_id, fire] {
    auto it = ads_.find(ad_id);
    if (it == ads_.end() || it->second.destroyed) return;
    if (auto ad = it->second.handle.lock()) fire(*ad);
  });
}

void ScriptedAds::script_load(Format format, LoadScript script) {
  (format == Format::Interstitial ? interstitial_loads_ : rewarded_loads_).push_back(std::move(script));
}

void ScriptedAds::script_show(ShowScript script) { shows_.push_back(std::move(script)); }

ScriptedAds::LoadScript ScriptedAds::next_load(Format f) {
  auto& q = f == Format::Interstitial ? interstitial_loads_ : rewarded_loads_;
  if (q.empty()) return LoadScript{};
  LoadScript s = std::move(q.front());
  q.pop_front();
  return s;
}

void ScriptedAds::initialize(std::function<void()> on_complete) {
  later(latency_frames, [this, on_complete] {
    initialized_ = true;
    if (on_complete) on_complete();
  });
}

template <class AdT, class Done>
void ScriptedAds::load(Format format, const std::string& unit_id, Done done) {
  // Recorded before the outcome is known, so loads that do not fill are listed too.
  requests_.push_back((format == Format::Interstitial ? "interstitial " : "rewarded ") + unit_id);
  LoadScript s = next_load(format);
  if (!s.fill) {
    later(latency_frames, [done, err = s.error] {
      if (done) done(nullptr, err);
    });
    return;
  }
  const int id = next_id_++;
  auto ad = std::make_shared<AdT>(id, s.response_info);
  AdState st;
  st.format = format;
  st.unit_id = unit_id;
  st.handle = ad;
  ads_[id] = std::move(st);
  // The callback holds the only lasting reference until delivery; without it the advertisement
  // would die before the game received it.
  later(latency_frames, [done, ad] {
    if (done) done(ad, std::nullopt);
  });
}

void ScriptedAds::load_interstitial(const std::string& unit_id, const AdRequest&, InterstitialLoaded done) {
  load<InterstitialAd>(Format::Interstitial, unit_id, std::move(done));
}

void ScriptedAds::load_rewarded(const std::string& unit_id, const AdRequest&, RewardedLoaded done) {
  load<RewardedAd>(Format::Rewarded, unit_id, std::move(done));
}

bool ScriptedAds::can_show(int ad_id) const {
  auto it = ads_.find(ad_id);
  return can_show_ && !showing_ && it != ads_.end() && !it->second.shown && !it->second.destroyed;
}

void ScriptedAds::show(int ad_id, std::function<void(const Reward&)> on_reward) {
  if (!can_show(ad_id)) return;
  AdState& st = ads_[ad_id];
  // Marked before the outcome is looked at, so one that fails to open is used up as well. It never
  // becomes the showing one, and its reward callback is not kept.
  st.shown = true;
  st.script = shows_.empty() ? ShowScript{} : shows_.front();
  if (!shows_.empty()) shows_.pop_front();
  if (st.script.fail_to_open) {
    event(ad_id, [err = *st.script.fail_to_open](Ad& ad) {
      if (ad.events.on_failed_to_open) ad.events.on_failed_to_open(err);
    });
    return;
  }
  st.on_reward = std::move(on_reward);
  ++shown_;
  showing_ = Showing{ad_id, st.format, st.unit_id};
  shown_frame_ = Engine::current().clock().frame();
  // Queued in the order the game should see them: opened, impression, then clicked and paid if
  // scripted.
  event(ad_id, [](Ad& ad) {
    if (ad.events.on_opened) ad.events.on_opened();
  });
  event(ad_id, [](Ad& ad) {
    if (ad.events.on_impression) ad.events.on_impression();
  });
  if (st.script.clicked)
    event(ad_id, [](Ad& ad) {
      if (ad.events.on_clicked) ad.events.on_clicked();
    });
  if (st.script.paid)
    event(ad_id, [v = *st.script.paid](Ad& ad) {
      if (ad.events.on_paid) ad.events.on_paid(v);
    });
}

void ScriptedAds::close_showing() {
  if (!showing_) return;
  const int id = showing_->ad_id;
  // Cleared before the callbacks are queued, so a handler for the closing can already show the
  // next advertisement.
  showing_.reset();
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  AdState& st = it->second;
  // Queued ahead of the closed event, and not through event(), so the reward is still paid if the
  // advertisement is destroyed or released meanwhile.
  if (st.format == Format::Rewarded && st.script.reward && st.on_reward)
    later(1, [cb = st.on_reward, r = *st.script.reward] { cb(r); });
  event(id, [](Ad& ad) {
    if (ad.events.on_closed) ad.events.on_closed();
  });
}

void ScriptedAds::destroy(int ad_id) {
  auto it = ads_.find(ad_id);
  if (it == ads_.end() || it->second.destroyed) return;
  // The entry stays in the table, marked, which blocks later shows and pending events; a second
  // destroy is not counted.
  it->second.destroyed = true;
  ++destroyed_;
}

void ScriptedAds::run(Phase p) {
  // Waits for a frame after the one that showed it, so an advertisement is never opened and closed
  // in the same frame.
  if (p == Phase::MainThread && auto_close && showing_ && Engine::current().clock().frame() > shown_frame_)
    close_showing();
}

}  // namespace plat
