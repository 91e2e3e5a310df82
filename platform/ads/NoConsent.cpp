/*
 * An update settles the status at once, while its callback follows later through the engine's main
 * queue; before the first update the status is Unknown. Loading and showing a form both end in the
 * same fixed error.
 */
#include "platform/ads/NoConsent.h"

#include "platform/core/Engine.h"

namespace plat {
namespace {
FormError no_form() { return FormError{1, "no consent form in this build"}; }
}  // namespace

void NoConsent::update(const ConsentRequestParameters&, Done done) {
  status_ = ConsentStatus::NotRequired;
  if (done) Engine::current().main_queue().post([done] { done(std::nullopt); });
}

void NoConsent::load_form(FormLoaded done) {
  if (done) Engine::current().main_queue().post([done] { done(nullptr, no_form()); });
}

void NoConsent::show_form(int, Done done) {
  if (done) Engine::current().main_queue().post([done] { done(no_form()); });
}

}  // namespace plat
