#pragma once
// A local consent provider for the desktop, the headless host and tests. Callbacks go through the
// engine's main-thread queue (MainThread phase of the next frame). The first update sets the status
// to status_after_update (consent required unless told otherwise); a status the user has already
// answered stays. A shown form is a dialog (form_showing()) that the window draws and ends with
// answer_form(); with auto_answer on (headless) it is answered, with consent, in the next frame.
// Answering makes the status Obtained. Errors can be scripted for each step.
#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/ConsentService.h"
#include "platform/core/Service.h"

namespace plat {

class ScriptedConsent : public Service, public ConsentService {
 public:
  ScriptedConsent();

  ConsentStatus status_after_update = ConsentStatus::Required;
  bool form_available = true;
  std::optional<FormError> update_error, load_error, show_error;
  bool auto_answer = true;

  void set_status(ConsentStatus s) { status_ = s; }
  bool form_showing() const { return showing_; }
  void answer_form(bool consented);
  std::optional<bool> consented() const { return consented_; }

  int update_calls() const { return updates_; }
  int load_calls() const { return loads_; }
  int show_calls() const { return shows_; }
  const ConsentRequestParameters& last_parameters() const { return params_; }

  // ConsentService
  void update(const ConsentRequestParameters& params, Done done) override;
  bool is_form_available() const override { return form_available; }
  ConsentStatus status() const override { return status_; }
  void load_form(FormLoaded done) override;
  void show_form(int form_id, Done done) override;

  // Service
  void run(Phase p) override;
  void on_scene_unload() override { ++generation_; }

 private:
  void later(std::function<void()> fn);

  ConsentStatus status_ = ConsentStatus::Unknown;
  ConsentRequestParameters params_;
  bool showing_ = false;
  std::uint64_t shown_frame_ = 0;
  Done on_answer_;
  std::optional<bool> consented_;
  std::shared_ptr<int> life_;
  int generation_ = 0;
  int next_form_ = 1;
  int updates_ = 0, loads_ = 0, shows_ = 0;
};

}  // namespace plat
