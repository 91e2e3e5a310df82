#pragma once
// The small records of the advertising consent service.
#include <string>

namespace plat {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };  // Unknown: not yet determined

struct ConsentRequestParameters {
  bool tag_for_under_age_of_consent = false;
};

struct FormError {
  int code = 0;
  std::string message;
  const std::string& text() const { return message; }
};

}  // namespace plat
