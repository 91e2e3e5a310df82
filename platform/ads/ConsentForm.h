#pragma once
// A loaded consent form.
#include <functional>
#include <optional>

#include "platform/ads/ConsentTypes.h"

namespace plat {

class ConsentForm {
 public:
  explicit ConsentForm(int id) : id_(id) {}
  int id() const { return id_; }
  // Shows the form; `done` gets an error, or none once the user has answered.
  void show(std::function<void(std::optional<FormError>)> done);

 private:
  int id_;
};

}  // namespace plat
