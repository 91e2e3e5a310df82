/*
 * Passes the form's id and the caller's callback to the current consent service.
 */
#include "platform/ads/ConsentForm.h"

#include "platform/ads/ConsentService.h"

namespace plat {

void ConsentForm::show(std::function<void(std::optional<FormError>)> done) {
  ConsentService::current().show_form(id_, std::move(done));
}

}  // namespace plat
