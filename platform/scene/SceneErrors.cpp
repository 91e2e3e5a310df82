/*
 * Turns a mistake into one text led by its file, and keeps the texts in the order found, so
 * callers can compare counts to tell whether a step failed.
 */
#include "platform/scene/SceneErrors.h"

namespace plat {

void SceneErrors::add(std::string_view file, std::string_view object, std::string_view field,
                      std::string_view message) {
  std::string m(file);
  if (!object.empty()) {
    m += ": object '";
    m += object;
    m += "'";
  }
  if (!field.empty()) {
    m += ": ";
    m += field;
  }
  m += ": ";
  m += message;
  messages_.push_back(std::move(m));
}

std::string SceneErrors::joined() const {
  std::string out;
  for (const auto& m : messages_) {
    if (!out.empty()) out += '\n';
    out += m;
  }
  return out;
}

}  // namespace plat
