#pragma once
// A local advertising provider for the desktop, the headless host and tests. Everything it reports
// goes through the engine's main-thread queue and so reaches the game in the MainThread phase of a
// later frame: initialisation and loads after `latency_frames` frames, events of a shown
// advertisement in the frame after the show.
//
// A shown advertisement is a full-screen placeholder (showing()) that the window draws; it ends with
// close_showing(), which the window calls when the player closes it and which happens by itself in
// the next frame when auto_close is on (headless). Event order: opened, impression, [clicked],
// [paid] at the show; [the reward] and closed at the close. Tests script what the next loads and
// shows do; without a script loads succeed and a rewarded show pays (type "coins", amount 10).
// Callbacks still waiting when the scene is unloaded are dropped with it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/core/Service.h"

namespace plat {

class ScriptedAds : public Service, public AdsService {
 public:
  enum class Format { Interstitial, Rewarded };

  struct LoadScript {
    bool fill = true;
    AdError error{3, "No fill."};
    std::string response_info = "scripted response";
  };
  struct ShowScript {
    std::optional<AdError> fail_to_open;
    bool clicked = false;
    std::optional<AdValue> paid;
    std::optional<Reward> reward = Reward{"coins", 10};  // rewarded format only; none: not earned
  };
  struct Showing {
    int ad_id = 0;
    Format format = Format::Interstitial;
    std::string unit_id;
  };

  ScriptedAds();

  // What the next load of a format, and the next show, do (in the order scripted).
  void script_load(Format format, LoadScript script);
  void script_show(ShowScript script);
  // False: the service refuses to show anything (can_show is false).
  void set_can_show(bool can) { can_show_ = can; }
  bool auto_close = true;
  int latency_frames = 1;

  std::optional<Showing> showing() const { return showing_; }
  void close_showing();

  bool initialized() const { return initialized_; }
  bool events_on_main_thread() const { return main_thread_events_; }
  // Every load asked for, as "interstitial <unit>" or "rewarded <unit>".
  const std::vector<std::string>& load_requests() const { return requests_; }
  int destroyed_count() const { return destroyed_; }
  int shown_count() const { return shown_; }

  // AdsService
  void initialize(std::function<void()> on_complete) override;
  void set_events_on_main_thread(bool on) override { main_thread_events_ = on; }
  void load_interstitial(const std::string& unit_id, const AdRequest& request,
                         InterstitialLoaded done) override;
  void load_rewarded(const std::string& unit_id, const AdRequest& request, RewardedLoaded done) override;
  bool can_show(int ad_id) const override;
  void show(int ad_id, std::function<void(const Reward&)> on_reward) override;
  void destroy(int ad_id) override;

  // Service
  void run(Phase p) override;
  void on_scene_unload() override { ++generation_; }

 private:
  struct AdState {
    Format format = Format::Interstitial;
    std::string unit_id;
    std::weak_ptr<Ad> handle;
    bool shown = false;
    bool destroyed = false;
    ShowScript script;
    std::function<void(const Reward&)> on_reward;
  };
  // Runs `fn` through the main-thread queue after `frames` frames, unless this provider or the
  // scene that asked is gone by then.
  struct Delayed {
    ScriptedAds* self;
    std::weak_ptr<int> life;
    int generation;
    int frames_left;
    std::function<void()> fn;
    void operator()();
  };
  void later(int frames, std::function<void()> fn);
  // Delivers one event of an advertisement in the next frame, if it still exists then.
  void event(int ad_id, std::function<void(Ad&)> fire);
  LoadScript next_load(Format f);
  // Both formats load alike: a scripted no-fill, or a new advertisement of type AdT.
  template <class AdT, class Done>
  void load(Format format, const std::string& unit_id, Done done);

  std::map<int, AdState> ads_;
  std::deque<LoadScript> interstitial_loads_, rewarded_loads_;
  std::deque<ShowScript> shows_;
  std::optional<Showing> showing_;
  std::uint64_t shown_frame_ = 0;
  std::vector<std::string> requests_;
  std::shared_ptr<int> life_;
  int generation_ = 0;
  int next_id_ = 1;
  int destroyed_ = 0;
  int shown_ = 0;
  bool can_show_ = true;
  bool initialized_ = false;
  bool main_thread_events_ = false;
};

}  // namespace plat
