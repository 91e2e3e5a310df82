// The scripted advertising and consent providers: every callback arrives on the main thread, in the
// MainThread phase of a later frame, in the order the game relies on.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/ads/ConsentService.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/ads/ScriptedConsent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "tests/support/LogCheckedTest.h"

namespace adstest {
namespace {

using namespace plat;

// Gives each test its own engine with both scripted services. The tests queue outcomes on the
// services, run frames with step(), and compare `log` as a whole, so a missing, extra, late or
// reordered callback fails the comparison.
class AdsTest : public testsupport::LogCheckedTest {
 public:
  AdsTest() {
    // Log and Run are static state shared between tests, so both are reset before the services are
    // added.
    Log::clear();
    Run::reset();
    ads = &engine.add_service<ScriptedAds>();
    consent = &engine.add_service<ScriptedConsent>();
  }
  void step(int n = 1) {
    // One tick is 10 ms in nanoseconds, and one frame; step(3) moves the clock by 30 ms.
    for (int i = 0; i < n; ++i) engine.tick(10'000'000);
  }
  // Records what arrived, with the frame and whether it came in the MainThread phase on this thread.
  void note(const std::string& what) {
    // An entry reads like "init@2": what arrived, then the frame. A wrong phase or thread adds a
    // suffix, so the exact comparisons in the tests also check where the callback ran.
    const bool main = engine.phase() == Phase::MainThread && std::this_thread::get_id() == main_thread;
    log.push_back(what + "@" + std::to_string(engine.clock().frame()) +
                  (main ? "" : " (not on the main thread)"));
  }

  Engine engine;
  ScriptedAds* ads;
  ScriptedConsent* consent;
  std::vector<std::string> log;
  // Taken while the fixture is built, on the thread that later runs the test body and the ticks.
  std::thread::id main_thread = std::this_thread::get_id();
};

TEST_F(AdsTest, CallbacksArriveOnTheMainThreadInALaterFrame) {
  step();  // frame 1
  AdsService& svc = AdsService::current();
  ASSERT_EQ(&svc, static_cast<AdsService*>(ads));
  // Both requests are made after frame 1, so with the default latency their answers are due in
  // frame 2, in the order of the calls.
  svc.initialize([this] { note("init"); });
  svc.load_interstitial("unit-i", AdRequest{},
                        [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                          note(ad && !e ? "loaded " + ad->response_info() : "failed");
                        });
  EXPECT_TRUE(log.empty());  // never inside the call
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"init@2", "loaded scripted response@2"}));
  EXPECT_TRUE(ads->initialized());
  EXPECT_EQ(ads->load_requests(), (std::vector<std::string>{"interstitial unit-i"}));
}

TEST_F(AdsTest, ScriptedLoadsFailOrSucceedInOrder) {
  // Outcomes are used up in the order they were queued. Two are queued for three loads: the first
  // fails, the second succeeds with its own text, and the third finds none left and gets the
  // default success.
  ads->script_load(ScriptedAds::Format::Rewarded, {false, {3, "No fill."}, ""});
  ads->script_load(ScriptedAds::Format::Rewarded, {true, {}, "second"});
  for (int i = 0; i < 3; ++i)
    AdsService::current().load_rewarded("unit-r", {},
                                        [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
                                          // A failed load passes a null ad together with an error,
                                          // so the error is read only when there is no ad.
                                          note(ad ? "ad " + ad->response_info() : "error " + e->text());
                                        });
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"error No fill.@1", "ad second@1", "ad scripted response@1"}));
}

TEST_F(AdsTest, ARewardedShowOpensPaysAndClosesInOrder) {
  std::shared_ptr<RewardedAd> ad;
  ads->load_rewarded("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
  step();
  ASSERT_TRUE(ad);
  // The handlers are set before show(), since opening, impression and payment already arrive in
  // the next frame.
  ad->events.on_opened = [this] { note("opened"); };
  ad->events.on_impression = [this] { note("impression"); };
  ad->events.on_paid = [this](const AdValue& v) {
    note("paid " + std::to_string(v.value) + " " + v.currency_code);
  };
  ad->events.on_closed = [this] { note("closed"); };
  // No open error is scripted, so the show runs through: payment comes in the frame of opening,
  // reward and closing one frame later, with the reward first.
  ads->script_show({std::nullopt, false, AdValue{1200, "USD"}, Reward{"coins", 10}});
  ASSERT_TRUE(ad->can_show());
  ad->show([this](const Reward& r) {
    note("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
  });
  ASSERT_TRUE(ads->showing());  // the full-screen placeholder is up
  EXPECT_FALSE(ad->can_show());
  // Runs frames 2 to 4. The show ends in frame 3, so the last frame would reveal a stray event
  // after closing.
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"opened@2", "impression@2", "paid 1200 USD@2", "reward coins 10@3",
                                           "closed@3"}));
  EXPECT_FALSE(ads->showing());
  EXPECT_FALSE(ad->can_show());  // an advertisement shows once
}

TEST_F(AdsTest, NoRewardWithoutEarningItAndNoEventsAfterDestroy) {
  std::shared_ptr<RewardedAd> first, second;
  ads->load_rewarded("r", {}, [&](auto a, auto) { first = a; });
  ads->load_rewarded("r", {}, [&](auto a, auto) { second = a; });
  step();
  first->events.on_opened = [this] { note("first opened"); };
  ads->script_show({std::nullopt, false, std::nullopt, std::nullopt});  // watched, closed early
  first->show([this](const Reward&) { note("reward"); });
  // Destroyed before any frame has run, so the opening event still pending from show() must be
  // dropped along with the rest.
  first->destroy();  // the next request destroys the held one at once
  step(3);
  EXPECT_TRUE(log.empty());

  second->events.on_failed_to_open = [this](const AdError& e) { note("failed " + e.text()); };
  // With an open error scripted, show() puts nothing on screen and the failure arrives in the next
  // frame: 1 for loading, 3 for the first advertisement, then frame 5.
  ads->script_show({AdError{1, "Ad was reused."}, false, std::nullopt, std::nullopt});
  second->show([this](const Reward&) { note("reward"); });
  EXPECT_FALSE(ads->showing());
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"failed Ad was reused.@5"}));

  // The third advertisement loads normally and has not been shown, so only this switch can make
  // can_show() false.
  ads->set_can_show(false);
  std::shared_ptr<InterstitialAd> third;
  ads->load_interstitial("i", {}, [&](auto a, auto) { third = a; });
  step();
  EXPECT_FALSE(third->can_show());  // the service refuses
}

TEST_F(AdsTest, CallbacksOfAnUnloadedSceneAreDropped) {
  engine.scenes().register_scene("Blank", [](World&, std::string&) { return true; });
  // The answer needs three frames, but the scene is replaced after the first, so it is still under
  // way when its scene goes. The second request is made after frame 5 and answered in frame 8.
  ads->latency_frames = 3;
  ads->initialize([this] { note("init"); });
  engine.scenes().load("Blank");  // the scene is replaced at the end of the next frame
  step(5);
  EXPECT_TRUE(log.empty());
  ads->initialize([this] { note("init"); });  // the new scene's own request is answered
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"init@8"}));
}

// The consent loop of the settings-free start: update, load while a form is available, show while
// consent is required, and load again after each answer.
TEST_F(AdsTest, TheConsentFormIsShownUntilConsentIsObtained) {
  ConsentService& svc = ConsentService::current();
  ASSERT_EQ(&svc, static_cast<ConsentService*>(consent));
  std::shared_ptr<ConsentForm> form;
  // A std::function, because the lambda calls itself from inside its callbacks. They hold `load`
  // and `form` by reference, so both must outlive the frames stepped below.
  std::function<void()> load;
  load = [&] {
    svc.load_form([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
      if (e) return note("load error " + e->text());
      form = f;
      note("loaded");
      // Ends the loop: the first form is shown after frame 2 and answered in frame 4, which starts
      // another load. When that one arrives in frame 5 the status is Obtained, so it is not shown.
      if (svc.status() == ConsentStatus::Required)
        form->show([&](std::optional<FormError> e2) {
          if (e2) return note("show error");
          note("answered");
          load();
        });
    });
  };
  svc.update(ConsentRequestParameters{false}, [&](std::optional<FormError> e) {
    if (e) return note("update error");
    note("updated");
    if (svc.is_form_available()) load();
  });
  step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"updated@1", "loaded@2", "answered@4", "loaded@5"}));
  EXPECT_EQ(svc.status(), ConsentStatus::Obtained);
  EXPECT_EQ(consent->show_calls(), 1);
  EXPECT_FALSE(consent->last_parameters().tag_for_under_age_of_consent);

  log.clear();
  consent->update_error = FormError{7, "network"};
  svc.update({}, [&](std::optional<FormError> e) { note(e ? "error " + e->text() : "ok"); });
  step();
  // Frame 7 follows the six stepped above; clearing the log does not restart the frame count. That
  // the error's code is also 7 plays no part.
  EXPECT_EQ(log, (std::vector<std::string>{"error network@7"}));
}

}  // namespace
}  // namespace adstest
