#include "platform/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace plat {
namespace {

using Json = nlohmann::json;

// Numbers beyond this do not fit the floats that events carry.
constexpr double kLargest = std::numeric_limits<float>::max();

bool number(const Json& e, const char* field, double& out, std::string& error, const std::string& where) {
  auto it = e.find(field);
  if (it == e.end() || !it->is_number()) {
    error = where + ": \"" + field + "\" must be a number";
    return false;
  }
  out = it->get<double>();
  if (!std::isfinite(out)) {
    error = where + ": \"" + field + "\" must be finite";
    return false;
  }
  return true;
}

bool text(const Json& e, const char* field, std::string& out, std::string& error, const std::string& where) {
  const Json& v = e.at(field);
  if (!v.is_string() || v.get<std::string>().empty()) {
    error = where + ": \"" + field + "\" must be a non-empty text";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& json_text, std::string& error) {
  Json doc = Json::parse(json_text, nullptr, false);
  if (doc.is_discarded()) {
    error = "the script is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_array()) {
    error = "the script must be a JSON array of events";
    return std::nullopt;
  }
  InputScript script;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const Json& e = doc[i];
    const std::string where = "event " + std::to_string(i + 1);
    if (!e.is_object()) {
      error = where + ": must be an object";
      return std::nullopt;
    }
    InputEvent ev;
    if (!number(e, "at", ev.at, error, where)) return std::nullopt;
    if (ev.at < 0) {
      error = where + ": \"at\" must not be negative";
      return std::nullopt;
    }
    int kinds =
        int(e.contains("axis")) + int(e.contains("key")) + int(e.contains("tap")) + int(e.contains("click"));
    if (kinds != 1) {
      error = where + ": needs exactly one of \"axis\", \"key\", \"tap\" or \"click\"";
      return std::nullopt;
    }
    if (e.contains("axis")) {
      ev.kind = InputEvent::Kind::Axis;
      double v = 0;
      if (!text(e, "axis", ev.name, error, where) || !number(e, "value", v, error, where))
        return std::nullopt;
      if (std::fabs(v) > kLargest) {
        error = where + ": \"value\" is beyond the range of a float";
        return std::nullopt;
      }
      ev.value = static_cast<float>(v);
    } else if (e.contains("key")) {
      ev.kind = InputEvent::Kind::Key;
      if (!text(e, "key", ev.name, error, where)) return std::nullopt;
      if (e.contains("hold") && (!number(e, "hold", ev.hold, error, where) || ev.hold < 0)) {
        if (error.empty()) error = where + ": \"hold\" must not be negative";
        return std::nullopt;
      }
    } else if (e.contains("tap")) {
      ev.kind = InputEvent::Kind::Tap;
      const Json& p = e["tap"];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
          !(std::fabs(p[0].get<double>()) <= kLargest) || !(std::fabs(p[1].get<double>()) <= kLargest)) {
        error = where + ": \"tap\" must be [x, y] in pixels";
        return std::nullopt;
      }
      ev.point = Vec2(p[0].get<float>(), p[1].get<float>());
    } else {
      ev.kind = InputEvent::Kind::Click;
      if (!text(e, "click", ev.name, error, where)) return std::nullopt;
    }
    script.events_.push_back(std::move(ev));
  }
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script file \"" + path + "\"";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto s = parse(ss.str(), error);
  if (!s) error = path + ": " + error;
  return s;
}

void InputScript::feed(double now, InputSink& sink) {
  // Releases first, so a key pressed again at its release time goes down again.
  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->at <= now) {
      sink.key_up(it->key);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  while (next_ < events_.size() && events_[next_].at <= now) {
    const InputEvent& e = events_[next_++];
    switch (e.kind) {
      case InputEvent::Kind::Axis:
        sink.set_axis(e.name, e.value);
        break;
      case InputEvent::Kind::Key:
        sink.key_down(e.name);
        releases_.push_back({e.at + e.hold, e.name});
        break;
      case InputEvent::Kind::Tap:
        sink.tap(e.point);
        break;
      case InputEvent::Kind::Click:
        if (!sink.click(e.name)) Log::error("script: no clickable button at \"" + e.name + "\"");
        break;
    }
  }
}

}  // namespace plat
