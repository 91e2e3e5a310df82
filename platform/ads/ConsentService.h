#pragma once
// The advertising consent service as the game calls it. Callbacks reach the game on the main thread,
// in the MainThread phase of a later frame. Capture a Ref to the component in them, never `this`.
#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/ConsentForm.h"
#include "platform/ads/ConsentTypes.h"

namespace plat {

class ConsentService {
 public:
  using Done = std::function<void(std::optional<FormError>)>;
  using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

  virtual ~ConsentService() = default;

  // The engine's consent service, or one for which consent is never required.
  static ConsentService& current();

  virtual void update(const ConsentRequestParameters& params, Done done) = 0;
  virtual bool is_form_available() const = 0;
  virtual ConsentStatus status() const = 0;
  virtual void load_form(FormLoaded done) = 0;
  // Behind ConsentForm::show.
  virtual void show_form(int form_id, Done done) = 0;
};

}  // namespace plat
