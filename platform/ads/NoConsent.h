#pragma once
// The consent service of a build without advertisements: consent is not required, there is no form.
#include "platform/ads/ConsentService.h"

namespace plat {

class NoConsent : public ConsentService {
 public:
  void update(const ConsentRequestParameters& params, Done done) override;
  bool is_form_available() const override { return false; }
  ConsentStatus status() const override { return status_; }
  void load_form(FormLoaded done) override;
  void show_form(int form_id, Done done) override;

 private:
  ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace plat
