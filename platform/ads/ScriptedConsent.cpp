/*
 * Plays out a consent flow locally: update, load_form and show_form count the call and report
 * through later(), so no callback runs inside the call that asked for it. A shown form keeps its
 * callback in on_answer_ until answer_form() ends it, called from outside or by run(). The steps
 * share status_ and showing_.
 */
#include "platform/ads/ScriptedConsent.h"

#include "platform/core/Engine.h"

namespace plat {

ScriptedConsent::ScriptedConsent() : life_(std::make_shared<int>(0)) {}

void ScriptedConsent::later(std::function<void()> fn) {
  // The queued call may outlive this object, so the weak_ptr is tested before generation_ is read.
  // A scene unload raises generation_, which drops calls queued before it.
  std::weak_ptr<int> life = life_;
  Engine::current().main_queue().post([this, life, gen = generation_, fn = std::move(fn)] {
    if (!life.expired() && gen == generation_) fn();
  });
}

void ScriptedConsent::update(const ConsentRequestParameters& params, Done done) {
  ++updates_;
  params_ = params;
  later([this, done] {
    if (!update_error && status_ == ConsentStatus::Unknown) status_ = status_after_update;
    if (done) done(update_error);
  });
}

void ScriptedConsent::load_form(FormLoaded done) {
  ++loads_;
  const int id = next_form_++;
  later([this, done, id] {
    if (!done) return;
    if (load_error || !form_available)
      done(nullptr, load_error ? *load_error : FormError{2, "no consent form is available"});
    else
      done(std::make_shared<ConsentForm>(id), std::nullopt);
  });
}

void ScriptedConsent::show_form(int, Done done) {
  ++shows_;
  if (show_error || showing_) {
    const FormError err = show_error ? *show_error : FormError{3, "a consent form is already shown"};
    later([done, err] {
      if (done) done(err);
    });
    return;
  }
  showing_ = true;
  shown_frame_ = Engine::current().clock().frame();
  on_answer_ = std::move(done);
}

void ScriptedConsent::answer_form(bool consented) {
  if (!showing_) return;
  showing_ = false;
  consented_ = consented;
  status_ = ConsentStatus::Obtained;
  Done done = std::move(on_answer_);
  on_answer_ = nullptr;
  later([done] {
    if (done) done(std::nullopt);
  });
}

void ScriptedConsent::run(Phase p) {
  // A form shown in frame 10 fails the strict comparison there, so frame 11 is the earliest that
  // answers it.
  if (p == Phase::MainThread && auto_answer && showing_ && Engine::current().clock().frame() > shown_frame_)
    answer_form(true);
}

}  // namespace plat
