/*
 * Reads a JSON script into a time-sorted list of events, then replays it into an InputSink as the
 * clock moves on. Reading is strict: the first mistake refuses the whole script, with a message
 * that names the event. In replay, feed() hands instant actions to deliver(), while face and
 * walk_to stay active and are stepped once per call until they end. The action table drives both
 * the field checks and the names used in messages.
 */
#include "platform/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace plat {
namespace {

using Json = nlohmann::json;

// Numbers beyond this do not fit the floats that events carry.
constexpr double kLargest = std::numeric_limits<float>::max();

// Seconds allowed when the event gives no "timeout" of its own.
constexpr double kFaceTimeout = 5.0;
constexpr double kWalkTimeout = 20.0;

// One row of the action table. `name` is both the JSON key that selects the action and the word
// shown in messages. A new action needs a row here as well as cases in read_event and deliver.
struct Action {
  const char* name;
  InputEvent::Kind kind;
  std::set<std::string> optional;  // fields besides "at" and the action's own
};

const std::vector<Action>& actions() {
  static const std::vector<Action> list = {
      {"axis", InputEvent::Kind::Axis, {"value"}},
      {"key", InputEvent::Kind::Key, {"hold"}},
      {"tap", InputEvent::Kind::Tap, {}},
      {"click", InputEvent::Kind::Click, {}},
      {"focus", InputEvent::Kind::Focus, {}},
      {"type", InputEvent::Kind::Type, {}},
      {"backspace", InputEvent::Kind::Backspace, {}},
      {"submit", InputEvent::Kind::Submit, {}},
      {"face", InputEvent::Kind::Face, {"timeout"}},
      {"walk_to", InputEvent::Kind::WalkTo, {"within", "timeout"}},
      {"tap_object", InputEvent::Kind::TapObject, {}},
  };
  return list;
}

std::string action_list() {
  std::string s;
  const auto& list = actions();
  for (std::size_t i = 0; i < list.size(); ++i)
    s += (i == 0 ? "" : i + 1 == list.size() ? " or " : ", ") + std::string("\"") + list[i].name + "\"";
  return s;
}

// Checks and reads the fields of one event. Each method returns false after writing the reason to
// `error`, so calls chain with || and &&, and the first failure is the one reported. It keeps
// references to the JSON and the error text, so both must outlive it.
class Reader {
 public:
  Reader(const Json& e, std::string where, std::string& error)
      : e_(e), where_(std::move(where)), error_(error) {}

  bool fail(const std::string& what) {
    error_ = where_ + ": " + what;
    return false;
  }
  // The float limit is tested before the caller's own bounds, because some values are later
  // narrowed to float.
  bool number(const char* field, double& out, double min, double max) {
    auto it = e_.find(field);
    if (it == e_.end() || !it->is_number()) return fail(std::string("\"") + field + "\" must be a number");
    out = it->get<double>();
    if (!std::isfinite(out) || std::fabs(out) > kLargest)
      return fail(std::string("\"") + field + "\" is beyond the range of a float");
    if (out < min)
      return fail(std::string("\"") + field + "\" must not be " +
                  (min == 0 ? "negative" : "below " + std::to_string(min)));
    if (out > max) return fail(std::string("\"") + field + "\" must be at most " + std::to_string(max));
    return true;
  }
  // A missing field succeeds and leaves `out` alone, so the caller puts the default there first.
  bool optional_number(const char* field, double& out, double min, double max) {
    return !e_.contains(field) || number(field, out, min, max);
  }
  bool text(const char* field, std::string& out, bool may_be_empty = false) {
    // at() throws when the key is missing, so call this only for a field known to be present.
    // read_event passes the action's own key, which it has already found.
    const Json& v = e_.at(field);
    if (!v.is_string() || (!may_be_empty && v.get<std::string>().empty()))
      return fail(std::string("\"") + field + "\" must be a" + (may_be_empty ? "" : " non-empty") + " text");
    out = v.get<std::string>();
    return true;
  }
  // Sets either `path` or `id`, never both. A plain text is a path; an object must have a
  // non-empty "id".
  bool target(const char* field, ObjectTarget& out) {
    const Json& v = e_.at(field);
    const std::string bad =
        std::string("\"") + field +
        "\" must be an object path or {\"id\": \"...\"} (with \"child\": \"path\" below it)";
    if (v.is_string() && !v.get<std::string>().empty()) {
      out.path = v.get<std::string>();
      return true;
    }
    auto nonempty_text = [&](const char* k) {
      return v.contains(k) && v[k].is_string() && !v[k].get<std::string>().empty();
    };
    if (!v.is_object() || !nonempty_text("id")) return fail(bad);
    // Refuses stray keys and an empty "child", so a misspelt {"id": "a", "chld": "b"} is an error
    // rather than a target on the wrong object.
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key() != "id" && !(it.key() == "child" && nonempty_text("child"))) return fail(bad);
    out.id = v["id"].get<std::string>();
    if (v.contains("child")) out.child = v["child"].get<std::string>();
    return true;
  }

 private:
  const Json& e_;
  std::string where_;
  std::string& error_;
};

// Fills `ev` from one array element. The checks run from general to specific: the shape, the time,
// a single action, no stray fields, then the action's own values.
bool read_event(const Json& e, InputEvent& ev, const std::string& where, std::string& error) {
  Reader r(e, where, error);
  if (!e.is_object()) return r.fail("must be an object");
  if (!r.number("at", ev.at, 0, 1e7)) return false;
  const Action* action = nullptr;
  // Counts all matches instead of stopping at the first, so an event with both "tap" and "click"
  // is refused rather than losing one of them.
  int found = 0;
  for (const Action& a : actions())
    if (e.contains(a.name)) {
      action = &a;
      ++found;
    }
  if (found != 1) return r.fail("needs exactly one of " + action_list());
  // Needs `action` to be set, which the count above ensures. "hold" passes beside "key" but is
  // refused beside "click".
  for (auto it = e.begin(); it != e.end(); ++it)
    if (it.key() != "at" && it.key() != action->name && !action->optional.count(it.key()))
      return r.fail("unknown field \"" + it.key() + "\" for \"" + action->name + "\"");
  ev.kind = action->kind;
  switch (ev.kind) {
    case InputEvent::Kind::Axis: {
      double v = 0;
      if (!r.text("axis", ev.name) || !r.number("value", v, -kLargest, kLargest)) return false;
      ev.value = static_cast<float>(v);
      return true;
    }
    case InputEvent::Kind::Key:
      return r.text("key", ev.name) && r.optional_number("hold", ev.hold, 0, 1e7);
    // The limit tests are written as !(x <= limit), so a value that compares false with everything
    // is refused too.
    case InputEvent::Kind::Tap: {
      const Json& p = e["tap"];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
          !(std::fabs(p[0].get<double>()) <= kLargest) || !(std::fabs(p[1].get<double>()) <= kLargest))
        return r.fail("\"tap\" must be [x, y] in pixels");
      ev.point = Vec2(p[0].get<float>(), p[1].get<float>());
      return true;
    }
    case InputEvent::Kind::Click:
      return r.text("click", ev.name);
    case InputEvent::Kind::Focus:
      return r.text("focus", ev.name);
    case InputEvent::Kind::Type:
      return r.text("type", ev.name, true);
    case InputEvent::Kind::Backspace: {
      const Json& v = e["backspace"];
      // Checked as a long long before narrowing to int. A number written as 2.0 is not an integer
      // to the JSON library and is refused.
      if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 10000)
        return r.fail("\"backspace\" must be a whole number from 1 to 10000");
      ev.count = v.get<int>();
      return true;
    }
    case InputEvent::Kind::Submit:
      if (!e["submit"].is_boolean() || !e["submit"].get<bool>()) return r.fail("\"submit\" must be true");
      return true;
    case InputEvent::Kind::Face:
      // The default goes in first; optional_number replaces it only when the field is present.
      ev.timeout = kFaceTimeout;
      return r.target("face", ev.target) && r.optional_number("timeout", ev.timeout, 0, 1e7);
    case InputEvent::Kind::WalkTo:
      ev.timeout = kWalkTimeout;
      return r.target("walk_to", ev.target) && r.optional_number("within", ev.within, 0.05, 1e4) &&
             r.optional_number("timeout", ev.timeout, 0, 1e7);
    case InputEvent::Kind::TapObject:
      return r.target("tap_object", ev.target);
  }
  return true;
}

const char* action_name(InputEvent::Kind k) {
  for (const Action& a : actions())
    if (a.kind == k) return a.name;
  return "?";
}

}  // namespace

std::string ObjectTarget::shown() const {
  if (id.empty()) return "'" + path + "'";
  return "id '" + id + "'" + (child.empty() ? "" : " child '" + child + "'");
}

std::string InputEvent::shown() const {
  std::string s = "event " + std::to_string(index) + " (" + action_name(kind);
  switch (kind) {
    case Kind::Click:
    case Kind::Focus:
      s += " '" + name + "'";
      break;
    case Kind::Face:
    case Kind::WalkTo:
    case Kind::TapObject:
      s += " " + target.shown();
      break;
    default:
      break;
  }
  return s + ")";
}

// The `false` argument makes the library return a discarded value on bad JSON instead of throwing.
// An empty array is valid and gives a script that is finished from the start.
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
    InputEvent ev;
    // Numbered before the sort, so messages point to the place in the file. Events at 2, 1 and 1
    // seconds replay as events 2, 3 and 1.
    ev.index = i + 1;
    if (!read_event(doc[i], ev, "event " + std::to_string(i + 1), error)) return std::nullopt;
    script.events_.push_back(std::move(ev));
  }
  // feed() looks only at the next event's time, so the list must be in time order. The stable sort
  // keeps ties in file order.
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

// Hands one instant action to the sink. Sink calls that can refuse return a reason, which is
// logged here as an error without stopping the script.
void InputScript::deliver(const InputEvent& e, InputSink& sink) {
  std::string refused;
  switch (e.kind) {
    case InputEvent::Kind::Axis:
      sink.set_axis(e.name, e.value);
      break;
    case InputEvent::Kind::Key:
      sink.key_down(e.name);
      // With no hold the release is due at once, but feed() has already handled its releases for
      // this call, so the key goes up on the next one. A key at 1.0 with a hold of 0.5 goes up in
      // the first call at or after 1.5.
      releases_.push_back({e.at + e.hold, e.name});
      break;
    case InputEvent::Kind::Tap:
      sink.tap(e.point);
      break;
    case InputEvent::Kind::Click:
      refused = sink.click(e.name);
      break;
    case InputEvent::Kind::Focus:
      refused = sink.focus(e.name);
      break;
    case InputEvent::Kind::Type:
      sink.type_text(e.name);
      break;
    case InputEvent::Kind::Backspace:
      sink.backspace(e.count);
      break;
    case InputEvent::Kind::Submit:
      sink.submit();
      break;
    case InputEvent::Kind::TapObject:
      refused = sink.tap_object(e.target);
      break;
    // feed() steps these two itself; the cases just complete the switch.
    case InputEvent::Kind::Face:
    case InputEvent::Kind::WalkTo:
      break;
  }
  if (!refused.empty()) Log::error("script: " + e.shown() + " refused: " + refused);
}

// Key releases are handled even while a face or walk_to holds back the later events.
void InputScript::feed(double now, InputSink& sink) {
  if (failed()) return;
  // Releases first, so a key pressed again at its release time goes down again.
  for (auto it = releases_.begin(); it != releases_.end();) {
    if (it->at <= now) {
      sink.key_up(it->key);
      it = releases_.erase(it);
    } else {
      ++it;
    }
  }
  // Loops until the next event is not yet due or an active one needs more frames. With walk_to at
  // 5.0 ending at 8.0, a click at 5.5 waits and is delivered in the call at 8.0, right after the
  // walk is done.
  for (;;) {
    if (active_ != kNone) {
      const InputEvent& e = events_[active_];
      std::string why;
      const auto progress = sink.step(e, active_first_, why);
      active_first_ = false;
      if (progress == InputSink::Progress::Running) return;
      active_ = kNone;
      if (progress == InputSink::Progress::Failed) {
        // A non-empty `failure_` is what failed() tests, so setting it ends the script: later
        // calls return at once and the remaining events are dropped.
        failure_ = "script: " + e.shown() + " failed: " + why;
        Log::error(failure_);
        return;
      }
      Log::info("script: " + e.shown() + " done");
    }
    if (next_ >= events_.size() || events_[next_].at > now) return;
    // `next_` moves on before the event is handled, so no event starts twice.
    const std::size_t i = next_++;
    if (events_[i].takes_frames()) {
      // Nothing is sent yet; the next turn of the loop takes the first step within this same call.
      active_ = i;
      active_first_ = true;
    } else {
      deliver(events_[i], sink);
    }
  }
}

}  // namespace plat
